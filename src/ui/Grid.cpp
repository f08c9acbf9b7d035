// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Grid.h"

#include "core/Cp1252.h"
#include "ui/GridAccessible.h"
#include "ui/GridDelegate.h"
#include "ui/GridFrozenView.h"
#include "ui/GridLook.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace vendora::ui {

// Turns a QTableWidget into a grid whose leading rows and columns are fixed header cells, with
// three FrozenView overlays that keep the fixed area visible while the rest scrolls. Texts and
// per-cell formats are stored in QTableWidgetItems. cellItem creates these when first written, and
// they are given to fixed cells so that their flags disable them. The resolvers cellFont,
// cellAlignment and the colour getters merge an item's own data with column and grid-wide
// defaults. Keys reach the current cell or the open editor through keyPressEvent and editorKey,
// pass the key hook in callHook, and are typed by deliver. editor_, editIndex_ and committed_
// follow the one open edit from editorOpened to closeEditor. Merge spans are rebuilt from the
// texts after text changes, unless bulk_ marks a batch, and syncFrozen repositions the overlays
// after scrolls, resizes and grid-wide colour or font changes.
Grid::Grid(Mode mode, QWidget* parent) : QTableWidget(parent), mode_(mode) {
    // Installs the accessibility factory once per process: the static's initialiser runs only on
    // the first construction, and the comma expression just gives it a value.
    static const bool accessible = (QAccessible::installFactory(gridAccessibleFactory), true);
    Q_UNUSED(accessible);
    QFont classic(QStringLiteral("MS Sans Serif"));
    // The starting font comes from designFontPoints_; cellFont later scales item font sizes by the
    // ratio of the current font's points to designFontPoints_.
    classic.setPointSizeF(Twips::fontPoints(designFontPoints_));
    setFont(classic);
    setItemDelegate(new GridDelegate(this, this));

    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 0 lets any twips value, however small, take effect, down to a
    // zero-sized row or column.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(Twips::toPixels(defaultColumnTwips));
    verticalHeader()->setDefaultSectionSize(Twips::toPixels(defaultRowTwips));
    setShowGrid(false);  // the delegate draws the lines, darker around the fixed cells
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);  // editing opens only through startEditing and typing
    setTabKeyNavigation(false);       // Tab leaves the grid, as in the other controls
    // Per-pixel scrolling makes the scroll bar values pixels, which scrollTo and syncFrozen
    // compare and combine with fixedHeight and fixedWidth.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);
    // The viewport's Base colour fills whatever area no cell paints.
    QPalette backdrop = viewport()->palette();
    backdrop.setColor(QPalette::Base, QColor(backdropColour));
    viewport()->setPalette(backdrop);

    frozenTop_ = new FrozenView(this);
    frozenLeft_ = new FrozenView(this);
    frozenCorner_ = new FrozenView(this);
    // Any scroll or any row or column resize can change what the overlays must show and how far
    // they are offset.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &Grid::syncFrozen);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Grid::syncFrozen);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::syncFrozen);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &Grid::syncFrozen);
    // Only text changes matter for merges: a dataChanged with no roles, or naming the display or
    // edit role, runs textsChanged, while colour, bold, alignment and size roles are ignored.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)) textsChanged();
            });
    // New rows and columns get their fixed cells however the counts change.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { updateFixedFlags(first, last, 0, fixedCols_ - 1); });
    // Inserted columns get their items in the fixed rows, as inserted rows do in the fixed columns
    // above.
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) { updateFixedFlags(0, fixedRows_ - 1, first, last); });
    // Any change of the counts can cut or shift merge runs and change the fixed area's size, so
    // spans and overlays are rebuilt each time.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                              &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved}) {
        connect(model(), signal, this, [this] {
            updateMerges();
            syncFrozen();
        });
    }
    // Focus is watched application-wide because it usually leaves from the editor, a child widget,
    // and not from the grid itself.
    connect(qApp, &QApplication::focusChanged, this, &Grid::watchFocus);

    // Both calls emit the insertion signals, so the handlers above run for the starting size as
    // for any later count change.
    setRowCount(2);
    setColumnCount(2);
}

