// SPDX-License-Identifier: GPL-3.0-or-later
// TABULA's tabulation page: the two lists of variables, the result table and its report.
#include "crosstab/Tabula.h"

#include "crosstab/Explanation.h"
#include "shell/Impres.h"
#include "ui/Accessible.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vendora::crosstab {
namespace {

// The button's caption while variables are being chosen; showChoosing puts it back after a
// tabulation has renamed the button for a new tabulation.
const QString kTabular = QStringLiteral("T A B U L A R");
// The last item of the table's choice shows the expected counts and residuals in place of the
// frequencies and percentages.
constexpr int kResidualsItem = 3;

// Returns the 1-based number of the first selected item, or nullopt when nothing is selected. Item
// i-1 holds variable i (see fillLists), so the third item selected gives 3.
std::optional<int> selected(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    return list->row(items.first()) + 1;
}

}  // namespace

// Positions are in twips within the page. The page ends in the choosing state (resetTablePage),
// with the table's controls hidden until runTabulation shows them.
void Tabula::buildTablePage(QWidget* page) {
    prompt_ = add<QLabel>(page, QStringLiteral("Label12"), -1, QStringLiteral("Seleccione una variable fila y otra columna"),
                          QRectF(240, 150, 8880, 300), ui::kBoldFont);
    prompt_->setAlignment(Qt::AlignCenter);

    rowFrame_ = add<QGroupBox>(page, QStringLiteral("Frame5"), -1, QStringLiteral(" Variable fila "),
                               QRectF(240, 540, 4320, 3900));
    colFrame_ = add<QGroupBox>(page, QStringLiteral("Frame6"), -1, QStringLiteral(" Variable columna "),
                               QRectF(4800, 540, 4320, 3900));
    rowList_ = add<QListWidget>(rowFrame_, QStringLiteral("List1"), -1, QStringLiteral("Variable fila"),
                                QRectF(150, 300, 4020, 3450), ui::kPlainFont);
    colList_ = add<QListWidget>(colFrame_, QStringLiteral("List2"), -1, QStringLiteral("Variable columna"),
                                QRectF(150, 300, 4020, 3450), ui::kPlainFont);
    for (QListWidget* list : {rowList_, colList_}) ui::ordinaryColours(list);
    for (QGroupBox* frame : {rowFrame_, colFrame_}) setControlFont(frame, ui::kPlainFont);

    rowHeader_ = add<QLabel>(page, QStringLiteral("Label13"), -1, QString(), QRectF(240, 120, 8880, 255), ui::kBoldFont);
    colHeader_ = add<QLabel>(page, QStringLiteral("Label14"), -1, QString(), QRectF(240, 390, 8880, 255), ui::kBoldFont);
    ui::markResult(rowHeader_, QStringLiteral("Variable fila"));
    ui::markResult(colHeader_, QStringLiteral("Variable columna"));

    resultGrid_ = new ui::Grid(ui::Grid::Mode::Editable, page);
    ui::nameControl(resultGrid_, QStringLiteral("Grid2"), -1, QStringLiteral("Tabla de resultados"));
    place(resultGrid_, 240, 720, 8880, 3780);
    setControlFont(resultGrid_, ui::kPlainFont);
    ui::ordinaryColours(resultGrid_);
    // The table shows results: nothing in it is typed.
    resultGrid_->setEditRule([](int, int) { return false; });

    tabular_ = add<QPushButton>(page, QStringLiteral("Command10"), -1, QStringLiteral("&T A B U L A R"),
                                QRectF(3480, 4620, 2400, 450), ui::kBoldFont);
    // Gives the button the accessible name "Tabular" rather than the spaced-out letters of its
    // caption.
    ui::nameControl(tabular_, QStringLiteral("Command10"), -1, QStringLiteral("Tabular"));
    swap_ = add<QPushButton>(page, QStringLiteral("Command11"), -1, QStringLiteral("&Cambiar fila/columna"),
                             QRectF(240, 4620, 2400, 450), ui::kPlainFont);
    print_ = add<QPushButton>(page, QStringLiteral("Command12"), -1, QStringLiteral("&Imprimir tabla"),
                              QRectF(6720, 4620, 2400, 450), ui::kPlainFont);
    connect(tabular_, &QPushButton::clicked, this, [this] { tabularClicked(); });
    connect(swap_, &QPushButton::clicked, this, [this] { cambiarFilaColumna(); });
    connect(print_, &QPushButton::clicked, this, [this] { imprimirTabla(); });

    // Beyond the classic page, in room it left free: what the table's figures are (to the right
    // of the header lines), the buttons that take the table out (in the gaps of the button row)
    // and the test's line (under the buttons).
    percentages_ = add<QComboBox>(page, QStringLiteral("Combo1"), -1, QStringLiteral("Contenido de la tabla"),
                                  QRectF(6120, 120, 3000, 315), ui::kPlainFont);
    // Items 0 to 2 are the kinds of percentage, in the order of nombresPorcentajes; the handler
    // casts their index to Porcentajes. The residuals item added next lands at index 3, which is
    // kResidualsItem.
    for (const std::string& name : nombresPorcentajes()) percentages_->addItem(qs(name));
    percentages_->addItem(QStringLiteral("Esperadas y residuos ajustados"));
    ui::ordinaryColours(percentages_);
    // Connected only after the items are added, so filling the combo never runs the handler.
    connect(percentages_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Any index outside 0 to 2, including -1 for no selection, goes to showExpected, which
        // moves the combo to the residuals item.
        if (index >= 0 && index < kResidualsItem) choosePercentages(static_cast<Porcentajes>(index));
        else showExpected();
    });
    copyButton_ = add<QPushButton>(page, QStringLiteral("Command13"), -1, QStringLiteral("Copiar\ntabla"),
                                   QRectF(2700, 4620, 720, 450), ui::kPlainFont);
    csvButton_ = add<QPushButton>(page, QStringLiteral("Command14"), -1, QStringLiteral("Guardar\nCSV"),
                                  QRectF(5940, 4620, 720, 450), ui::kPlainFont);
    ui::nameControl(copyButton_, QStringLiteral("Command13"), -1, QStringLiteral("Copiar tabla"));
    ui::nameControl(csvButton_, QStringLiteral("Command14"), -1, QStringLiteral("Guardar CSV"));
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(csvButton_, &QPushButton::clicked, this, [this] { saveTableCsv(); });
    testLine_ = add<QLabel>(page, QStringLiteral("Label15"), -1, QString(), QRectF(240, 5085, 8880, 195),
                            ui::kBoldFont);
    testLine_->setAlignment(Qt::AlignCenter);
    ui::markResult(testLine_, QStringLiteral("Prueba de independencia"));
    // The notes on the test (cells left out, small expected counts) beside the database frame.
    testNotes_ = add<QLabel>(this, QStringLiteral("Label16"), -1, QString(), QRectF(4530, 5865, 1980, 855),
                             ui::FontSpec{QStringLiteral("MS Sans Serif"), 7, false});
    testNotes_->setWordWrap(true);
    ui::markResult(testNotes_, QStringLiteral("Advertencia de la prueba"));
    testNotes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setColours(testNotes_, ui::kRed);

    // Leaves both lists empty; fillLists fills them. The caption is set after the reset because
    // showChoosing writes kTabular.
    resetTablePage();
    ui::setCaptionAndName(tabular_, QStringLiteral("&T A B U L A R"), QStringLiteral("Tabular"));
}

