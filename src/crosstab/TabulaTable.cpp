// TABULA's tabulation page: the two lists of variables, the result table and its report.
#include "crosstab/Tabula.h"
#include "crosstab/TabulaLook.h"
#include "shell/Impres.h"
#include "ui/Colours.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vendora::crosstab {
namespace {

const QColor kLightRed{255, 0, 0};  // palette colour 12
const QString kTabular = QStringLiteral("T A B U L A R");

std::optional<int> selected(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    return list->row(items.first()) + 1;
}

}  // namespace

void Tabula::buildTablePage(QWidget* page) {
    prompt_ = new QLabel(QStringLiteral("Seleccione una variable fila y otra columna"), page);
    ui::nameControl(prompt_, QStringLiteral("Label12"), -1, prompt_->text());
    place(prompt_, 240, 150, 8880, 300);
    setControlFont(prompt_, kBold);
    prompt_->setAlignment(Qt::AlignCenter);

    rowFrame_ = new QGroupBox(QStringLiteral(" Variable fila "), page);
    ui::nameControl(rowFrame_, QStringLiteral("Frame5"), -1, rowFrame_->title());
    place(rowFrame_, 240, 540, 4320, 3900);
    colFrame_ = new QGroupBox(QStringLiteral(" Variable columna "), page);
    ui::nameControl(colFrame_, QStringLiteral("Frame6"), -1, colFrame_->title());
    place(colFrame_, 4800, 540, 4320, 3900);
    rowList_ = new QListWidget(rowFrame_);
    ui::nameControl(rowList_, QStringLiteral("List1"), -1, QStringLiteral("Variable fila"));
    colList_ = new QListWidget(colFrame_);
    ui::nameControl(colList_, QStringLiteral("List2"), -1, QStringLiteral("Variable columna"));
    for (QListWidget* list : {rowList_, colList_}) {
        place(list, 150, 300, 4020, 3450);
        setControlFont(list, kPlain);
        ui::ordinaryColours(list);
    }
    for (QGroupBox* frame : {rowFrame_, colFrame_}) setControlFont(frame, kPlain);

    rowHeader_ = new QLabel(page);
    ui::nameControl(rowHeader_, QStringLiteral("Label13"), -1, QStringLiteral("Variable fila"));
    place(rowHeader_, 240, 120, 8880, 255);
    colHeader_ = new QLabel(page);
    ui::nameControl(colHeader_, QStringLiteral("Label14"), -1, QStringLiteral("Variable columna"));
    place(colHeader_, 240, 390, 8880, 255);
    for (QLabel* header : {rowHeader_, colHeader_}) setControlFont(header, kBold);

    resultGrid_ = new ui::Grid(ui::Grid::Mode::Editable, page);
    ui::nameControl(resultGrid_, QStringLiteral("Grid2"), -1, QStringLiteral("Tabla de resultados"));
    place(resultGrid_, 240, 720, 8880, 3780);
    setControlFont(resultGrid_, kPlain);
    ui::ordinaryColours(resultGrid_);
    // The table shows results: nothing in it is typed.
    resultGrid_->setEditRule([](int, int) { return false; });

    tabular_ = new QPushButton(QStringLiteral("&T A B U L A R"), page);
    ui::nameControl(tabular_, QStringLiteral("Command10"), -1, QStringLiteral("Tabular"));
    place(tabular_, 3480, 4620, 2400, 450);
    swap_ = new QPushButton(QStringLiteral("&Cambiar fila/columna"), page);
    ui::nameControl(swap_, QStringLiteral("Command11"), -1, swap_->text());
    place(swap_, 240, 4620, 2400, 450);
    print_ = new QPushButton(QStringLiteral("&Imprimir tabla"), page);
    ui::nameControl(print_, QStringLiteral("Command12"), -1, print_->text());
    place(print_, 6720, 4620, 2400, 450);
    setControlFont(tabular_, kBold);
    for (QPushButton* button : {swap_, print_}) setControlFont(button, kPlain);
    connect(tabular_, &QPushButton::clicked, this, [this] { tabularClicked(); });
    connect(swap_, &QPushButton::clicked, this, [this] { cambiarFilaColumna(); });
    connect(print_, &QPushButton::clicked, this, [this] { imprimirTabla(); });

    resetTablePage();
    tabular_->setText(QStringLiteral("&T A B U L A R"));
}