Grid::~Grid() {
    // The focus moves away while the widget is being taken down; this grid is past caring.
    disconnect(qApp, &QApplication::focusChanged, this, &Grid::watchFocus);
}

// Negative counts become 0; an edit on a row about to be cut off is abandoned first, so editor_
// and editIndex_ never refer to a removed cell.
void Grid::setRows(int count) {
    count = std::max(0, count);
    if (editor_ && editIndex_.row() >= count) cancelEditing();
    setRowCount(count);
}

// The same for columns: an edit in a column being cut off is abandoned before the count changes.
void Grid::setCols(int count) {
    count = std::max(0, count);
    if (editor_ && editIndex_.column() >= count) cancelEditing();
    setColumnCount(count);
}

// Only the rows between the old and new counts are re-flagged: going from 2 to 3 touches row 2,
// and going from 3 to 1 touches rows 1 and 2. Rows becoming fixed get items and no flags; rows
// leaving the fixed area get their flags back.
void Grid::setFixedRows(int count) {
    count = std::max(0, count);
    const int old = fixedRows_;
    fixedRows_ = count;
    // An edit in a cell that has just become fixed is abandoned, as fixed cells cannot be edited.
    if (editor_ && isFixed(editIndex_.row(), editIndex_.column())) cancelEditing();
    updateFixedFlags(std::min(old, count), std::max(old, count) - 1, 0, columnCount() - 1);
    viewport()->update();
    syncFrozen();
}

// Same as setFixedRows for columns: only columns between the old and new counts are re-flagged.
void Grid::setFixedCols(int count) {
    count = std::max(0, count);
    const int old = fixedCols_;
    fixedCols_ = count;
    if (editor_ && isFixed(editIndex_.row(), editIndex_.column())) cancelEditing();
    updateFixedFlags(0, rowCount() - 1, std::min(old, count), std::max(old, count) - 1);
    viewport()->update();
    syncFrozen();
}

// Fixed cells get no flags, so the view treats them as disabled; other cells are editable at the
// model level, and canEdit adds the mode and the edit rule on top.
Qt::ItemFlags Grid::flagsFor(int row, int col) const {
    if (isFixed(row, col)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Fixed cells always have an item, so that they are disabled; other cells get one when written.
void Grid::updateFixedFlags(int row1, int row2, int col1, int col2) {
    // bulk_ holds back the merge update that each created item would trigger; the previous value
    // is restored, so a batch nested in another keeps the outer setting.
    const bool wasBulk = std::exchange(bulk_, true);
    // Ranges are clipped to the table, so callers may pass an empty range such as 0 to fixedCols_
    // - 1 with no fixed columns (0 to -1), or ranges past the end.
    for (int r = std::max(0, row1); r <= std::min(row2, rowCount() - 1); ++r) {
        for (int c = std::max(0, col1); c <= std::min(col2, columnCount() - 1); ++c) {
            QTableWidgetItem* it = QTableWidget::item(r, c);
            const Qt::ItemFlags flags = flagsFor(r, c);
            if (!it && isFixed(r, c)) {
                cellItem(r, c);
            } else if (it && it->flags() != flags) {
                it->setFlags(flags);
            }
        }
    }
    bulk_ = wasBulk;
}

// Returns the cell's item, creating it with the flags its position needs; setItem emits
// dataChanged, which is why batch callers set bulk_ first.
QTableWidgetItem* Grid::cellItem(int row, int col) {
    QTableWidgetItem* it = QTableWidget::item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setFlags(flagsFor(row, col));
        setItem(row, col, it);
    }
    return it;
}

QString Grid::text(int row, int col) const {
    if (!validCell(row, col)) return {};
    // During an edit the editor's text is returned, so a key hook sees the text typed so far,
    // before any commit.
    if (editor_ && editIndex_.row() == row && editIndex_.column() == col) return editor_->text();
    const QTableWidgetItem* it = QTableWidget::item(row, col);
    return it ? it->text() : QString();
}

void Grid::setText(int row, int col, const QString& text) {
    if (!validCell(row, col)) return;
    cellItem(row, col)->setText(text);
    // The editor on that cell is kept in step and its text selected again so the next key replaces
    // it; an equal text leaves the editor and its cursor alone.
    if (editor_ && editIndex_.row() == row && editIndex_.column() == col && editor_->text() != text) {
        editor_->setText(text);
        editor_->selectAll();
    }
}

// The edit is abandoned first so no editor stays open on a cell whose item is replaced or deleted.
// Fixed cells get a fresh flagless item, others lose theirs, and merges are rebuilt once at the
// end because bulk_ held them back.
void Grid::clearAll() {
    cancelEditing();
    const bool wasBulk = std::exchange(bulk_, true);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (!QTableWidget::item(r, c)) continue;
            if (isFixed(r, c)) {
                auto* fresh = new QTableWidgetItem();
                fresh->setFlags(flagsFor(r, c));
                setItem(r, c, fresh);
            } else {
                delete takeItem(r, c);
            }
        }
    }
    bulk_ = wasBulk;
    updateMerges();
}