// tableShown_ set to false makes the next press of the button run a tabulation rather than return
// here. table_ is kept.
void Tabula::showChoosing() {
    for (QWidget* shown : std::initializer_list<QWidget*>{rowFrame_, colFrame_, prompt_}) shown->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{resultGrid_, print_, swap_, rowHeader_, colHeader_,
                                                          percentages_, copyButton_, csvButton_, testLine_, testNotes_})
        hidden->hide();
    ui::setCaptionAndName(tabular_, kTabular, QStringLiteral("Tabular"));
    tableShown_ = false;
}

// Dropping table_ makes the copy, CSV, print, swap and percentage actions do nothing until a new
// tabulation is run. The explanation is then refreshed with an empty one.
void Tabula::resetTablePage() {
    showChoosing();
    rowList_->clear();
    colList_->clear();
    table_.reset();
    explanation_.refresh(shownExplanation());
}

// Both lists get the same texts, with variable i at row i-1.
void Tabula::fillLists() {
    for (QListWidget* list : {rowList_, colList_}) {
        list->clear();
        for (int i = 1; i <= base_.numeroVariables(); ++i) list->addItem(qs(base_.variable(i).texto));
    }
}

// The same button switches between states: after a table it goes back to choosing, and otherwise
// it tabulates.
void Tabula::tabularClicked() {
    if (tableShown_) {
        showChoosing();
        return;
    }
    runTabulation();
}

