// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the grid: the views that keep its fixed rows and columns in place while it scrolls.

#include "ui/Grid.h"
#include "ui/GridDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace vendora::ui {

// A view of the fixed rows or columns laid over the grid while it is scrolled, so that the
// headers stay in place. It shares the grid's model and copies its sizes and merges; clicks
// and the wheel go to the grid.
class FrozenView : public QTableView {
public:
    explicit FrozenView(Grid* grid) : QTableView(grid), grid_(grid) {
        setModel(grid->model());
        setItemDelegate(new GridDelegate(grid, this));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setMinimumSectionSize(0);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(NoSelection);
        setEditTriggers(NoEditTriggers);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        setShowGrid(false);
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
        viewport()->setPalette(grid->viewport()->palette());
        hide();
    }

    void follow(bool shown, const QRect& area, int horizontal, int vertical) {
        if (!shown) {
            hide();
            return;
        }
        show();
        raise();
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (columnWidth(c) != grid_->columnWidth(c)) setColumnWidth(c, grid_->columnWidth(c));
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (rowHeight(r) != grid_->rowHeight(r)) setRowHeight(r, grid_->rowHeight(r));
        setGeometry(area);
        updateGeometries();
        horizontalScrollBar()->setValue(horizontal);
        verticalScrollBar()->setValue(vertical);
        viewport()->update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = indexAt(event->position().toPoint());
        grid_->setFocus(Qt::MouseFocusReason);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && index == pressed_) grid_->fixedCellClicked(index.row(), index.column());
        pressed_ = QPersistentModelIndex();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* event) override { QApplication::sendEvent(grid_->viewport(), event); }

private:
    Grid* grid_;
    QPersistentModelIndex pressed_;
};

}  // namespace vendora::ui
