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

constexpr QSizeF kDesign{6240, 4920};
constexpr double kGridWidth = 5760;

}  // namespace

TablaMuestra::TablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table)
    : Form(parent, QStringLiteral("TablaMuestra"), QStringLiteral("TAMAÑOS DE LA MUESTRA"), kDesign),
      context_(context),
      table_(table) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    const core::NumberSeparators& separators = context_.separators;
    const QString figures =
        QStringLiteral("p = %1     q = %2     Tamaño de la población: %3")
            .arg(QString::fromStdString(core::plainNumber(table_.p, separators)),
                 QString::fromStdString(core::plainNumber(table_.q, separators)),
                 QString::fromStdString(core::formatNumber(double(table_.population), "###,###,###", separators)));
    add<QLabel>(this, QStringLiteral("Label1"), -1, figures, {240, 120, kGridWidth, 285}, ui::kBoldFont);

    auto* grid = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(grid, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Tamaños de la muestra"));
    place(grid, 240, 480, kGridWidth, 2700);
    setControlFont(grid, ui::kPlainFont);
    ui::ordinaryColours(grid);
    grid->setRows(int(table_.rows.size()) + 1);
    grid->setCols(int(kSizeTableHeadings.size()));
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    const double columnWidth = (kGridWidth - 60) / double(kSizeTableHeadings.size());
    for (int col = 0; col < int(kSizeTableHeadings.size()); ++col) {
        grid->setColumnWidthTwips(col, columnWidth);
        grid->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        const std::string_view heading = kSizeTableHeadings[std::size_t(col)];
        grid->setText(0, col, QString::fromUtf8(heading.data(), qsizetype(heading.size())));
    }
    grid->setCellAlignment(0, 0, 0, int(kSizeTableHeadings.size()) - 1, Qt::AlignCenter);
    const auto sampleSize = [&separators](int n) {
        return QString::fromStdString(core::formatNumber(n, "###,###,###", separators));
    };
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        const SizeTableRow& row = table_.rows[i];
        const int r = int(i) + 1;
        grid->setText(r, 0, QString::number(row.errorPercent));
        grid->setText(r, 1, sampleSize(row.infinite[0]));
        grid->setText(r, 2, sampleSize(row.finite[0]));
        grid->setText(r, 3, sampleSize(row.infinite[1]));
        grid->setText(r, 4, sampleSize(row.finite[1]));
    }

    auto* note = add<QLabel>(
        this, QStringLiteral("Label2"), -1,
        QStringLiteral("Población infinita: n = k² p q / e². Población finita: n = N k² p q / ((N - 1) e² + k² p q). "
                       "k = 2 para 95,5% y k = 3 para 99,7%; e es el error en tanto por uno. n se redondea al entero "
                       "más próximo (las mitades, al par), como en la ventana."),
        {240, 3270, kGridWidth, 900}, ui::kPlainFont);
    note->setWordWrap(true);

    auto* copy = add<QPushButton>(this, QStringLiteral("Command1"), -1, QStringLiteral("Copiar tabla"),
                                  {240, 4260, 1680, 420}, ui::kPlainFont);
    auto* save = add<QPushButton>(this, QStringLiteral("Command2"), -1, QStringLiteral("Guardar CSV"),
                                  {2040, 4260, 1680, 420}, ui::kPlainFont);
    auto* close = add<QPushButton>(this, QStringLiteral("Command3"), -1, QStringLiteral("&Cerrar"),
                                   {4320, 4260, 1680, 420}, ui::kPlainFont);
    setCancelButton(close);
    connect(copy, &QPushButton::clicked, this, [this] { ui::copyTable(context_.services, sizeTableText(table_)); });
    connect(save, &QPushButton::clicked, this, [this] {
        ui::saveTableCsv(this, context_.services, sizeTableText(table_), QStringLiteral("tamanos-muestra.csv"));
    });
    connect(close, &QPushButton::clicked, this, [this] { closeFromCode(); });

    resizeTwips(kDesign.width(), kDesign.height());
    setFixedSize(size());
    ui::CentrarVentana(this);
}

void openTablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table) {
    auto* window = new TablaMuestra(context, parent, table);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace vendora::sampling
