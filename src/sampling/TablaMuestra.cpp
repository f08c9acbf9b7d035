// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/TablaMuestra.h"

#include "core/NumberText.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QPushButton>

namespace vendora::sampling {
namespace {

// The design size is in the same units as the placements below and as the grid's twip column
// widths.
constexpr QSizeF kDesign{6240, 4920};
// The label, the grid and the note all share this width, so their left and right edges line up.
constexpr double kGridWidth = 5760;

}  // namespace

// table_ is a SizeTable held by value, so the copy and save buttons export the figures from the
// moment the table opened, not later ones.
TablaMuestra::TablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table)
    : Form(parent, QStringLiteral("TablaMuestra"), QStringLiteral("TAMAÑOS DE LA MUESTRA"), kDesign),
      context_(context),
      table_(table) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window deletes itself when closed, so the object created in openTablaMuestra is not held
    // anywhere else. Application modality blocks the sample-size window behind it while it is
    // open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    const core::NumberSeparators& separators = context_.separators;
    const QString figures = QStringLiteral("p = %1     q = %2     Tamaño de la población: %3")
                                .arg(QString::fromStdString(core::plainNumber(table_.p, separators)),
                                     QString::fromStdString(core::plainNumber(table_.q, separators)),
                                     QString::fromStdString(sizeText(double(table_.population), separators)));
    add<QLabel>(this, QStringLiteral("Label1"), -1, figures, {240, 120, kGridWidth, 285}, ui::kBoldFont);

    // The display form has the headings row and then one row per error, 1 % to 10 %, which is 11
    // rows of 5 cells written with sizeText.
    const core::TextTable shown = sizeTableDisplay(table_, separators);
    const int columns = int(kSizeTableHeadings.size());
    auto* grid = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(grid, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Tamaños de la muestra"));
    place(grid, 240, 480, kGridWidth, 2700);
    setControlFont(grid, ui::kPlainFont);
    ui::ordinaryColours(grid);
    grid->setRows(int(shown.rows.size()));
    grid->setCols(columns);
    // The first row (headings) and the first column (error percent) are fixed, and the rest reads
    // as data.
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    // With five columns each one is (5,760 − 60) / 5 = 1,140 wide.
    const double columnWidth = (kGridWidth - 60) / double(columns);
    for (int col = 0; col < columns; ++col) {
        grid->setColumnWidthTwips(col, columnWidth);
        grid->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (std::size_t r = 0; r < shown.rows.size(); ++r)
        for (std::size_t c = 0; c < shown.rows[r].size(); ++c)
            grid->setText(int(r), int(c), QString::fromStdString(shown.rows[r][c].text()));
    // Centres only the headings row, across columns 0 to columns − 1. The data cells keep the
    // right alignment set per column above.
    grid->setCellAlignment(0, 0, 0, columns - 1, Qt::AlignCenter);

    auto* note = add<QLabel>(
        this, QStringLiteral("Label2"), -1,
        QStringLiteral("Población infinita: n = k² p q / e². Población finita: n = N k² p q / ((N - 1) e² + k² p q). "
                       "k = 2 para 95,5% y k = 3 para 99,7%; e es el error en tanto por uno. n se redondea al entero "
                       "más próximo (las mitades, al par), como en la ventana."),
        {240, 3270, kGridWidth, 900}, ui::kPlainFont);
    note->setWordWrap(true);

    // Copying and saving use sizeTableText, which starts with p, q and N and uses number cells,
    // not the display strings, so the exported table states its own case.
    addButton(this, QStringLiteral("Command1"), -1, QStringLiteral("Copiar tabla"), {240, 4260, 1680, 420},
              ui::kPlainFont, [this] { ui::copyTable(context_.services, sizeTableText(table_)); });
    addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("Guardar CSV"), {2040, 4260, 1680, 420},
              ui::kPlainFont, [this] {
                  ui::saveTableCsv(this, context_.services, sizeTableText(table_),
                                   QStringLiteral("tamanos-muestra.csv"));
              });
    // Close is the form's cancel button and closes through closeFromCode.
    setCancelButton(addButton(this, QStringLiteral("Command3"), -1, QStringLiteral("&Cerrar"), {4320, 4260, 1680, 420},
                              ui::kPlainFont, [this] { closeFromCode(); }));

    fixAtDesignSize();
}

// No pointer is kept; the window lives under parent and deletes itself when it closes.
void openTablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table) {
    auto* window = new TablaMuestra(context, parent, table);
    ui::showInFront(window);
}

}  // namespace vendora::sampling