void Tabula::showChoosing() {
    for (QWidget* shown : std::initializer_list<QWidget*>{rowFrame_, colFrame_, prompt_}) shown->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{resultGrid_, print_, swap_, rowHeader_, colHeader_})
        hidden->hide();
    tabular_->setText(kTabular);
    tableShown_ = false;
}

void Tabula::resetTablePage() {
    showChoosing();
    rowList_->clear();
    colList_->clear();
    table_.reset();
}

void Tabula::fillLists() {
    for (QListWidget* list : {rowList_, colList_}) {
        list->clear();
        for (int i = 0; i < v_; ++i) list->addItem(qs(variables_[std::size_t(i)].texto));
    }
}

void Tabula::tabularClicked() {
    if (tableShown_) {
        showChoosing();
        return;
    }
    runTabulation();
}

void Tabula::tabulate(int row, int col) {
    rowList_->setCurrentRow(row - 1);
    colList_->setCurrentRow(col - 1);
    if (tableShown_) showChoosing();
    runTabulation();
}

void Tabula::runTabulation() {
    const std::optional<int> row = selected(rowList_), col = selected(colList_);
    if (const std::optional<std::string> refusal = comprobarTabulacion(v_, n_, row, col)) {
        context_.services.message(this, qs(*refusal));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    resultGrid_->clearAll();
    rowHeader_->setText(QStringLiteral("Variable fila: ") + rowList_->item(*row - 1)->text());
    colHeader_->setText(QStringLiteral("Variable columna: ") + colList_->item(*col - 1)->text());
    table_ = tabular(database(), *row, *col, context_.separators);
    fillResultGrid(*table_);
    for (QWidget* hidden : std::initializer_list<QWidget*>{rowFrame_, colFrame_, prompt_}) hidden->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{rowHeader_, colHeader_, resultGrid_, print_, swap_})
        shown->show();
    tabular_->setText(QStringLiteral("Nueva tabulación"));
    tableShown_ = true;
    QApplication::restoreOverrideCursor();
}

void Tabula::fillResultGrid(const Tabulacion& table) {
    const int R = table.categoriasFila(), K = table.categoriasColumna();
    ui::Grid& grid = *resultGrid_;
    grid.setRows(R + 4);
    grid.setCols(2 * K + 3);
    grid.setFixedRows(3);
    grid.setFixedCols(1);
    grid.setColumnWidthTwips(0, 2000);
    for (int c = 1; c <= 2 * K + 2; ++c) {
        grid.setColumnWidthTwips(c, c % 2 == 1 ? 1100 : 700);
        grid.setColumnAlignment(c, Qt::AlignCenter);
    }
    grid.setRowHeightTwips(0, 420);
    grid.setRowHeightTwips(1, 420);
    for (int r = 2; r <= R + 2; ++r) grid.setRowHeightTwips(r, 360);
    grid.setRowHeightTwips(R + 3, 450);
    for (int r = 0; r <= 2; ++r) grid.setMergeRow(r, true);
    grid.setMergeCol(0, true);
    for (int r = 0; r < R + 4; ++r)
        for (int c = 0; c < 2 * K + 3; ++c) grid.setText(r, c, qs(table.celdas[std::size_t(r)][std::size_t(c)]));
    grid.setCellForeground(R + 3, 1, R + 3, 2 * K + 2, kLightRed);
    grid.setCellBold(R + 3, 0, R + 3, 2 * K + 2, true);
    grid.setCellBold(0, 0, 0, 2 * K + 2, true);
}

void Tabula::cambiarFilaColumna() {
    if (!table_) return;
    const int formerRow = table_->fila, formerCol = table_->columna;
    rowList_->setCurrentRow(formerCol - 1);
    colList_->setCurrentRow(formerRow - 1);
    resultGrid_->hide();
    runTabulation();
}

void Tabula::imprimirTabla() {
    if (!table_) return;
    shell::showImpres(context_, qs(informeTabulacion(*table_)));
}

}  // namespace vendora::crosstab