// row and col are 1-based. When a table was showing, the page first returns to choosing, so a
// refused check leaves the lists visible instead of the old table.
void Tabula::tabulate(int row, int col) {
    rowList_->setCurrentRow(row - 1);
    colList_->setCurrentRow(col - 1);
    if (tableShown_) showChoosing();
    runTabulation();
}

// Every refusal returns before the wait cursor is set, so each override is matched by the restore
// at the end.
void Tabula::runTabulation() {
    const std::optional<int> row = selected(rowList_), col = selected(colList_);
    if (const std::optional<std::string> refusal =
            comprobarTabulacion(base_.numeroVariables(), base_.numeroCasos(), row, col)) {
        context_.services.message(this, qs(*refusal));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resultGrid_->clearAll();
    // *row and *col are set here, because comprobarTabulacion refuses a missing selection.
    rowHeader_->setText(QStringLiteral("Variable fila: ") + rowList_->item(*row - 1)->text());
    colHeader_->setText(QStringLiteral("Variable columna: ") + colList_->item(*col - 1)->text());
    // percentagesChosen gives the last chosen kind of percentage even when the residuals item is
    // showing, so the percentage cells stay ready for a switch back.
    table_ = tabular(database(), *row, *col, context_.separators, percentagesChosen());
    fillResultGrid(*table_);
    showTest(*table_);
    explanation_.refresh(shownExplanation());
    for (QWidget* hidden : std::initializer_list<QWidget*>{rowFrame_, colFrame_, prompt_}) hidden->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{rowHeader_, colHeader_, resultGrid_, print_, swap_,
                                                         percentages_, copyButton_, csvButton_, testLine_})
        shown->show();
    ui::setCaptionAndName(tabular_, QStringLiteral("Nueva tabulación"));
    tableShown_ = true;
    QApplication::restoreOverrideCursor();
}

// The grid has R+4 rows: three heading rows, one row per row category, and a TOTAL row at R+3. It
// has 2K+3 columns: the labels in column 0, the total pair in columns 1 and 2, and the pair of
// category b (1-based) in columns 2b+1 and 2b+2. For R=2 and K=3 that makes 6 rows by 9 columns.
void Tabula::fillResultGrid(const Tabulacion& table) {
    const int R = table.categoriasFila(), K = table.categoriasColumna();
    ui::Grid& grid = *resultGrid_;
    grid.setRows(R + 4);
    grid.setCols(2 * K + 3);
    grid.setFixedRows(3);
    grid.setFixedCols(1);
    grid.setColumnWidthTwips(0, 2000);
    for (int c = 1; c <= 2 * K + 2; ++c) {
        // Odd columns hold frequencies or expected counts (1100 twips), even ones percentages or
        // residuals (700 twips).
        grid.setColumnWidthTwips(c, c % 2 == 1 ? 1100 : 700);
        grid.setColumnAlignment(c, Qt::AlignCenter);
    }
    grid.setRowHeightTwips(0, 420);
    grid.setRowHeightTwips(1, 420);
    for (int r = 2; r <= R + 2; ++r) grid.setRowHeightTwips(r, 360);
    grid.setRowHeightTwips(R + 3, 450);
    // tabular writes the same heading into each of these cells, so merging shows it once across
    // the span.
    for (int r = 0; r <= 2; ++r) grid.setMergeRow(r, true);
    grid.setMergeCol(0, true);
    const bool residuals = percentages_->currentIndex() == kResidualsItem;
    const auto& cells = residuals ? table.celdasResiduos : table.celdas;
    for (int r = 0; r < R + 4; ++r)
        for (int c = 0; c < 2 * K + 3; ++c) grid.setText(r, c, qs(cells[std::size_t(r)][std::size_t(c)]));
    // The colours and weights are set again on every fill. choosePercentages and showExpected
    // refill without clearAll, so a red mark from the residuals view could otherwise stay.
    grid.setCellForeground(3, 1, R + 2, 2 * K + 2, Qt::black);
    grid.setCellBold(3, 1, R + 2, 2 * K + 2, false);
    grid.setCellForeground(R + 3, 1, R + 3, 2 * K + 2, ui::kLightRed);
    grid.setCellBold(R + 3, 0, R + 3, 2 * K + 2, true);
    grid.setCellBold(0, 0, 0, 2 * K + 2, true);
    if (!residuals) return;
    // A cell beyond ±1.96 departs from independence at the 5 % level: its pair of figures is marked.
    for (int a = 0; a < R; ++a)
        for (int b = 0; b < K; ++b)
            if (residuoSenalado(table.prueba.adjustedResiduals[std::size_t(a)][std::size_t(b)])) {
                // The pair of 0-based cell (a, b) sits in row a+3, columns 2b+3 and 2b+4; cell (0,
                // 1) is marked in row 3, columns 5 and 6.
                grid.setCellForeground(a + 3, 2 * b + 3, a + 3, 2 * b + 4, ui::kRed);
                grid.setCellBold(a + 3, 2 * b + 3, a + 3, 2 * b + 4, true);
            }
}