void Grid::setColumnWidthTwips(int col, double twips) {
    if (col >= 0 && col < columnCount()) setColumnWidth(col, Twips::toPixels(twips));
}

void Grid::setRowHeightTwips(int row, double twips) {
    if (row >= 0 && row < rowCount()) setRowHeight(row, Twips::toPixels(twips));
}

// The setting is stored even for a column beyond the count and applies as soon as that column
// exists; syncFrozen lets the overlays follow too.
void Grid::setColumnAlignment(int col, Qt::Alignment alignment) {
    columnAlignment_.insert(col, alignment);
    viewport()->update();
    syncFrozen();
}

// Corners are normalised, so (3,2)-(1,0) means the same as (1,0)-(3,2), then clipped to the table;
// each cell's item is created as needed and changed by apply.
template <typename Apply>
void Grid::forCells(int row1, int col1, int row2, int col2, Apply apply) {
    if (row1 > row2) std::swap(row1, row2);
    if (col1 > col2) std::swap(col1, col2);
    const bool wasBulk = std::exchange(bulk_, true);
    for (int r = std::max(0, row1); r <= std::min(row2, rowCount() - 1); ++r)
        for (int c = std::max(0, col1); c <= std::min(col2, columnCount() - 1); ++c) apply(cellItem(r, c));
    bulk_ = wasBulk;
}

void Grid::setCellForeground(int row1, int col1, int row2, int col2, const QColor& colour) {
    forCells(row1, col1, row2, col2, [&](QTableWidgetItem* it) { it->setForeground(QBrush(colour)); });
}

void Grid::setCellBackground(int row1, int col1, int row2, int col2, const QColor& colour) {
    forCells(row1, col1, row2, col2, [&](QTableWidgetItem* it) { it->setBackground(QBrush(colour)); });
}

void Grid::setCellBold(int row1, int col1, int row2, int col2, bool bold) {
    // Bold and font size are kept under the grid's own roles and read back by cellFont.
    forCells(row1, col1, row2, col2, [&](QTableWidgetItem* it) { it->setData(BoldRole, bold); });
}

void Grid::setCellAlignment(int row1, int col1, int row2, int col2, Qt::Alignment alignment) {
    forCells(row1, col1, row2, col2,
             [&](QTableWidgetItem* it) { it->setData(Qt::TextAlignmentRole, static_cast<int>(alignment)); });
}

void Grid::setCellFontSize(int row1, int col1, int row2, int col2, double points) {
    forCells(row1, col1, row2, col2, [&](QTableWidgetItem* it) { it->setData(FontSizeRole, points); });
}

void Grid::setFixedColours(const QColor& text, const QColor& background) {
    fixedText_ = text;
    fixedBackground_ = background;
    viewport()->update();
    syncFrozen();
}

void Grid::setCellColours(const QColor& text, const QColor& background) {
    cellText_ = text;
    cellBackground_ = background;
    viewport()->update();
    syncFrozen();
}

// Sizes of zero or less are ignored, which also keeps cellFont's division by designFontPoints_
// safe from zero; the repaint happens either way.
void Grid::setDesignFontPoints(double points) {
    if (points > 0) designFontPoints_ = points;
    viewport()->update();
    syncFrozen();
}

