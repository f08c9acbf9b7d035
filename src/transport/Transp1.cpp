// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Transp1.h"

#include "shell/ModuleHelp.h"
#include "transport/Transp2.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"
#include "ui/WindowRoutines.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace vendora::transport {
namespace {

// Decorative pictures: origins shipping to points of sale, and the grid of routes with a loop.
class RoutesPicture : public QWidget {
public:
    // Network draws origins joined to shops; Loop draws a grid of cells with a closed loop over
    // it.
    enum class Kind { Network, Loop };
    RoutesPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
        // A translucent background lets the window's own background show around the rounded panel.
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by one pixel on each side so the antialiased edge is not clipped.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        // A faint white panel (alpha 30 of 255) behind the drawing.
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRoundedRect(r, r.width() * 0.05, r.width() * 0.05);
        // The line width grows with the widget, never below 1.5: a 240-pixel-wide picture gives 2.
        const double line = std::max(1.5, r.width() / 120);
        if (kind_ == Kind::Network) {
            // Maps fractions of the panel (0 to 1) to points, so the drawing scales with the
            // widget.
            const auto at = [&r](double x, double y) {
                return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
            };
            // Three origins on the left at 22%, 50% and 78% of the height; four shops on the right
            // at 14%, 38%, 62% and 86%.
            const std::array<QPointF, 3> origins{at(0.2, 0.22), at(0.2, 0.5), at(0.2, 0.78)};
            const std::array<QPointF, 4> shops{at(0.8, 0.14), at(0.8, 0.38), at(0.8, 0.62), at(0.8, 0.86)};
            p.setPen(QPen(QColor(255, 230, 120, 200), line));
            // Every one of the 12 routes is drawn thin first. Three of them are then drawn over,
            // 2.5 times thicker, as the chosen routes.
            for (const QPointF& o : origins)
                for (const QPointF& s : shops) p.drawLine(o, s);
            p.setPen(QPen(QColor(255, 255, 0), line * 2.5));
            p.drawLine(origins[0], shops[3]);
            p.drawLine(origins[1], shops[0]);
            p.drawLine(origins[2], shops[1]);
            const double size = r.width() * 0.07;
            p.setPen(QPen(Qt::white, line));
            p.setBrush(QColor(255, 128, 0));
            // Origins are squares of half-side 7% of the width; shops are circles of 80% of that
            // radius, drawn last so they cover the line ends.
            for (const QPointF& o : origins) p.drawRect(QRectF(o.x() - size, o.y() - size, 2 * size, 2 * size));
            p.setBrush(QColor(0, 200, 255));
            for (const QPointF& s : shops) p.drawEllipse(s, size * 0.8, size * 0.8);
        } else {
            // The grid is inset 10% left and right and 12% top and bottom, and split into 4 rows
            // of 5 cells.
            const QRectF grid = r.adjusted(r.width() * 0.1, r.height() * 0.12, -r.width() * 0.1, -r.height() * 0.12);
            const double w = grid.width() / 5, h = grid.height() / 4;
            p.setPen(QPen(QColor(128, 0, 0), line));
            p.setBrush(QColor(255, 160, 64));
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 5; ++j) p.drawRect(QRectF(grid.left() + j * w, grid.top() + i * h, w, h));
            const auto centre = [&](int i, int j) {
                return QPointF(grid.left() + (j + 0.5) * w, grid.top() + (i + 0.5) * h);
            };
            p.setPen(QPen(QColor(255, 255, 0), line * 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            // The corners alternate moves along a column and along a row: (0,4)→(3,4) down, →(3,1)
            // across, →(1,1) up, →(1,0) across, →(0,0) up. drawPolygon closes the loop along row 0
            // back to (0,4).
            const QPointF loop[] = {centre(0, 4), centre(3, 4), centre(3, 1), centre(1, 1), centre(1, 0), centre(0, 0)};
            p.drawPolygon(loop, 6);
        }
    }

private:
    Kind kind_;
};

}  // namespace

Transp1::Transp1(ui::AppContext& context, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("TRANSP1"),
                  QStringLiteral("DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA"), ui::kExerciseWindowTwips) {
    // The window object is freed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    showFixedCentred();
    ui::PintarDegradado(this, 1, 0, 0);

    const QString arial = QStringLiteral("Arial");
    addBrandTitles(ui::kYellow, QRectF(360, 240, 4200, 600), Qt::white, QRectF(390, 840, 2400, 360));
    addTitleLabel(QStringLiteral("Label3"), QStringLiteral("TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA"),
                  {arial, 14, true}, Qt::white, QRectF(240, 1500, 9000, 420));
    const QColor creditColour(255, 220, 220);
    addTitleLabel(QStringLiteral("Label4"), QStringLiteral("Ejercicio de aplicación nº 8: distribución física"),
                  {arial, 9, false, true}, creditColour, QRectF(240, 2000, 9000, 270));
    addTitleLabel(QStringLiteral("Label5"),
                  QStringLiteral("El problema del transporte resuelto paso a paso por el método de la piedra"),
                  {arial, 9, false, true}, creditColour, QRectF(240, 2280, 9000, 270));

    auto* network = new RoutesPicture(RoutesPicture::Kind::Network, this);
    ui::nameControl(network, QStringLiteral("Image1"), -1, QStringLiteral("Orígenes y puntos de venta"));
    place(network, 300, 2760, 2400, 2400);
    auto* loop = new RoutesPicture(RoutesPicture::Kind::Loop, this);
    ui::nameControl(loop, QStringLiteral("Image2"), -1, QStringLiteral("Casillas y circuito de mejora"));
    place(loop, 6780, 2760, 2400, 2400);

    auto* options = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral("OPCIONES"),
                                   QRectF(2880, 2760, 3720, 1560), ui::FontSpec{arial, 10, true});
    ui::setColours(options, Qt::white);
    // Both radio buttons share the name "Option1" with indices 0 and 1. Only the first is kept in
    // a member, since continuar() reads only whether it is checked.
    demonstration_ = add<QRadioButton>(options, QStringLiteral("Option1"), 0, QStringLiteral("Caso de demostración"),
                                       QRectF(180, 480, 3420, 360), ui::FontSpec{arial, 9, true});
    auto* fresh =
        add<QRadioButton>(options, QStringLiteral("Option1"), 1, QStringLiteral("Planteamiento  de un caso nuevo"),
                          QRectF(180, 960, 3420, 360), ui::FontSpec{arial, 9, true});
    for (QRadioButton* option : {demonstration_, fresh}) ui::setColours(option, Qt::white);

    addContinuar(QStringLiteral("Command1"), QRectF(2880, 4560, 3720, 480), {arial, 10, true}, [this] { continuar(); });
    addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("A&yuda"), QRectF(2880, 5280, 1800, 420),
              ui::FontSpec{arial, 9}, [this] { shell::showModuleHelp(this->context(), QStringLiteral("AYU_TRAN")); });
    addSalir(QStringLiteral("Command3"), QRectF(4800, 5280, 1800, 420), {arial, 9});
}

void Transp1::continuar() {
    // The choice is read and TRANSP2 opened before close(); with WA_DeleteOnClose the window, and
    // with it demonstration_, is freed after the close.
    openTransp2(context(), demonstration_->isChecked());
    close();
}

void openTransp1(ui::AppContext& context) {
    // The same key "TRANSP1" given to the TitleWindow is used here. The lambda builds the window
    // with context.owner as parent.
    context.windows.showOrCreate(QStringLiteral("TRANSP1"), [&context] { return new Transp1(context, context.owner); });
}

}  // namespace vendora::transport
