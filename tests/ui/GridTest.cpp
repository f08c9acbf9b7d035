// SPDX-License-Identifier: GPL-3.0-or-later
// The grid as the exercises use it: typing through a key filter, Enter moving on, edits ending,
// merged headers, resizing, fixed cells, the read-only table and the classic look.
#include "ui/Grid.h"
#include "ui/GridLook.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using vendora::ui::Grid;

namespace {

// A window holding a grid and one other control to take the focus away.
struct Harness {
    QWidget window;
    Grid* grid;
    QLineEdit* other;

    explicit Harness(Grid::Mode mode, int rows = 3, int cols = 4) {
        grid = new Grid(mode, &window);
        grid->setGeometry(0, 0, 420, 200);
        other = new QLineEdit(&window);
        other->setGeometry(0, 210, 100, 22);
        window.resize(440, 240);
        grid->setRows(rows);
        grid->setCols(cols);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Keys go where a user's keys would go: to the widget with the focus.
    QWidget* target() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : grid;
    }
    void type(const std::string& keys) {
        for (const char key : keys) QTest::keyClick(target(), key);
    }
    void press(Qt::Key key) { QTest::keyClick(target(), key); }
    QPoint centre(int row, int col) const { return grid->visualRect(grid->model()->index(row, col)).center(); }
    void click(int row, int col) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(row, col)); }
    std::pair<int, int> current() const { return {grid->row(), grid->col()}; }
};

// The decimal key filter of the observation tables: "," becomes ".", letters are dropped.
void decimalFilter(int, int, int& key) {
    if (key == ',')
        key = '.';
    else if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'))
        key = 0;
}

}  // namespace

TEST(GridTest, TypedKeysPassTheHookWhichMayChangeOrDropThem) {
    struct Case {
        const char* name;
        bool startEditingFirst;  // as the windows do on entering a data cell
        std::string keys;
        QString expected;
        QString pasted = {};  // then pasted with Ctrl+V
    };
    const std::vector<Case> cases = {
        {"comma becomes a point", true, "3,14", "3.14"},
        {"letters are dropped", true, "a1b2", "12"},
        {"first key on a cell not being edited opens the editor", false, ",5", ".5"},
        {"a dropped first key leaves the old text", false, "x", "9"},
        {"typing replaces the old text", false, "7", "7"},
        {"startEditing selects the old text for replacing", true, "8", "8"},
        {"pasted text passes the hook too", true, "1", "12.5", "2,5kg"},
        {"characters no file could hold are dropped", true, "4", "42", "\u4e2d2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Grid::Mode::Editable);
        std::vector<std::tuple<int, int, int>> seen;
        h.grid->setKeyHook([&](int row, int col, int& key) {
            seen.emplace_back(row, col, key);
            decimalFilter(row, col, key);
        });
        h.grid->setText(1, 1, "9");
        h.grid->setCurrent(1, 1);
        if (c.startEditingFirst) h.grid->startEditing();
        h.type(c.keys);
        if (!c.pasted.isEmpty()) {
            QApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(h.target(), Qt::Key_V, Qt::ControlModifier);
            seen.resize(c.keys.size());  // the pasted characters were seen as well
        }
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->text(1, 1), c.expected);
        // Every key reached the hook with its cell, Enter last.
        ASSERT_EQ(seen.size(), c.keys.size() + 1);
        for (size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(seen[i], std::make_tuple(1, 1, static_cast<int>(static_cast<unsigned char>(c.keys[i]))));
        EXPECT_EQ(seen.back(), std::make_tuple(1, 1, 13));
    }
}

TEST(GridTest, EnterCommitsAndMovesToTheNextEditableCell) {
    struct Case {
        const char* name;
        int fromRow, fromCol;
        int toRow, toCol;
        bool onlyFirstTwoColumns;  // an edit rule like the observation table's X and Q
        bool hookWrapsAtEnd;       // the ratings table goes back to its first cell itself
    };
    const std::vector<Case> cases = {
        {"next column", 1, 1, 1, 2, false, false},
        {"past the last column to the first data column of the next row", 1, 3, 2, 1, false, false},
        {"the last cell stays put", 2, 3, 2, 3, false, false},
        {"cells the rule forbids are skipped", 1, 2, 2, 1, true, false},
        {"a hook that moves the current cell itself wins", 2, 3, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Grid::Mode::Editable, 3, 4);
        if (c.onlyFirstTwoColumns) h.grid->setEditRule([](int, int col) { return col <= 2; });
        if (c.hookWrapsAtEnd) {
            h.grid->setKeyHook([&h](int row, int col, int& key) {
                if (key == 13 && row == 2 && col == 3) {
                    h.grid->setCurrent(1, 1);
                    key = 0;
                }
            });
        }
        QSignalSpy ended(h.grid, &Grid::editEnded);
        h.grid->setCurrent(c.fromRow, c.fromCol);
        h.grid->startEditing();
        h.type("5");
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->text(c.fromRow, c.fromCol), "5");
        EXPECT_EQ(h.current(), std::make_pair(c.toRow, c.toCol));
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(h.grid->isEditing());
    }
}

