// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Compdem.h"

#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QPushButton>

namespace vendora::demand {
namespace {

// Design size handed to Form; the control rectangles below are given in the same units, and
// fixAtDesignSize at the end holds the window to it.
constexpr QSizeF kDesign{12600, 4200};
// Nine columns, because every row of tablaComparacion has nine cells: the heading, and each model
// row (three name cells plus six figure or reason cells).
constexpr int kColumns = 9;
// Nº, model, function, a, b, c, R², SSE, result.
constexpr double kColumnWidths[kColumns] = {360, 2040, 2160, 960, 1080, 900, 900, 1200, 2760};

}  // namespace

// Builds the empty window. The grid gets its rows and columns here, and showComparison fills them
// later; the export buttons work on table_, which is empty until showComparison runs.
Compdem::Compdem(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("COMPDEM"), QStringLiteral("COMPARAR MODELOS DE DEMANDA"), kDesign),
      context_(context) {
    // Closing deletes the window object, so a Compdem pointer kept by a caller is dangling once
    // the window has been closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    ui::setFixedBorder(this);
    ui::setBackground(this, ui::kLightYellow);

    auto* heading =
        add<QLabel>(this, QStringLiteral("Label1"), -1, QStringLiteral("LOS OCHO MODELOS CON LOS DATOS DE LA TABLA"),
                    {90, 90, 12420, 345}, ui::kHeadingFont);
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, Qt::white, ui::kRed);

    grid_ = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(grid_, QStringLiteral("Rejilla"), -1, QStringLiteral("Comparación de los modelos"));
    place(grid_, 90, 480, 12420, 2460);
    setControlFont(grid_, ui::kPlainFont);
    // Row 0 holds the heading row of tablaComparacion and rows 1 to kModelCount hold the models in
    // model order; setFixedRows(1) pins the heading.
    grid_->setRows(kModelCount + 1);
    grid_->setCols(kColumns);
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    grid_->setRowHeightTwips(0, 480);
    for (int col = 0; col < kColumns; ++col) grid_->setColumnWidthTwips(col, kColumnWidths[col]);

    auto* note = add<QLabel>(
        this, QStringLiteral("Label2"), -1,
        QStringLiteral("El R² de cada modelo se mide en la escala en que se ajusta su recta (ln Q, por ejemplo), y no "
                       "sirve para comparar modelos. La suma de cuadrados de los errores, Σ(Q - E)², se mide sobre "
                       "la demanda misma: el mejor ajuste es el de la menor suma."),
        {90, 3000, 12420, 600}, ui::kPlainFont);
    note->setWordWrap(true);

    // Copy and CSV export use table_, the last comparison shown, rather than the grid's text, so
    // they receive the same cells that were written to the grid.
    addButton(this, QStringLiteral("Command1"), -1, QStringLiteral("&Copiar tabla"), {7290, 3720, 1635, 360},
              ui::kPlainFont, [this] { ui::copyTable(context_.services, table_); });
    addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("Guardar C&SV"), {9045, 3720, 1635, 360},
              ui::kPlainFont,
              [this] { ui::saveTableCsv(this, context_.services, table_, QStringLiteral("modelos.csv")); });
    QPushButton* close = addButton(this, QStringLiteral("Command3"), -1, QStringLiteral("C&errar"),
                                   {10800, 3720, 1635, 360}, ui::kPlainFont, [this] { closeFromCode(); });
    setCancelButton(close);
    setDefaultButton(close);

    fixAtDesignSize();
}

void Compdem::showComparison(const ComparacionModelos& comparison) {
    // The table is kept in table_ so that the buttons export what is on screen; a second call
    // replaces both the table and the grid contents.
    table_ = tablaComparacion(comparison);
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const core::TableRow& cells = table_.rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c)
            grid_->setText(int(r), int(c), QString::fromStdString(cells[c].shown(context_.separators)));
        // Grid row r shows model r − 1, so row 3 is model 2 (Logarítmica). The r > 0 test keeps
        // the heading row unbolded and stops it from reading modelos[-1]; every other row is set
        // to bold or plain each time the comparison is shown.
        grid_->setCellBold(int(r), 0, int(r), kColumns - 1, r > 0 && comparison.modelos[r - 1].mejor);
    }
    ui::showInFront(this);
}

// The static_cast assumes that whatever is registered under "COMPDEM" is a Compdem, so that key
// must be used for no other window; the lambda creates a new window parented to owner.
Compdem* openCompdem(ui::AppContext& context, QWidget* owner, const ComparacionModelos& comparison) {
    auto* window = static_cast<Compdem*>(context.windows.showOrCreate(
        QStringLiteral("COMPDEM"), [&context, owner] { return new Compdem(context, owner); }));
    window->showComparison(comparison);
    return window;
}

}  // namespace vendora::demand
