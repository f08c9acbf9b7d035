// TABULA's data entry page: the grid of codes, one row per case and one column per variable,
// and the spinner of the number of cases.
#include "crosstab/DataEntry.h"
#include "crosstab/Tabula.h"
#include "crosstab/TabulaLook.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Spinner.h"

#include <QLabel>

namespace vendora::crosstab {
namespace {

const QColor kBlue{0, 0, 128};  // palette colour 1
constexpr double kHeaderHeight = 900;
constexpr double kNumberWidth = 600;
constexpr double kVariableWidth = 1200;

}  // namespace

void Tabula::buildDataPage(QWidget* page) {
    dataGrid_ = new ui::Grid(ui::Grid::Mode::Editable, page);
    ui::nameControl(dataGrid_, QStringLiteral("vsFlexGrid1"), -1, QStringLiteral("Datos"));
    place(dataGrid_, 120, 150, 9120, 4380);
    setControlFont(dataGrid_, kPlain);
    ui::ordinaryColours(dataGrid_);

    auto* label = new QLabel(QStringLiteral("Número de casos:"), page);
    ui::nameControl(label, QStringLiteral("Label10"), -1, label->text());
    place(label, 120, 4710, 1560, 255);
    setControlFont(label, kPlain);
    casesSpinner_ = new ui::Spinner(page);
    ui::nameControl(casesSpinner_, QStringLiteral("UpDown1"), -1, QStringLiteral("Número de casos"));
    place(casesSpinner_, 1740, 4650, 540, 285);
    casesSpinner_->setup(0, kMaxCases, 1, 0);
    ui::ordinaryColours(casesSpinner_);
    // "-" and "+" under the arrows.
    auto* minus = new QLabel(QStringLiteral("-"), page);
    ui::nameControl(minus, QStringLiteral("Label11"), 0, QStringLiteral("-"));
    place(minus, 1740, 4935, 270, 225);
    auto* plus = new QLabel(QStringLiteral("+"), page);
    ui::nameControl(plus, QStringLiteral("Label11"), 1, QStringLiteral("+"));
    place(plus, 2010, 4935, 270, 225);
    for (QLabel* sign : {minus, plus}) {
        setControlFont(sign, kBold);
        sign->setAlignment(Qt::AlignCenter);
    }
    casesBox_ = new QLabel(QStringLiteral("0"), page);
    ui::nameControl(casesBox_, QStringLiteral("Text6"), -1, QStringLiteral("Número de casos"));
    place(casesBox_, 2460, 4680, 720, 315);
    setControlFont(casesBox_, kBold);
    casesBox_->setAlignment(Qt::AlignCenter);
    casesBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(casesBox_, Qt::black, Qt::white);
    connect(casesSpinner_, &ui::Spinner::valueChanged, this, [this](int n) { casesChanged(n, n_); });

    // Only the codes of the variables and cases in use can be typed; entering one starts editing.
    dataGrid_->setEditRule([this](int row, int col) { return row >= 1 && row <= n_ && col >= 1 && col <= v_; });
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
    });
}

void Tabula::formatDataGrid() {
    dataGrid_->setCols(kMaxVariables + 1);
    dataGrid_->setRows(std::max(dataGrid_->rows(), n_ + 1));
    dataGrid_->setFixedRows(1);
    dataGrid_->setFixedCols(1);
    dataGrid_->setRowHeightTwips(0, kHeaderHeight);
    dataGrid_->setColumnWidthTwips(0, kNumberWidth);
    for (int col = 1; col <= kMaxVariables; ++col) {
        dataGrid_->setColumnWidthTwips(col, kVariableWidth);
        dataGrid_->setColumnAlignment(col, Qt::AlignCenter);
    }
    dataGrid_->setCellColours(kBlue, Qt::white);
    dataGrid_->setText(0, 0, QStringLiteral("Nº"));
}

void Tabula::writeHeaderRow() {
    for (int i = 1; i <= kMaxVariables; ++i)
        dataGrid_->setText(
            0, i,
            i <= v_ ? QString::number(i) + QLatin1Char('\r') + qs(variables_[std::size_t(i - 1)].texto) : QString());
}

void Tabula::casesChanged(int n, int old) {
    if (dataGrid_->rows() < n + 1) dataGrid_->setRows(n + 1);
    casesBox_->setText(QString::number(n));
    // A step down empties the case dropped; a longer move (a key held) every case dropped.
    for (int row = n + 1; row <= old; ++row)
        for (int col = 0; col <= kMaxVariables; ++col) dataGrid_->setText(row, col, QString());
    for (int row = old + 1; row <= n; ++row) dataGrid_->setText(row, 0, QString::number(row));
    n_ = n;
}

void Tabula::codeKey(int row, int col, int& key) {
    editRow_ = row;
    editCol_ = col;
    const TeclaCodigo verdict =
        filtrarTeclaCodigo(key, variables_[std::size_t(col - 1)].respuestas, ss(dataGrid_->text(row, col)));
    if (!verdict.mensaje.empty()) context_.services.message(this, qs(verdict.mensaje));
    key = verdict.key;
    if (!verdict.siguienteCelda) return;
    if (const std::optional<Celda> next = celdaSiguiente({row, col}, v_, n_)) {
        dataGrid_->setCurrent(next->fila, next->columna);
    } else {
        // The last code of the last case: the edit is committed and the cell stays current.
        key = 13;
    }
}

}  // namespace vendora::crosstab