// The ratings table keeps the first character of a cell after an edit and when the table loses
// the focus; the observation table starts editing whenever a data cell is entered.
TEST(GridTest, EditEndedAndFocusLostLetTheWindowRereadTheCell) {
    struct Case {
        const char* name;
        Qt::Key ending;  // Key_unknown: the focus moves to another control
        QString expected;
        int ended;
        int lost;
    };
    const std::vector<Case> cases = {
        {"Enter", Qt::Key_Return, "4", 1, 0},
        {"focus to another control", Qt::Key_unknown, "4", 1, 1},
        {"Esc abandons the edit", Qt::Key_Escape, "", 0, 0},
        {"Tab leaves the grid", Qt::Key_Tab, "4", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Grid::Mode::Editable);
        const auto shorten = [&h] {
            const QString text = h.grid->text(h.grid->row(), h.grid->col());
            if (text.size() > 1) h.grid->setText(h.grid->row(), h.grid->col(), text.left(1));
        };
        QSignalSpy ended(h.grid, &Grid::editEnded);
        QSignalSpy lost(h.grid, &Grid::focusLost);
        QObject::connect(h.grid, &Grid::editEnded, h.grid, shorten);
        QObject::connect(h.grid, &Grid::focusLost, h.grid, shorten);
        h.grid->setCurrent(1, 1);
        h.grid->startEditing();
        h.type("45");
        EXPECT_EQ(h.grid->text(1, 1), "45");  // the text as typed so far
        if (c.ending == Qt::Key_unknown)
            h.other->setFocus();
        else
            h.press(c.ending);
        EXPECT_EQ(h.grid->text(1, 1), c.expected);
        EXPECT_EQ(ended.count(), c.ended);
        EXPECT_EQ(lost.count(), c.lost);
    }
}

TEST(GridTest, EnteringADataCellCanStartEditingSoTheNextKeyGoesIntoIt) {
    Harness h(Grid::Mode::Editable, 4, 3);
    h.grid->setEditRule([](int row, int) { return row <= 2; });
    QObject::connect(h.grid, &Grid::currentCellEntered, h.grid, [&h] { h.grid->startEditing(); });
    // As from the name box: move, edit, then give the grid the focus.
    h.other->setFocus();
    h.grid->setCurrent(1, 1);
    h.grid->setFocus();
    ASSERT_TRUE(h.grid->isEditing());
    h.type("1");
    h.press(Qt::Key_Return);
    h.type("2");
    h.press(Qt::Key_Return);
    h.type("3");
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->text(1, 1), "1");
    EXPECT_EQ(h.grid->text(1, 2), "2");
    EXPECT_EQ(h.grid->text(2, 1), "3");
    EXPECT_EQ(h.current(), std::make_pair(2, 2));
    // Clicking another data cell commits and edits there.
    h.type("7");
    h.click(1, 2);
    EXPECT_EQ(h.grid->text(2, 2), "7");
    EXPECT_EQ(h.current(), std::make_pair(1, 2));
    EXPECT_TRUE(h.grid->isEditing());
    // Down arrow commits as well.
    h.type("8");
    h.press(Qt::Key_Down);
    EXPECT_EQ(h.grid->text(1, 2), "8");
    EXPECT_EQ(h.current(), std::make_pair(2, 2));
}

