// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridAccessible.h"

#include "ui/Grid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace vendora::ui {
namespace {

class GridTable;

// Describes one cell only by its grid, row and column. Every answer is read from the grid at the
// moment it is asked, so a cell stays correct while its position exists. The cell has no QObject
// of its own; it lives in QAccessible's registry until GridTable deletes it by id.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(Grid* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

    // A cell turns invalid once the grid is destroyed (the QPointer goes null) or the grid shrinks
    // below its row or column. cellAt never creates a cell at a negative position, so only the
    // upper bounds are checked.
    bool isValid() const override { return grid_ && row_ < grid_->rows() && col_ < grid_->cols(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is whatever interface Qt keeps for the grid widget, which gridAccessibleFactory
    // makes a GridTable.
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        // Only Name and Value carry the cell's text; every other kind, such as Description, is
        // empty.
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Value)) return {};
        return grid_->text(row_, col_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // visualRect is in viewport coordinates, but accessibility rectangles are global. For
        // example, a cell at (10, 20) in a viewport whose corner sits at global (100, 200) is
        // reported at (110, 220).
        const QRect cell = grid_->visualRect(grid_->model()->index(row_, col_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override {
        // Fixed rows are tested first, so a corner cell that is in both a fixed row and a fixed
        // column is a column header.
        if (grid_ && row_ < grid_->fixedRows()) return QAccessible::ColumnHeader;
        if (grid_ && col_ < grid_->fixedCols()) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // Only the grid's current cell is focused, and only while the grid itself holds the focus.
        state.focused = grid_->hasFocus() && grid_->row() == row_ && grid_->col() == col_;
        state.readOnly = !grid_->canEdit(row_, col_);
        state.editable = !state.readOnly;
        return state;
    }
    // Only the table-cell interface is exposed; GridTable::indexOfChild finds a cell's position
    // through it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    // Every cell spans exactly one row and one column, so merged cells are not reported as wider.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
    }

private:
    // A QPointer, so that a cell a reader still holds after the grid is gone reports invalid
    // instead of touching freed memory.
    QPointer<Grid> grid_;
    int row_;
    int col_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Deleting the cached cells here stops their registered interfaces from outliving the table.
    ~GridTable() override { releaseCells(); }

    // Children are numbered row by row, so there are rows × cols of them.
    int childCount() const override { return grid()->rows() * grid()->cols(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = grid()->cols();
        // With 5 columns, index 12 gives row 2, column 2. The cols == 0 test keeps the division
        // from dividing by zero.
        return index < 0 || cols == 0 ? nullptr : cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // tableCellInterface is not const, hence the cast. This is the inverse of child(): row 2,
        // column 2 with 5 columns gives 12. A child that is not a cell gives -1.
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * grid()->cols() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = grid()->indexAt(at);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // A negative current row means there is no current cell, so no child has the focus.
        return grid()->hasFocus() && grid()->row() >= 0 ? cellAt(grid()->row(), grid()->col()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Out-of-range positions give nullptr, so no cell is ever cached outside the grid.
        if (row < 0 || column < 0 || row >= grid()->rows() || column >= grid()->cols()) return nullptr;
        // The row goes in the upper 32 bits and the column in the lower 32. For example, row 3,
        // column 7 gives 3 × 2³² + 7.
        const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
        // A position asked for again returns the same registered interface, so a reader sees one
        // stable object per cell.
        if (const auto found = cells_.constFind(key); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new GridCell(grid(), row, column);
        // The registry owns the cell from here on; the hash keeps its id, not a pointer.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Descriptions come from row 0 and column 0, whatever the number of fixed rows or columns.
    QString columnDescription(int column) const override { return grid()->text(0, column); }
    QString rowDescription(int row) const override { return grid()->text(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->cols(); }
    int rowCount() const override { return grid()->rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells hold only their place: after rows or columns come and go, the cells are made afresh.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // DataChanged keeps the cells, since they read their text live.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) releaseCells();
    }

private:
    // The static_cast holds because the factory makes a GridTable only for a Grid.
    Grid* grid() const { return static_cast<Grid*>(widget()); }
    void releaseCells() {
        // Clearing the hash after deleting keeps any id from being deleted twice.
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Mutable because the const cellAt fills this cache.
    mutable QHash<quint64, QAccessible::Id> cells_;
};

}  // namespace

QAccessibleInterface* gridAccessibleFactory(const QString&, QObject* object) {
    // Any other object gives nullptr, so Qt goes on to its other factories; the class name is not
    // consulted.
    if (auto* grid = qobject_cast<Grid*>(object)) return new GridTable(grid);
    return nullptr;
}

}  // namespace vendora::ui
