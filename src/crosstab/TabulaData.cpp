// SPDX-License-Identifier: GPL-3.0-or-later
// TABULA's data entry page: the grid of codes, one row per case and one column per variable,
// and the spinner of the number of cases.
#include "crosstab/DataEntry.h"
#include "crosstab/Tabula.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/Spinner.h"

#include <QLabel>

namespace vendora::crosstab {
namespace {

constexpr double kHeaderHeight = 900;
constexpr double kNumberWidth = 600;
constexpr double kVariableWidth = 1200;

}  // namespace

void Tabula::buildDataPage(QWidget* page) {
    // The grid takes its mode when made, so it is placed by hand rather than by add<>().
    dataGrid_ = new ui::Grid(ui::Grid::Mode::Editable, page);
    ui::nameControl(dataGrid_, QStringLiteral("vsFlexGrid1"), -1, QStringLiteral("Datos"));
    place(dataGrid_, 120, 150, 9120, 4380);
    setControlFont(dataGrid_, ui::kPlainFont);
    ui::ordinaryColours(dataGrid_);

    add<QLabel>(page, QStringLiteral("Label10"), -1, QStringLiteral("Número de casos:"), QRectF(120, 4710, 1560, 255),
                ui::kPlainFont);
    casesSpinner_ = add<ui::Spinner>(page, QStringLiteral("UpDown1"), -1, QStringLiteral("Número de casos"),
                                     QRectF(1740, 4650, 540, 285));
    casesSpinner_->setup(0, kMaxCases, 1, 0);
    ui::ordinaryColours(casesSpinner_);
    // "-" and "+" under the arrows.
    addCountMarks(page, QStringLiteral("Label11"), 0, QRectF(1740, 4935, 270, 225), QStringLiteral("Label11"), 1,
                  QRectF(2010, 4935, 270, 225), ui::kBoldFont);
    casesBox_ = add<QLabel>(page, QStringLiteral("Text6"), -1, QStringLiteral("0"), QRectF(2460, 4680, 720, 315),
                            ui::kBoldFont);
    ui::nameControl(casesBox_, QStringLiteral("Text6"), -1, QStringLiteral("Número de casos"));
    casesBox_->setAlignment(Qt::AlignCenter);
    casesBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(casesBox_, Qt::black, Qt::white);
    connect(casesSpinner_, &ui::Spinner::valueChanged, this,
            [this](int n) { casesChanged(n, base_.numeroCasos()); });

    // Only the codes of the variables and cases in use can be typed; entering one starts editing.
    dataGrid_->setEditRule([this](int row, int col) {
        return row >= 1 && row <= base_.numeroCasos() && col >= 1 && col <= base_.numeroVariables();
    });
    connect(dataGrid_, &ui::Grid::currentCellEntered, this, [this] {
        if (!dataGrid_->canEdit(dataGrid_->row(), dataGrid_->col())) return;
        editRow_ = dataGrid_->row();
        editCol_ = dataGrid_->col();
        dataGrid_->startEditing();
    });
    dataGrid_->setKeyHook([this](int row, int col, int& key) { codeKey(row, col, key); });
    connect(dataGrid_, &ui::Grid::editEnded, this, [this] {
        const QString text = dataGrid_->text(editRow_, editCol_);
        const std::string kept = celdaTrasEdicion(ss(text));
        if (kept != ss(text)) dataGrid_->setText(editRow_, editCol_, qs(kept));
        // The model takes the code (or nothing when the text is no code), as saving always did.
        if (editRow_ >= 1 && editRow_ <= base_.numeroCasos() && editCol_ >= 1 && editCol_ <= kMaxVariables)
            base_.fijarCodigo(editRow_, editCol_, kept);
    });
}

void Tabula::formatDataGrid() {
    dataGrid_->setCols(kMaxVariables + 1);
    dataGrid_->setRows(std::max(dataGrid_->rows(), base_.numeroCasos() + 1));
    dataGrid_->setFixedRows(1);
    dataGrid_->setFixedCols(1);
    dataGrid_->setRowHeightTwips(0, kHeaderHeight);
    dataGrid_->setColumnWidthTwips(0, kNumberWidth);
    for (int col = 1; col <= kMaxVariables; ++col) {
        dataGrid_->setColumnWidthTwips(col, kVariableWidth);
        dataGrid_->setColumnAlignment(col, Qt::AlignCenter);
    }
    dataGrid_->setCellColours(ui::kBlue, Qt::white);
    dataGrid_->setText(0, 0, QStringLiteral("Nº"));
}

void Tabula::writeHeaderRow() {
    for (int i = 1; i <= kMaxVariables; ++i)
        dataGrid_->setText(
            0, i,
            i <= base_.numeroVariables() ? QString::number(i) + QLatin1Char('\r') + qs(base_.variable(i).texto)
                                         : QString());
}

void Tabula::casesChanged(int n, int old) {
    if (dataGrid_->rows() < n + 1) dataGrid_->setRows(n + 1);
    casesBox_->setText(QString::number(n));
    // A step down empties the case dropped; a longer move (a key held) every case dropped.
    for (int row = n + 1; row <= old; ++row)
        for (int col = 0; col <= kMaxVariables; ++col) dataGrid_->setText(row, col, QString());
    for (int row = old + 1; row <= n; ++row) dataGrid_->setText(row, 0, QString::number(row));
    base_.fijarNumeroCasos(n);
}

void Tabula::codeKey(int row, int col, int& key) {
    editRow_ = row;
    editCol_ = col;
    const TeclaCodigo verdict =
        filtrarTeclaCodigo(key, base_.variable(col).respuestas, ss(dataGrid_->text(row, col)));
    if (!verdict.mensaje.empty()) context_.services.message(this, qs(verdict.mensaje));
    key = verdict.key;
    if (!verdict.siguienteCelda) return;
    if (const std::optional<Celda> next = celdaSiguiente({row, col}, base_.numeroVariables(), base_.numeroCasos())) {
        dataGrid_->setCurrent(next->fila, next->columna);
    } else {
        // The last code of the last case: the edit is committed and the cell stays current.
        key = 13;
    }
}

}  // namespace vendora::crosstab
