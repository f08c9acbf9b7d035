// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's tables: an editable grid (the demand observations, the cross-tabulation data and
// results, the positioning ratings) and a read-only grid (the break-even table, the segmentation
// profile). Rows and columns count from 0, the fixed header row and column included; fixed cells
// are headers the user cannot edit, but the code reads and writes their text like any other.
//
// The grid looks and behaves like the classic flex grid the exercises were written for:
// - no Qt header views: the fixed rows and columns are ordinary cells on a grey background, and
//   they stay in place when the grid scrolls (the rest scrolls beneath them);
// - thin grey grid lines between the cells, raised lines around the fixed cells, and a dark grey
//   background beyond the last row and column;
// - the current cell is framed while the grid has the focus; nothing else is highlighted, so the
//   cells' own colours always show;
// - a text of several lines (CR, LF or CR LF) is shown on several lines, and long texts wrap.
//
// Editing (Mode::Editable only):
// - a cell is editable when it is not fixed and the edit rule (if any) allows it;
// - startEditing() opens the editor on the current cell with its text selected, so that the
//   next key replaces it; typing on a current cell that is not being edited opens the editor
//   with that key;
// - every key typed into the editor (characters by their code page 1252 code, Backspace 8,
//   Enter 13, Esc 27 and Tab 9) passes the key hook first, see setKeyHook; so do characters,
//   Backspace and Enter typed on an editable current cell that is not being edited;
// - Enter commits the edit (editEnded) and moves to the next editable cell in reading order:
//   the next column to the right, then the first editable column of the following rows. Where
//   no editable cell follows (the last cell of the table) the current cell stays where it is;
//   a caller that wants another order (back to the first cell, say) moves the current cell in
//   its hook and discards the key. Enter on an editable cell that is not being edited moves
//   the same way;
// - Esc abandons the edit (no editEnded); Tab commits it and moves the focus to the next control;
//   the arrow keys (up and down while editing) commit it and move the current cell.
// Reached by Tab while no cell or a header is current (or sent a key while no cell is), the grid
// makes its first editable cell current, so that the keyboard alone can work it.
// Read-only grids never open an editor and never call the hook; clicks and arrow keys move the
// current cell (currentCellEntered), and every click reports the cell clicked (cellClicked).

#include <QColor>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

#include <functional>

class QLineEdit;

namespace vendora::ui {

class GridDelegate;
class FrozenView;

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum class Mode { Editable, ReadOnly };

    // A new grid has 2 rows and 2 columns, one of each fixed, like the classic one.
    explicit Grid(Mode mode, QWidget* parent = nullptr);
    ~Grid() override;

    Mode mode() const { return mode_; }

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    // The grid grows or shrinks to the count; the texts of the cells that remain are kept, new
    // cells are empty and cells cut off are gone (growing again brings back empty cells).
    void setRows(int count);
    void setCols(int count);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int count);
    void setFixedCols(int count);
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // The text read is exactly the text last written or typed; while a cell is being edited its
    // text is the editor's text as typed so far. Cells outside the counts read as empty and
    // ignore writes.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    void setColumnWidthTwips(int col, double twips);
    void setRowHeightTwips(int row, double twips);
    // Applies to every cell of the column, fixed cells included, except cells given an alignment
    // of their own. Without either, texts that are numbers go right and other texts left; a
    // missing vertical part means centred vertically.
    void setColumnAlignment(int col, Qt::Alignment alignment);

    // The current cell (-1 when the grid has no cells).
    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    // Moves the current cell there, fixed cells included, and emits currentCellEntered when it changes.
    // An edit open on another cell is committed first (editEnded).
    void setCurrent(int row, int col);

    // Formats of one cell or of the rectangle of cells from (row1, col1) to (row2, col2); the
    // other cells are unchanged. Cells outside the counts are skipped. Font sizes are design
    // points: the cell font grows and shrinks with the grid's own font (see setDesignFontPoints).
    void setCellForeground(int row1, int col1, int row2, int col2, const QColor& colour);
    void setCellBackground(int row1, int col1, int row2, int col2, const QColor& colour);
    void setCellBold(int row1, int col1, int row2, int col2, bool bold);
    void setCellAlignment(int row1, int col1, int row2, int col2, Qt::Alignment alignment);
    void setCellFontSize(int row1, int col1, int row2, int col2, double points);
    void setCellForeground(int row, int col, const QColor& colour) { setCellForeground(row, col, row, col, colour); }
    void setCellBackground(int row, int col, const QColor& colour) { setCellBackground(row, col, row, col, colour); }
    void setCellBold(int row, int col, bool bold) { setCellBold(row, col, row, col, bold); }
    void setCellAlignment(int row, int col, Qt::Alignment alignment) {
        setCellAlignment(row, col, row, col, alignment);
    }
    void setCellFontSize(int row, int col, double points) { setCellFontSize(row, col, row, col, points); }

    // Colours of the cells that have none of their own: text and background of the fixed cells
    // (black on light grey at first) and of the other cells (black on white).
    void setFixedColours(const QColor& text, const QColor& background);
    void setCellColours(const QColor& text, const QColor& background);

    // The grid's font is placed by the window (Form::setFont) at this design size, 8.25 points
    // unless told otherwise; cell font sizes are scaled in the same proportion.
    void setDesignFontPoints(double points);

    // Neighbouring cells of the rows (or columns) named that hold equal, non-empty text are shown
    // as one; the merges follow every change of text. A cell merged along its row is not merged
    // again along its column.
    void setMergeRow(int row, bool merge);
    void setMergeCol(int col, bool merge);

    // Which non-fixed cells the user may edit (all of them without a rule).
    using EditRule = std::function<bool(int row, int col)>;
    void setEditRule(EditRule rule) { editRule_ = std::move(rule); }
    bool canEdit(int row, int col) const;

    // Opens the cell editor on the current cell, so that the next key goes into the cell. Does
    // nothing on a read-only grid or on a cell that cannot be edited.
    void startEditing();
    bool isEditing() const { return !editor_.isNull(); }
    // Empties every cell, fixed cells included, and drops the cells' own formats (colours, bold,
    // alignment, font size); counts, sizes, column alignments and merge settings stay. An open
    // edit is abandoned.
    void clearAll();

    // The key-typed hook of the cell editor: it gets the row and column being edited and the
    // character code (code page 1252), and may change it: a changed code enters that character
    // instead, 0 discards the key. It sees Enter (13) before the grid moves on. If the hook
    // moves the current cell itself, the key is used up. A message box opened by the hook does
    // not end the edit. With a hook, pasted text (Ctrl+V) is typed through it one character at a
    // time, and characters without a code page 1252 code are dropped.
    using KeyHook = std::function<void(int row, int col, int& key)>;
    void setKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }

signals:
    // The current cell changed (by the user or the code).
    void currentCellEntered();
    // The cell editor closed with its text committed (Enter, Tab, a move to another cell, a
    // click elsewhere); the cell's text is already the new one.
    void editEnded();
    // The grid (with its editor) lost the focus to another widget of the program.
    void focusLost();
    // Clicks are reported through QTableWidget::cellClicked(row, col), fixed cells included.

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    using QTableWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString& search) override;

private:
    friend class GridDelegate;
    friend class FrozenView;

    bool validCell(int row, int col) const { return row >= 0 && col >= 0 && row < rowCount() && col < columnCount(); }
    QTableWidgetItem* cellItem(int row, int col);
    Qt::ItemFlags flagsFor(int row, int col) const;
    void updateFixedFlags(int row1, int row2, int col1, int col2);
    template <typename Apply>
    void forCells(int row1, int col1, int row2, int col2, Apply apply);

    // What the painter and the editor need of a cell.
    QFont cellFont(int row, int col) const;
    Qt::Alignment cellAlignment(int row, int col) const;
    QColor cellTextColour(int row, int col) const;
    QColor cellBackgroundColour(int row, int col) const;
    bool coversCurrent(const QModelIndex& index) const;

    // Editing.
    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    bool editorKey(QWidget* editor, QKeyEvent* event);
    void callHook(int row, int col, int& key);
    void deliver(QWidget* target, int key);
    static bool typesUncodable(const QKeyEvent* event);
    void pasteThroughHook(QWidget* editor);
    void commitAndClose();
    void cancelEditing();
    void moveToNextCell(int row, int col);
    // Makes the first editable cell (or the first cell past the headers) current when no cell
    // or a header is; true when it moved.
    bool enterFirstCell();
    void watchFocus(QWidget* old, QWidget* now);

    // Merged cells and the frozen fixed area.
    void updateMerges();
    void textsChanged();
    int fixedHeight() const;
    int fixedWidth() const;
    void syncFrozen();
    void fixedCellClicked(int row, int col);

    Mode mode_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    KeyHook keyHook_;
    EditRule editRule_;
    QList<int> mergedRows_;
    QList<int> mergedCols_;
    struct Span {
        int row, col, rows, cols;
        bool operator==(const Span&) const = default;
    };
    QList<Span> spans_;
    QHash<int, Qt::Alignment> columnAlignment_;
    QColor fixedText_{0, 0, 0};
    QColor fixedBackground_{192, 192, 192};
    QColor cellText_{0, 0, 0};
    QColor cellBackground_{255, 255, 255};
    double designFontPoints_ = 8.25;

    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editIndex_;
    bool committed_ = false;
    bool delivering_ = false;
    bool inHook_ = false;
    bool bulk_ = false;
    QPersistentModelIndex pressedFixed_;

    FrozenView* frozenTop_ = nullptr;     // the fixed rows, scrolled sideways with the grid
    FrozenView* frozenLeft_ = nullptr;    // the fixed columns, scrolled up and down with the grid
    FrozenView* frozenCorner_ = nullptr;  // where both meet, never scrolled
};

}  // namespace vendora::ui