// Starts from the grid font and applies the item's bold and size. A size is in design points and
// scales with the grid font: with a design size of 8.25 and a grid font of 16.5 points, a cell
// size of 12 becomes 24 points, and the result is never below 1 point.
QFont Grid::cellFont(int row, int col) const {
    QFont result = font();
    const QTableWidgetItem* it = validCell(row, col) ? QTableWidget::item(row, col) : nullptr;
    if (!it) return result;
    if (const QVariant bold = it->data(BoldRole); bold.isValid()) result.setBold(bold.toBool());
    // A font set in pixels reports a point size of -1, so item sizes are then left unapplied.
    if (const QVariant size = it->data(FontSizeRole); size.isValid() && font().pointSizeF() > 0)
        result.setPointSizeF(std::max(1.0, size.toDouble() * font().pointSizeF() / designFontPoints_));
    return result;
}

// Order of precedence: the item's own alignment, then the column's, then right for text that
// looksLikeNumber and left otherwise; every result passes through completed.
Qt::Alignment Grid::cellAlignment(int row, int col) const {
    const QTableWidgetItem* it = validCell(row, col) ? QTableWidget::item(row, col) : nullptr;
    if (it) {
        if (const QVariant own = it->data(Qt::TextAlignmentRole); own.isValid())
            return completed(Qt::Alignment(own.toInt()));
    }
    if (const auto column = columnAlignment_.constFind(col); column != columnAlignment_.cend())
        return completed(*column);
    return completed(it && looksLikeNumber(it->text()) ? Qt::AlignRight : Qt::AlignLeft);
}

// An item's own foreground brush wins; otherwise the grid-wide text colour of fixed or ordinary
// cells applies, as in cellBackgroundColour.
QColor Grid::cellTextColour(int row, int col) const {
    const QTableWidgetItem* it = validCell(row, col) ? QTableWidget::item(row, col) : nullptr;
    if (it) {
        if (const QVariant own = it->data(Qt::ForegroundRole); own.isValid()) return own.value<QBrush>().color();
    }
    return isFixed(row, col) ? fixedText_ : cellText_;
}

QColor Grid::cellBackgroundColour(int row, int col) const {
    const QTableWidgetItem* it = validCell(row, col) ? QTableWidget::item(row, col) : nullptr;
    if (it) {
        if (const QVariant own = it->data(Qt::BackgroundRole); own.isValid()) return own.value<QBrush>().color();
    }
    return isFixed(row, col) ? fixedBackground_ : cellBackground_;
}

// True when the current cell lies in the span that starts at index, so a merged block counts as
// current when any of its cells is: a 2-row by 3-column span at (1,1) covers a current (2,3).
bool Grid::coversCurrent(const QModelIndex& index) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    const int row = index.row();
    const int col = index.column();
    return current.row() >= row && current.row() < row + rowSpan(row, col) && current.column() >= col &&
           current.column() < col + columnSpan(row, col);
}

// Cells outside the table and the cell already current are ignored, so currentChanged runs only
// for a real move.
void Grid::setCurrent(int row, int col) {
    if (!validCell(row, col)) return;
    const QModelIndex index = model()->index(row, col);
    if (index == currentIndex()) return;
    // Straight to the selection model: the view refuses a disabled (fixed) cell.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// The whole viewport is repainted because the current-cell test coversCurrent can change for many
// cells at once when spans are involved.
void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);  // commits and closes an edit of the old cell
    viewport()->update();
    if (current.isValid()) emit currentCellEntered();
}

// A non-fixed cell left under a frozen overlay is pulled back into view: with fixed rows 20 pixels
// high and the target's top at 5, the vertical value drops by 15, never below 0.
void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    // While scrolled, the frozen fixed rows and columns cover the top and left of the view.
    const QRect rect = visualRect(index);
    if (index.row() >= fixedRows_ && verticalScrollBar()->value() > 0 && rect.top() < fixedHeight())
        verticalScrollBar()->setValue(std::max(0, verticalScrollBar()->value() - (fixedHeight() - rect.top())));
    if (index.column() >= fixedCols_ && horizontalScrollBar()->value() > 0 && rect.left() < fixedWidth())
        horizontalScrollBar()->setValue(std::max(0, horizontalScrollBar()->value() - (fixedWidth() - rect.left())));
}