// testLines always returns at least one line, so front() has an element. When the test was
// computed, the first line holds the figures and the others are joined with spaces into the notes.
void Tabula::showTest(const Tabulacion& table) {
    testLine_->setText(qs(table.textoPrueba.front()));
    QString notes;
    for (std::size_t i = table.prueba.computed ? 1 : 0; i < table.textoPrueba.size(); ++i)
        notes += (notes.isEmpty() ? QString() : QStringLiteral(" ")) + qs(table.textoPrueba[i]);
    testNotes_->setText(notes);
    // An empty notes text keeps the label hidden.
    testNotes_->setVisible(!notes.isEmpty());
}

Porcentajes Tabula::percentagesChosen() const {
    // With the residuals shown, the percentages are those chosen last.
    return percentages_->currentIndex() < kResidualsItem ? static_cast<Porcentajes>(percentages_->currentIndex())
                                                         : lastPercentages_;
}

// When the combo is not yet at this index, setting it fires currentIndexChanged, which calls this
// again with the same value and then goes on to retabulate, so the tabulation runs once. The
// tabulation is rerun from table_'s own variables, since the percentages are baked into its cell
// texts.
void Tabula::choosePercentages(Porcentajes porcentajes) {
    lastPercentages_ = porcentajes;
    if (percentages_->currentIndex() != int(porcentajes)) {
        percentages_->setCurrentIndex(int(porcentajes));  // comes back here
        return;
    }
    if (!table_) return;
    table_ = tabular(database(), table_->fila, table_->columna, context_.separators, porcentajes);
    fillResultGrid(*table_);
}

// Nothing is recomputed: tabular has already filled celdasResiduos, so a refill with the residuals
// item selected is enough.
void Tabula::showExpected() {
    if (percentages_->currentIndex() != kResidualsItem) {
        percentages_->setCurrentIndex(kResidualsItem);  // comes back here
        return;
    }
    if (table_) fillResultGrid(*table_);
}

// The exported table follows the view currently chosen in the combo.
void Tabula::copyTable() {
    if (table_) ui::copyTable(context_.services, tablaResultados(*table_, percentages_->currentIndex() == kResidualsItem));
}

void Tabula::saveTableCsv() {
    if (table_)
        ui::saveTableCsv(this, context_.services, tablaResultados(*table_, percentages_->currentIndex() == kResidualsItem));
}

// The row variable goes to the column list and the column variable to the row list, taken from
// table_ rather than from the current selections.
void Tabula::cambiarFilaColumna() {
    if (!table_) return;
    const int formerRow = table_->fila, formerCol = table_->columna;
    rowList_->setCurrentRow(formerCol - 1);
    colList_->setCurrentRow(formerRow - 1);
    resultGrid_->hide();
    runTabulation();
}

// The report comes first and the explanation shown with the table follows it, as one text.
void Tabula::imprimirTabla() {
    if (!table_) return;
    // The report's lines end with CR LF; so do the explanation's after it.
    core::StyledReport explained;
    core::appendExplanation(explained, shownExplanation());
    QString explanation = qs(explained.plainText());
    explanation.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    shell::showImpres(context_, qs(informeTabulacion(*table_)) + explanation);
}

// With no table there is an empty explanation, so the explanation always matches what the page
// shows.
core::Explanation Tabula::shownExplanation() const {
    return table_ ? explicarTabulacion(*table_, context_.separators) : core::Explanation();
}

}  // namespace vendora::crosstab
