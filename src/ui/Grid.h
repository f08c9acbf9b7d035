#pragma once
// The program's tables: an editable grid (the demand observations, the cross-tabulation data and
// results, the positioning ratings) and a read-only grid (the break-even table, the segmentation
// profile). Rows and columns count from 0, the fixed header row and column included; fixed cells
// are headers the user cannot edit, but the code reads and writes their text like any other.

#include <QColor>
#include <QTableWidget>

#include <functional>
#include <optional>

namespace vendora::ui {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum class Mode { Editable, ReadOnly };

    explicit Grid(Mode mode, QWidget* parent = nullptr);

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    // The grid grows or shrinks to the count; new cells are empty.
    void setRows(int count);
    void setCols(int count);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int count);
    void setFixedCols(int count);

    // The text read is exactly the text last written or typed.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    void setColumnWidthTwips(int col, double twips);
    void setRowHeightTwips(int row, double twips);
    void setColumnAlignment(int col, Qt::Alignment alignment);

    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    void setCurrent(int row, int col);

    // Formats of one cell or of the rectangle of cells from (row1, col1) to (row2, col2).
    void setCellForeground(int row1, int col1, int row2, int col2, const QColor& colour);
    void setCellBackground(int row1, int col1, int row2, int col2, const QColor& colour);
    void setCellBold(int row1, int col1, int row2, int col2, bool bold);
    void setCellAlignment(int row1, int col1, int row2, int col2, Qt::Alignment alignment);
    void setCellFontSize(int row1, int col1, int row2, int col2, double points);

    // Neighbouring cells of the rows (or columns) named that hold equal text are shown as one.
    void setMergeRow(int row, bool merge);
    void setMergeCol(int col, bool merge);

    // Opens the cell editor on the current cell, so that the next key goes into the cell.
    void startEditing();
    // Empties every cell, fixed cells included.
    void clearAll();

    // The key-typed hook of the cell editor: it gets the row, column and the character code
    // (code page 1252) and may change it; 0 discards the key. Enter moves the current cell on.
    using KeyHook = std::function<void(int row, int col, int& key)>;
    void setKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }

signals:
    void cellEntered();   // the current cell changed (by the user or the code)
    void editEnded();     // the cell editor closed after an edit
    void focusLost();     // the grid (with its editor) lost the focus

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* item(int row, int col);
    void applyFixedLook();
    void updateMerges();

    Mode mode_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    KeyHook keyHook_;
    QList<int> mergedRows_;
    QList<int> mergedCols_;
};

}  // namespace vendora::ui