void Grid::keyboardSearch(const QString&) {
    // Typing never jumps to a cell by its text: keys are for the cells.
}

// The mode, bounds and fixed checks come first, so the edit rule is only asked about editable
// positions.
bool Grid::canEdit(int row, int col) const {
    return mode_ == Mode::Editable && validCell(row, col) && !isFixed(row, col) && (!editRule_ || editRule_(row, col));
}

// The edit triggers are all off, so AllEditTriggers is passed to open the editor anyway; a second
// call on the cell already being edited does nothing.
void Grid::startEditing() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !canEdit(current.row(), current.column())) return;
    if (editor_ && editIndex_ == current) return;
    cellItem(current.row(), current.column());
    edit(current, AllEditTriggers, nullptr);
}

// Every opening of an editor, the view's own included, passes canEdit, so read-only grids and
// fixed or ruled-out cells never get one.
bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid() || !canEdit(index.row(), index.column())) return false;
    return QTableWidget::edit(index, trigger, event);
}

// Records the single open edit; committed_ starts false and is set only by commitData for this
// editor.
void Grid::editorOpened(QLineEdit* editor, const QModelIndex& index) {
    editor_ = editor;
    editIndex_ = index;
    committed_ = false;
}

// Giving the grid the focus (as a window does after starting an edit) keeps the edit: the
// editor's delegate lets that focus change pass, and the grid hands the focus straight back.
void Grid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (editor_) {
        editor_->setFocus(event->reason());
        return;
    }
    // Reached by the keyboard, the grid offers a cell at once: a header is no place to type.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: enterFirstCell(); break;
    default: break;
    }
}

// Does nothing while an ordinary cell is current. Otherwise the first editable cell past the
// headers becomes current in reading order; with none (a read-only grid, say) the first cell past
// the headers does, and false is returned only when there is no such cell.
bool Grid::enterFirstCell() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && !isFixed(current.row(), current.column())) return false;
    for (int r = fixedRows_; r < rowCount(); ++r)
        for (int c = fixedCols_; c < columnCount(); ++c)
            if (canEdit(r, c)) {
                setCurrent(r, c);
                return true;
            }
    if (fixedRows_ < rowCount() && fixedCols_ < columnCount()) {
        setCurrent(fixedRows_, fixedCols_);
        return true;
    }
    return false;
}

// committed_ lets closeEditor tell a commit from a cancel, so editEnded follows only commits.
void Grid::commitData(QWidget* editor) {
    QTableWidget::commitData(editor);
    if (editor && editor == editor_) committed_ = true;
}

// Edit state is cleared before the base call, so code run during the close already sees no edit
// open; editEnded comes last, after the repaint.
void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool ours = editor && editor == editor_;
    const bool committed = ours && committed_;
    if (ours) {
        editor_.clear();
        editIndex_ = QPersistentModelIndex();
        committed_ = false;
    }
    QTableWidget::closeEditor(editor, hint);
    viewport()->update();
    if (committed) emit editEnded();
}