// Reached by Tab from another control, with no cell current yet: the keyboard alone must put a
// figure in a cell, whether the window starts editing on entry (the data and ratings grids) or
// not, and whether the first key is a digit, an arrow or F2.
TEST(GridTest, TheKeyboardAloneEntersTheFirstCellWhenTheGridIsReachedByTab) {
    struct Case {
        const char* name;
        bool editOnEntry;
        std::vector<int> keys;  // Qt keys; digits are typed
        std::pair<int, int> cell;
        const char* text;
    };
    const Case cases[] = {
        {"digit", false, {Qt::Key_4}, {1, 1}, "4"},
        {"digit, edit on entry", true, {Qt::Key_4}, {1, 1}, "4"},
        {"arrow then digit", false, {Qt::Key_Right, Qt::Key_5}, {1, 2}, "5"},
        {"F2 then digit", false, {Qt::Key_F2, Qt::Key_6, Qt::Key_Return}, {1, 1}, "6"},
        {"down past the header", true, {Qt::Key_Down, Qt::Key_7}, {2, 1}, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Grid::Mode::Editable, 4, 4);
        if (c.editOnEntry)
            QObject::connect(h.grid, &Grid::currentCellEntered, h.grid, [&h] {
                if (h.grid->canEdit(h.grid->row(), h.grid->col())) h.grid->startEditing();
            });
        h.other->setFocus();
        QTest::keyClick(h.other, Qt::Key_Backtab);  // the grid comes before the box
        ASSERT_TRUE(h.grid->hasFocus() || h.grid->isEditing());
        for (const int key : c.keys) h.press(Qt::Key(key));
        h.press(Qt::Key_Tab);  // leaving commits
        EXPECT_EQ(h.grid->text(c.cell.first, c.cell.second).toStdString(), c.text);
        EXPECT_FALSE(h.grid->isEditing());
    }
    // A read-only grid reached by Tab has a current cell past its headers for the arrows.
    Harness table(Grid::Mode::ReadOnly, 4, 4);
    table.other->setFocus();
    QTest::keyClick(table.other, Qt::Key_Backtab);
    EXPECT_EQ(table.current(), std::make_pair(1, 1));
    table.press(Qt::Key_Down);
    EXPECT_EQ(table.current(), std::make_pair(2, 1));
    table.press(Qt::Key_Up);
    table.press(Qt::Key_Up);
    EXPECT_EQ(table.current(), std::make_pair(1, 1));  // the header row is not a place to stop
}

TEST(GridTest, AMessageBoxOpenedByTheHookDoesNotEndTheEdit) {
    Harness h(Grid::Mode::Editable);
    QSignalSpy ended(h.grid, &Grid::editEnded);
    QSignalSpy lost(h.grid, &Grid::focusLost);
    h.grid->setKeyHook([&h](int, int, int& key) {
        if (key == '5') {  // "5 es superior a 3, ..." and the digit is still entered
            h.other->setFocus();
            h.grid->setFocus();
        }
    });
    h.grid->setCurrent(1, 1);
    h.grid->startEditing();
    h.type("5");
    EXPECT_TRUE(h.grid->isEditing());
    EXPECT_EQ(h.grid->text(1, 1), "5");
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(lost.count(), 0);
}

