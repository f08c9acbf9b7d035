// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the grid: the delegate that paints the cells the classic way and makes the cell editor.

#include "ui/Grid.h"
#include "ui/GridLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vendora::ui {

// Paints the cells the classic way and makes the cell editor; one per view.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Grid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        const int row = index.row();
        const int col = index.column();
        editor->setFrame(false);
        editor->setFont(grid_->cellFont(row, col));
        editor->setAlignment((grid_->cellAlignment(row, col) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, grid_->cellBackgroundColour(row, col));
        palette.setColor(QPalette::Text, grid_->cellTextColour(row, col));
        editor->setPalette(palette);
        // Text reaches a filtered cell only through the key filter: no menu or dropping to
        // paste it past the filter (Ctrl+V is typed through it).
        editor->setContextMenuPolicy(Qt::NoContextMenu);
        editor->setAcceptDrops(false);
        grid_->editorOpened(editor, index);
        return editor;
    }

    // Called when the editor opens and whenever the cell's data changes under it: the text is
    // only replaced (and selected, so that the next key replaces it) when it really differs.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() == text) return;
        line->setText(text);
        line->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && grid_->editorKey(editor, static_cast<QKeyEvent*>(event)))
            return true;
        // A message box opened by the key hook takes the focus for a moment, and a window gives
        // the grid itself the focus after starting an edit: the edit goes on in both cases.
        if (event->type() == QEvent::FocusOut && (grid_->inHook_ || QApplication::focusWidget() == grid_)) return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QRect area = cell.rect;
        const bool fixed = grid_->isFixed(index.row(), index.column());

        painter->save();
        painter->fillRect(area, cell.backgroundBrush);
        cell.backgroundBrush = Qt::NoBrush;
        cell.rect = area.adjusted(1, 0, -2, -1);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        if (fixed) {
            painter->setPen(QColor(fixedLightColour));
            painter->drawLine(area.left(), area.top(), area.right() - 1, area.top());
            painter->drawLine(area.left(), area.top(), area.left(), area.bottom() - 1);
            painter->setPen(QColor(fixedShadowColour));
        } else {
            painter->setPen(QColor(gridLineColour));
        }
        painter->drawLine(area.right(), area.top(), area.right(), area.bottom());
        painter->drawLine(area.left(), area.bottom(), area.right(), area.bottom());

        if (!grid_->isEditing() && grid_->hasFocus() && grid_->coversCurrent(index)) {
            QPen pen{QColor(currentFrameColour), 2};
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(area).adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        const int col = index.column();
        // Fixed cells are disabled items (so that neither keys nor clicks land on them) but are
        // painted as ordinary headers.
        option->state |= QStyle::State_Enabled;
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option->font = grid_->cellFont(row, col);
        option->fontMetrics = QFontMetrics(option->font);
        option->displayAlignment = grid_->cellAlignment(row, col);
        option->text = shownText(index.data(Qt::DisplayRole).toString());
        // The text's room: the cell less its lines and the style's margins on either side.
        const int margin =
            QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->font =
            fontToFit(option->font, option->text, option->rect.width() - 3 - 2 * margin, option->rect.height() - 3);
        option->fontMetrics = QFontMetrics(option->font);
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideNone;
        option->backgroundBrush = grid_->cellBackgroundColour(row, col);
        option->palette.setColor(QPalette::Text, grid_->cellTextColour(row, col));
    }

private:
    Grid* grid_;
};

}  // namespace vendora::ui