// The pointer is copied because closeEditor clears editor_; committing through the overridden
// commitData sets committed_, so editEnded follows.
void Grid::commitAndClose() {
    QWidget* editor = editor_;
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// RevertModelCache closes without writing the text; resetting committed_ ensures no editEnded for
// this edit.
void Grid::cancelEditing() {
    QWidget* editor = editor_;
    if (!editor) return;
    committed_ = false;
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// inHook_ makes watchFocus ignore focus moves caused inside the hook, such as a message box; it is
// restored for nested calls.
void Grid::callHook(int row, int col, int& key) {
    if (!keyHook_) return;
    const bool wasInHook = std::exchange(inHook_, true);
    keyHook_(row, col, key);
    inHook_ = wasInHook;
}

// delivering_ marks keys the grid types itself, so editorKey does not run the hook on them a
// second time.
void Grid::deliver(QWidget* target, int key) {
    const QPointer<QWidget> guard(target);
    const bool wasDelivering = std::exchange(delivering_, true);
    if (guard) typeCharacter(target, key);
    delivering_ = wasDelivering;
}

// A key for the open editor: the hook first, then Enter and Tab end the edit; other keys go on
// to the editor.
bool Grid::editorKey(QWidget* editor, QKeyEvent* event) {
    // Keys for any other widget, or after the edited cell has gone, are left to the editor's
    // normal handling.
    if (editor != editor_ || !editIndex_.isValid()) return false;
    // With a hook, a paste is replaced by typing the clipboard through the hook; keys the grid is
    // delivering are exempt.
    if (keyHook_ && !delivering_ && event->matches(QKeySequence::Paste)) {
        pasteThroughHook(editor);
        return true;
    }
    const bool backtab = event->key() == Qt::Key_Backtab;
    // Backtab takes Tab's code 9. A negative code means the key has no code; it is swallowed only
    // with a hook and only when it would type a character.
    int key = backtab ? 9 : keyCode(event);
    if (key < 0) return keyHook_ && !delivering_ && typesUncodable(event);
    // The hook may rewrite, discard or act on the key. If it closed the editor, moved the edit or
    // changed the current cell, or returned 0, the key is used up; a changed code is typed in
    // place of the original through deliver.
    if (!delivering_) {
        const int original = key;
        const QPersistentModelIndex cell = editIndex_;
        callHook(cell.row(), cell.column(), key);
        const bool movedOn = editor_ != editor || editIndex_ != cell || currentIndex() != QModelIndex(cell);
        if (movedOn || key == 0) return true;
        if (key != original) {
            deliver(editor, key);
            return true;
        }
    }
    // row and col are read before commitAndClose clears editIndex_; the move happens only if no
    // editEnded handler has moved the current cell.
    if (key == 13) {
        const int row = editIndex_.row();
        const int col = editIndex_.column();
        commitAndClose();
        // editEnded's handlers may already have moved the current cell themselves.
        if (currentIndex() == model()->index(row, col)) moveToNextCell(row, col);
        return true;
    }
    // Tab commits and hands the focus to the next control, or to the previous one for Backtab or
    // Shift+Tab.
    if (key == 9) {
        commitAndClose();
        focusNextPrevChild(!backtab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    return false;
}

// A character without a code page 1252 code is one the key filter cannot judge (and no file
// could hold): it is dropped.
bool Grid::typesUncodable(const QKeyEvent* event) {
    // Ctrl and Alt combinations are shortcuts, not typing, so they never count.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = event->text();
    // Only printable text counts; keys without text or typing a control character are left alone.
    return !text.isEmpty() && text.at(0).isPrint();
}

// Pasted text is typed through the key filter one character at a time, as if keyed in.
void Grid::pasteThroughHook(QWidget* editor) {
    // Each character is converted on its own; those without a single-byte code page 1252 code, and
    // control codes, are skipped. The rest pass the hook and are typed unless it returns 0. The
    // loop stops once the edit closes or moves, for example when the hook ends it.
    const QPointer<QWidget> guard(editor);
    const QPersistentModelIndex cell = editIndex_;
    const QString pasted = QApplication::clipboard()->text();
    for (const QChar character : pasted) {
        if (!guard || editor_ != guard || editIndex_ != cell) return;
        const auto code = core::utf8ToCp1252(QString(character).toStdString());
        if (!code || code->size() != 1) continue;
        int key = static_cast<unsigned char>((*code)[0]);
        if (key < 32 || key == 127) continue;  // line breaks and tabs of the clipboard are not keys
        callHook(cell.row(), cell.column(), key);
        if (key == 0 || !guard || editor_ != guard || editIndex_ != cell) continue;
        deliver(editor, key);
    }
}

// Scans in reading order from just after (row, col): the rest of the row, then following rows from
// column 0, where canEdit rejects fixed columns. From the last editable cell, the loops end
// without a match and nothing moves.
void Grid::moveToNextCell(int row, int col) {
    for (int r = row; r < rowCount(); ++r) {
        for (int c = r == row ? col + 1 : 0; c < columnCount(); ++c) {
            if (canEdit(r, c)) {
                setCurrent(r, c);
                return;
            }
        }
    }
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // With no cell current, the first key goes to the first cell: an arrow lands there, a
    // character is typed there. (A header made current by the window stays where it is.)
    if (!editor_ && !currentIndex().isValid() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab && event->key() != Qt::Key_Escape &&
        enterFirstCell()) {
        // Keys without a code, the arrows among them, have had their effect by landing on the
        // first cell; F2 goes on below to open the editor.
        if (keyCode(event) < 0 && event->key() != Qt::Key_F2) {
            event->accept();
            return;
        }
        // If an editor is open by now, the key goes to it as if typed there.
        if (editor_) {
            QApplication::sendEvent(editor_, event);
            return;
        }
    }
    if (mode_ == Mode::Editable && !editor_) {
        const QModelIndex current = currentIndex();
        int key = keyCode(event);
        // Backspace (8), Enter (13) and printable codes count as typing; Tab, Esc and other
        // control codes do not, nor does 127.
        const bool typed = key == 8 || key == 13 || (key >= 32 && key != 127);
        const bool editable = current.isValid() && canEdit(current.row(), current.column());
        // With a hook, a printable character without a code page 1252 code is swallowed instead of
        // opening the editor.
        if (editable && key < 0 && keyHook_ && typesUncodable(event)) {
            event->accept();
            return;
        }
        if (typed && editable) {
            const int row = current.row();
            const int col = current.column();
            // The hook sees the key before any editor opens. If it moved the current cell, opened
            // an editor or returned 0, nothing more happens. Enter moves on without editing;
            // anything else opens the editor and types the possibly changed key over the selected
            // text.
            callHook(row, col, key);
            event->accept();
            if (currentIndex() != current || editor_ || key == 0) return;
            if (key == 13) {
                moveToNextCell(row, col);
            } else {
                startEditing();
                if (editor_) deliver(editor_, key);
            }
            return;
        }
        // F2 opens the editor without typing anything.
        if (event->key() == Qt::Key_F2 && current.isValid() && canEdit(current.row(), current.column())) {
            startEditing();
            event->accept();
            return;
        }
    }
    // Everything else, arrows included, gets the table's own handling.
    QTableWidget::keyPressEvent(event);
}

void Grid::watchFocus(QWidget* old, QWidget* now) {
    // The focus going nowhere (another program's window) or to a message box of the key hook is
    // not a loss.
    if (inHook_ || !old || !now) return;
    // Inside means the grid or any widget below it, the editor included, so focus moving from the
    // editor to the grid is no loss.
    const auto inside = [this](const QWidget* widget) { return widget == this || isAncestorOf(widget); };
    if (inside(old) && !inside(now)) emit focusLost();
}

// Presses on fixed cells are kept from the base handler; the grid still takes the focus and
// remembers the cell for the release.
void Grid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixed(index.row(), index.column())) {
        pressedFixed_ = index;
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    pressedFixed_ = QPersistentModelIndex();
    QTableWidget::mousePressEvent(event);
}

// A click on a fixed cell counts only when press and release hit the same cell; it is then
// reported through cellClicked like other cells.
void Grid::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedFixed_.isValid()) {
        const QPersistentModelIndex pressed = std::exchange(pressedFixed_, QPersistentModelIndex());
        if (indexAt(event->position().toPoint()) == QModelIndex(pressed))
            fixedCellClicked(pressed.row(), pressed.column());
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

// The base handler runs first and may move the current cell; startEditing then refuses fixed and
// ruled-out cells itself.
void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(event);
    if (index.isValid() && index == currentIndex()) startEditing();
}

void Grid::fixedCellClicked(int row, int col) {
    emit cellClicked(row, col);
}

// Removing before appending keeps each row in the list at most once.
void Grid::setMergeRow(int row, bool merge) {
    mergedRows_.removeAll(row);
    if (merge) mergedRows_.append(row);
    updateMerges();
}

void Grid::setMergeCol(int col, bool merge) {
    mergedCols_.removeAll(col);
    if (merge) mergedCols_.append(col);
    updateMerges();
}

void Grid::textsChanged() {
    if (!bulk_) updateMerges();
}

// Rebuilds every span from the texts: runs of equal text along merged rows first, then along
// merged columns around cells a row merge took. With merged row 0 holding A, A, B, one 1x2 span
// starts at (0,0), and merged column 0 starts its runs at row 1.
void Grid::updateMerges() {
    // With no merge settings and no spans left, there is nothing to build or clear.
    if (mergedRows_.isEmpty() && mergedCols_.isEmpty() && spans_.isEmpty()) return;
    const int rowTotal = rowCount();
    const int colTotal = columnCount();
    const auto plain = [this](int r, int c) {
        const QTableWidgetItem* it = QTableWidget::item(r, c);
        return it ? it->text() : QString();
    };
    // covered marks, in a flat row-major array of rows times columns, the cells a row merge has
    // claimed.
    std::vector<char> covered(static_cast<size_t>(rowTotal) * static_cast<size_t>(colTotal), 0);
    const auto at = [colTotal](int r, int c) {
        return static_cast<size_t>(r) * static_cast<size_t>(colTotal) + static_cast<size_t>(c);
    };

    QList<Span> wanted;
    for (const int r : mergedRows_) {
        if (r < 0 || r >= rowTotal) continue;
        for (int c = 0; c < colTotal;) {
            const QString text = plain(r, c);
            int run = 1;
            // An empty text keeps run at 1, so empty cells are never merged.
            if (!text.isEmpty())
                while (c + run < colTotal && plain(r, c + run) == text) ++run;
            if (run > 1) {
                wanted.append({r, c, 1, run});
                for (int k = 0; k < run; ++k) covered[at(r, c + k)] = 1;
            }
            c += run;
        }
    }
    for (const int c : mergedCols_) {
        if (c < 0 || c >= colTotal) continue;
        for (int r = 0; r < rowTotal;) {
            if (covered[at(r, c)]) {
                ++r;
                continue;
            }
            const QString text = plain(r, c);
            int run = 1;
            if (!text.isEmpty())
                while (r + run < rowTotal && !covered[at(r + run, c)] && plain(r + run, c) == text) ++run;
            if (run > 1) {
                wanted.append({r, c, run, 1});
                for (int k = 0; k < run; ++k) covered[at(r + k, c)] = 1;
            }
            r += run;
        }
    }
    // Identical spans leave the views alone, so ordinary text edits cost no span reset.
    if (wanted == spans_) return;
    spans_ = wanted;
    // The overlays show the same cells as the grid, so each gets the same spans.
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozenTop_),
                             static_cast<QTableView*>(frozenLeft_), static_cast<QTableView*>(frozenCorner_)}) {
        view->clearSpans();
        for (const Span& span : std::as_const(spans_)) view->setSpan(span.row, span.col, span.rows, span.cols);
    }
}