TEST(GridTest, EqualNeighboursOfMergedRowsAndColumnsShowAsOne) {
    struct Text {
        int row, col;
        const char* text;
    };
    struct Span {
        int row, col, rows, cols;
    };
    struct Case {
        const char* name;
        std::vector<int> mergedRows, mergedCols;
        std::vector<Text> texts;
        std::vector<Span> spans;
    };
    const std::vector<Case> cases = {
        {"a merged row",
         {0},
         {},
         {{0, 0, "A"}, {0, 1, "A"}, {0, 2, "B"}, {0, 3, "B"}, {1, 0, "A"}},
         {{0, 0, 1, 2}, {0, 2, 1, 2}}},
        {"a merged column", {}, {0}, {{0, 0, "X"}, {1, 0, "X"}, {2, 0, "X"}, {0, 1, "X"}}, {{0, 0, 3, 1}}},
        {"empty cells never merge", {0}, {0}, {{0, 2, "Z"}}, {}},
        {"header rows and the first column, as in the segment profile",
         {0, 1},
         {0},
         {{0, 0, "Variables"},
          {1, 0, "Variables"},
          {0, 1, "Total"},
          {0, 2, "Total"},
          {1, 1, "N"},
          {1, 2, "%"},
          {2, 0, "Edad"},
          {3, 0, "Edad"}},
         {{0, 1, 1, 2}, {0, 0, 2, 1}, {2, 0, 2, 1}}},
        {"a cell merged along its row is not merged down its column",
         {0},
         {0},
         {{0, 0, "A"}, {0, 1, "A"}, {1, 0, "A"}, {2, 0, "A"}},
         {{0, 0, 1, 2}, {1, 0, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid(Grid::Mode::ReadOnly);
        grid.setRows(4);
        grid.setCols(4);
        for (const int row : c.mergedRows) grid.setMergeRow(row, true);
        for (const int col : c.mergedCols) grid.setMergeCol(col, true);
        for (const Text& t : c.texts) grid.setText(t.row, t.col, t.text);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                int rows = 1, cols = 1;
                bool inside = false;
                for (const Span& s : c.spans) {
                    if (s.row == row && s.col == col)
                        rows = s.rows, cols = s.cols;
                    else if (row >= s.row && row < s.row + s.rows && col >= s.col && col < s.col + s.cols)
                        inside = true;
                }
                if (inside) continue;
                EXPECT_EQ(grid.rowSpan(row, col), rows) << row << "," << col;
                EXPECT_EQ(grid.columnSpan(row, col), cols) << row << "," << col;
            }
        }
    }
}

TEST(GridTest, MergesFollowTextChanges) {
    Grid grid(Grid::Mode::ReadOnly);
    grid.setRows(3);
    grid.setCols(5);
    grid.setMergeRow(0, true);
    for (int col = 1; col <= 4; ++col) grid.setText(0, col, "SEXO");
    EXPECT_EQ(grid.columnSpan(0, 1), 4);
    grid.setText(0, 3, "EDAD");  // a new tabulation writes other headers
    EXPECT_EQ(grid.columnSpan(0, 1), 2);
    EXPECT_EQ(grid.columnSpan(0, 3), 1);
    EXPECT_EQ(grid.columnSpan(0, 4), 1);
    grid.setText(0, 3, "SEXO");
    EXPECT_EQ(grid.columnSpan(0, 1), 4);
    grid.clearAll();
    EXPECT_EQ(grid.columnSpan(0, 1), 1);
    grid.setMergeRow(0, false);
    for (int col = 1; col <= 4; ++col) grid.setText(0, col, "SEXO");
    EXPECT_EQ(grid.columnSpan(0, 1), 1);
}

TEST(GridTest, ResizingKeepsTheCellsThatRemain) {
    Harness h(Grid::Mode::Editable, 4, 4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) h.grid->setText(row, col, QString("%1:%2").arg(row).arg(col));

    h.grid->setRows(2);
    h.grid->setCols(3);
    EXPECT_EQ(h.grid->rows(), 2);
    EXPECT_EQ(h.grid->cols(), 3);
    EXPECT_EQ(h.grid->text(1, 2), "1:2");
    EXPECT_EQ(h.grid->text(3, 3), "");  // outside the counts reads as empty

    h.grid->setRows(5);
    h.grid->setCols(4);
    EXPECT_EQ(h.grid->text(0, 0), "0:0");
    EXPECT_EQ(h.grid->text(1, 2), "1:2");
    EXPECT_EQ(h.grid->text(1, 3), "");  // a column cut off comes back empty
    EXPECT_EQ(h.grid->text(3, 1), "");
    EXPECT_EQ(h.grid->text(4, 0), "");
    // The new rows' header cells and the new column's header cell are fixed like the others.
    EXPECT_FALSE(h.grid->canEdit(4, 0));
    EXPECT_FALSE(h.grid->canEdit(0, 3));
    EXPECT_TRUE(h.grid->canEdit(4, 3));
    h.grid->setCurrent(4, 0);
    h.grid->startEditing();
    EXPECT_FALSE(h.grid->isEditing());
}

TEST(GridTest, FixedCellsAreHeadersTheUserCannotEdit) {
    Harness h(Grid::Mode::Editable, 3, 4);
    h.grid->setText(0, 1, "Precio\r\n(X) ");
    h.grid->setText(1, 0, "1");
    EXPECT_EQ(h.grid->text(0, 1), "Precio\r\n(X) ");  // written and read exactly

    // Neither starting an edit nor typing changes a fixed cell that is current.
    for (const auto& [row, col] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
        h.grid->setCurrent(row, col);
        EXPECT_EQ(h.current(), std::make_pair(row, col));
        h.grid->startEditing();
        EXPECT_FALSE(h.grid->isEditing());
        h.type("5");
        EXPECT_FALSE(h.grid->isEditing());
    }
    EXPECT_EQ(h.grid->text(0, 1), "Precio\r\n(X) ");
    EXPECT_EQ(h.grid->text(1, 0), "1");

    // The arrow keys and clicks do not move the current cell onto a header.
    h.grid->setCurrent(1, 1);
    QSignalSpy entered(h.grid, &Grid::currentCellEntered);
    QSignalSpy clicked(h.grid, &Grid::cellClicked);
    h.press(Qt::Key_Up);
    h.press(Qt::Key_Left);
    h.click(0, 2);
    EXPECT_EQ(h.current(), std::make_pair(1, 1));
    EXPECT_EQ(entered.count(), 0);
    ASSERT_EQ(clicked.count(), 1);  // but the click is reported
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 2);
}