int Grid::fixedHeight() const {
    int height = 0;
    // Only fixed rows that exist are summed; fixedRows_ may exceed the row count.
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) height += rowHeight(r);
    return height;
}

int Grid::fixedWidth() const {
    int width = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) width += columnWidth(c);
    return width;
}

// The frozen views are shown only while the grid is scrolled: unscrolled, the grid itself shows
// the fixed cells in place, merges across the fixed edge included.
void Grid::syncFrozen() {
    // Also reached before the overlays exist, through the FontChange event that setFont sends in
    // the constructor.
    if (!frozenTop_ || !frozenLeft_ || !frozenCorner_) return;
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    const QRect area = viewport()->geometry();
    // The overlays are clipped to the viewport, so fixed rows taller than the view cover it and no
    // more.
    const int height = std::min(fixedHeight(), area.height());
    const int width = std::min(fixedWidth(), area.width());
    const bool top = height > 0 && vertical > 0;
    const bool left = width > 0 && horizontal > 0;
    // The top strip follows the horizontal offset only, the left strip the vertical one, and the
    // corner neither; each is shown only when its side is scrolled.
    frozenTop_->follow(top, QRect(area.topLeft(), QSize(area.width(), height)), horizontal, 0);
    frozenLeft_->follow(left, QRect(area.topLeft(), QSize(width, area.height())), 0, vertical);
    frozenCorner_->follow(top && left, QRect(area.topLeft(), QSize(width, height)), 0, 0);
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    syncFrozen();
}

void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // Cell fonts derive from the grid font in cellFont, so every cell is repainted and the
    // overlays refreshed.
    if (event->type() == QEvent::FontChange) {
        viewport()->update();
        syncFrozen();
    }
}

}  // namespace vendora::ui