TEST(GridTest, AReadOnlyGridNeverEditsButReportsClicks) {
    Harness h(Grid::Mode::ReadOnly, 4, 4);
    int hookCalls = 0;
    h.grid->setKeyHook([&](int, int, int&) { ++hookCalls; });
    h.grid->setText(2, 2, "250");
    QSignalSpy entered(h.grid, &Grid::currentCellEntered);
    QSignalSpy clicked(h.grid, &Grid::cellClicked);

    h.grid->setCurrent(2, 2);
    EXPECT_EQ(entered.count(), 1);
    h.grid->startEditing();
    h.type("17");
    h.press(Qt::Key_F2);
    QTest::mouseDClick(h.grid->viewport(), Qt::LeftButton, {}, h.centre(2, 2));
    EXPECT_FALSE(h.grid->isEditing());
    EXPECT_EQ(h.grid->text(2, 2), "250");
    EXPECT_EQ(hookCalls, 0);

    h.click(1, 3);
    h.click(1, 3);
    EXPECT_EQ(h.current(), std::make_pair(1, 3));
    EXPECT_EQ(entered.count(), 2);  // entered once, clicked twice
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.last().at(0).toInt(), 1);
    EXPECT_EQ(clicked.last().at(1).toInt(), 3);
    h.press(Qt::Key_Down);
    EXPECT_EQ(h.current(), std::make_pair(2, 3));
    EXPECT_EQ(entered.count(), 3);
}

// The windows' Esc (exit) and Enter (default button) keys work while the grid has the focus,
// except where an edit uses them.
TEST(GridTest, EscAndEnterReachTheWindowUnlessAnEditUsesThem) {
    struct KeyRecorder : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
    };
    struct Case {
        const char* name;
        Grid::Mode mode;
        bool editing;
        Qt::Key key;
        bool reachesWindow;
    };
    const std::vector<Case> cases = {
        {"Esc on a read-only grid", Grid::Mode::ReadOnly, false, Qt::Key_Escape, true},
        {"Enter on a read-only grid", Grid::Mode::ReadOnly, false, Qt::Key_Return, true},
        {"Esc on an editable grid", Grid::Mode::Editable, false, Qt::Key_Escape, true},
        {"Esc abandons an open edit instead", Grid::Mode::Editable, true, Qt::Key_Escape, false},
        {"Enter on an editable cell moves on instead", Grid::Mode::Editable, false, Qt::Key_Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.mode);
        KeyRecorder recorder;
        h.window.installEventFilter(&recorder);
        h.grid->setCurrent(1, 1);
        if (c.editing) h.grid->startEditing();
        h.press(c.key);
        EXPECT_EQ(recorder.keys == std::vector<int>{c.key}, c.reachesWindow);
        EXPECT_FALSE(h.grid->isEditing());
    }
}

// Colours are read back from the painted grid, unscrolled and scrolled.
TEST(GridTest, PaintsTheClassicLookAndKeepsHeadersInPlaceWhenScrolled) {
    Harness h(Grid::Mode::ReadOnly, 30, 8);
    Grid& grid = *h.grid;
    grid.setColumnWidthTwips(0, 1500);
    EXPECT_EQ(grid.columnWidth(0), vendora::ui::Twips::toPixels(1500));
    grid.setRowHeightTwips(0, 600);
    grid.setMergeRow(0, true);
    grid.setText(0, 1, "Total muestra");
    grid.setText(0, 2, "Total muestra");
    grid.setText(0, 3, "Ingresos\r\n(P · Q)");
    for (int row = 1; row < 30; ++row) grid.setText(row, 0, QString::number(row));
    for (int row = 1; row < 30; ++row) grid.setText(row, 1, QString::number(row * 125));
    grid.setCellBackground(5, 1, 5, 7, QColor(0, 255, 255));
    grid.setCellBold(1, 0, 3, 0, true);
    grid.setCellForeground(2, 2, QColor(255, 0, 0));
    grid.setText(2, 2, "rojo");
    QApplication::processEvents();

    const auto colourAt = [&](const QImage& image, int row, int col) {
        const QRect cell = grid.visualRect(grid.model()->index(row, col));
        const QPoint inside = grid.viewport()->mapTo(&grid, cell.topLeft() + QPoint(cell.width() - 4, 3));
        return image.pixelColor(inside);
    };
    QImage image = grid.grab().toImage();
    if (const QByteArray path = qgetenv("VENDORA_GRID_PICTURE"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path) + ".png");
    EXPECT_EQ(colourAt(image, 0, 4), QColor(192, 192, 192));  // fixed header
    EXPECT_EQ(colourAt(image, 4, 0), QColor(192, 192, 192));  // fixed column
    EXPECT_EQ(colourAt(image, 5, 4), QColor(0, 255, 255));    // the cyan row
    EXPECT_EQ(colourAt(image, 6, 4), QColor(255, 255, 255));  // others stay white
    EXPECT_EQ(colourAt(image, 4, 1), QColor(255, 255, 255));

    // Scrolled down and right, the header row and column stay where they were.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    QApplication::processEvents();
    image = grid.grab().toImage();
    if (const QByteArray path = qgetenv("VENDORA_GRID_PICTURE"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path) + "-scrolled.png");
    const QPoint origin = grid.viewport()->mapTo(&grid, QPoint(0, 0));
    const int headerHeight = grid.rowHeight(0);
    const int headerWidth = grid.columnWidth(0);
    EXPECT_EQ(image.pixelColor(origin + QPoint(headerWidth + 30, 3)), QColor(192, 192, 192));   // header row
    EXPECT_EQ(image.pixelColor(origin + QPoint(3, headerHeight + 40)), QColor(192, 192, 192));  // header column
    // Moving the current cell up to the first data row scrolls it out from under the header.
    grid.setCurrent(1, 7);
    QApplication::processEvents();
    EXPECT_GE(grid.visualRect(grid.model()->index(1, 7)).top(), 0);
    EXPECT_TRUE(grid.verticalScrollBar()->value() == 0 ||
                grid.visualRect(grid.model()->index(1, 7)).top() >= headerHeight);
}

namespace vendora::ui {
namespace {

TEST(GridLookTest, AFigureWiderThanItsCellIsWrittenSmallerNotCut) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    const QString figure = QStringLiteral("8.589.934.588");
    const int room = QFontMetrics(font).horizontalAdvance(figure) * 2 / 3;
    const QFont fitted = fontToFit(font, figure, room);
    EXPECT_LT(fitted.pointSizeF(), font.pointSizeF());
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(figure), room);
    // What fits keeps its font, and so does a header of several lines.
    EXPECT_EQ(fontToFit(font, QStringLiteral("250"), room).pointSizeF(), 8.25);
    EXPECT_EQ(fontToFit(font, figure + QChar::LineSeparator + figure, room).pointSizeF(), 8.25);
}

TEST(GridLookTest, AHeadingIsWrappedAndNeverShrunkPastLegibility) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    const QString heading = QStringLiteral("Demanda estimada (E)");
    const QFontMetrics metrics(font);
    const int room = metrics.horizontalAdvance(heading) * 2 / 3;
    // Two lines' room: the heading wraps at its own size.
    EXPECT_EQ(fontToFit(font, heading, room, metrics.lineSpacing() * 2 + 2).pointSizeF(), 8.25);
    // One narrow line: smaller, but never below the legible size, where it wraps instead.
    const QFont tight = fontToFit(font, QStringLiteral("MARCAS / ATRIBUTOS"), 20, metrics.lineSpacing());
    EXPECT_EQ(tight.pointSizeF(), kSmallestLegiblePoints);
}

// A screen reader that has read every cell of the largest survey (2,000 cases of 20 variables)
// must not make closing the window take the cells' accessible interfaces one at a time, which
// took half a minute.
TEST(GridAccessibility, ClosingAfterEveryCellWasReadIsQuick) {
    QAccessible::setActive(true);
    constexpr int kRows = 2000;
    QWidget window;
    auto* grid = new Grid(Grid::Mode::Editable, &window);
    grid->setRows(kRows + 1);
    grid->setCols(21);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= 20; ++col) grid->setText(row, col, QString::number((row + col) % 9 + 1));
    window.show();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    int read = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= 20; ++col)
            if (QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col))
                read += cell->text(QAccessible::Name) == QString::number((row + col) % 9 + 1);
    EXPECT_EQ(read, kRows * 20);

    QElapsedTimer timer;
    timer.start();
    window.close();
    delete grid;
    const qint64 took = timer.elapsed();
    QAccessible::setActive(false);
    EXPECT_LT(took, 500) << "milliseconds";
}

}  // namespace
}  // namespace vendora::ui
