// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Analdem.h"

#include "demand/Analdem2.h"
#include "ui/DesignSizes.h"
#include "ui/Palette.h"
#include "ui/TitlePicture.h"
#include "ui/TitleScreen.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace vendora::demand {
namespace {

// Designed for the classic 1024 × 768 screen; the window fills today's screen and its controls
// grow in proportion.
constexpr QSizeF kDesign = ui::kLargeScreenTwips;
// Milliseconds after which the title goes on to the work window by itself.
constexpr int kTimeoutMs = 15000;

// The two pictures of the title: observed demand with its fitted curve, and revenue, cost and
// profit against the price.
class TitlePicture : public ui::TitlePicture {
public:
    enum class Kind { Demand, Revenue };
    TitlePicture(Kind kind, QWidget* parent) : ui::TitlePicture(parent), kind_(kind) {}

protected:
    void drawPicture(QPainter& p) override {
        // The drawing area is inset 6 % at the left and top, 4 % at the right and 8 % at the
        // bottom; the axes run along its left and bottom edges.
        const QRectF r = QRectF(rect()).adjusted(width() * 0.06, height() * 0.06, -width() * 0.04, -height() * 0.08);
        // The stroke grows with the picture's width and is never thinner than 1.5.
        const double line = std::max(1.5, r.width() / 110);
        p.setPen(QPen(QColor(255, 255, 255, 220), line));
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        // Maps fractions 0 to 1 of the area to widget points, with y measured upwards from the
        // bottom edge.
        const auto at = [&r](double x, double y) {
            return QPointF(r.left() + x * r.width(), r.bottom() - y * r.height());
        };
        p.setBrush(Qt::NoBrush);
        if (kind_ == Kind::Demand) {
            QPainterPath curve;
            curve.moveTo(at(0.05, 0.92));
            // A falling curve of 41 points, y = 0.08 + 0.84 / (1 + 6(x − 0.05)): 0.92 at x = 0.05,
            // down to 0.08 + 0.84 / 6.4 ≈ 0.21 at x = 0.95.
            for (int i = 1; i <= 40; ++i) {
                const double x = 0.05 + 0.9 * i / 40.0;
                curve.lineTo(at(x, 0.08 + 0.84 / (1 + 6 * (x - 0.05))));
            }
            p.setPen(QPen(QColor(0, 255, 0), line * 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(curve);
            // Fixed dots scattered about the curve, standing for the observed points.
            const double points[][2] = {{0.08, 0.86}, {0.16, 0.55}, {0.27, 0.47}, {0.38, 0.30}, {0.5, 0.32},
                                        {0.62, 0.20}, {0.74, 0.22}, {0.86, 0.12}, {0.93, 0.16}};
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 64, 64));
            for (const auto& point : points) p.drawEllipse(at(point[0], point[1]), line * 2.2, line * 2.2);
        } else {
            // Samples f at 41 evenly spaced points from x = 0.03 to 0.97 and strokes them as one
            // path.
            const auto draw = [&](const QColor& colour, auto f) {
                QPainterPath path;
                for (int i = 0; i <= 40; ++i) {
                    const double x = 0.03 + 0.94 * i / 40.0;
                    if (i == 0)
                        path.moveTo(at(x, f(x)));
                    else
                        path.lineTo(at(x, f(x)));
                }
                p.setPen(QPen(colour, line * 1.6, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(path);
            };
            // A parabola that peaks at x = 0.5 with 0.1 + 3.2 · 0.25 = 0.9.
            draw(QColor(80, 160, 255), [](double x) { return 0.1 + 3.2 * x * (1 - x); });
            // Falls from 0.92 at x = 0 towards 0.12.
            draw(ui::kLightMagenta, [](double x) { return 0.12 + 0.8 * (1 - x) * (1 - x); });
            // Peaks near x = 2/3 at about 0.04 + 3.4 · 4/27 ≈ 0.54.
            draw(ui::kLightCyan, [](double x) { return 0.04 + 3.4 * x * x * (1 - x); });
        }
    }

private:
    Kind kind_;
};

}  // namespace

Analdem::Analdem(ui::AppContext& context, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("ANALDEM"), QStringLiteral("ANÁLISIS DE LA DEMANDA"), kDesign) {
    // Rectangles below are in design twips of kDesign; the window fills the screen and the
    // controls scale with it.
    showFullScreenFrameless();
    ui::PintarDegradado(this, 0, 0, 1);

    addBrandTitles(ui::kLightRed, QRectF(600, 480, 5400, 660), Qt::white, QRectF(630, 1140, 3000, 360));
    addTitleLabel(QStringLiteral("Label3"), QStringLiteral("ANÁLISIS DE LA DEMANDA "),
                  {QStringLiteral("Arial"), 30, true, true}, ui::kYellow, QRectF(0, 2400, kDesign.width(), 900));
    addTitleLabel(QStringLiteral("Label4"), QStringLiteral("LA DEMANDA COMO FUNCIÓN DE UNA VARIABLE"),
                  {QStringLiteral("Arial"), 14, true}, Qt::white, QRectF(0, 3420, kDesign.width(), 480));
    addTitleLabel(QStringLiteral("Label5"),
                  QStringLiteral("Estimación de ocho funciones de demanda  ·  Ingresos, costes y beneficios"),
                  {QStringLiteral("Arial"), 11, false, true}, QColor(192, 192, 255),
                  QRectF(0, 3960, kDesign.width(), 390));

    auto* demand = new TitlePicture(TitlePicture::Kind::Demand, this);
    ui::nameControl(demand, QStringLiteral("Image1"), -1, QStringLiteral("Demanda observada y estimada"));
    place(demand, 2280, 4860, 5040, 3960);
    auto* revenue = new TitlePicture(TitlePicture::Kind::Revenue, this);
    ui::nameControl(revenue, QStringLiteral("Image2"), -1, QStringLiteral("Ingresos, costes y beneficios"));
    place(revenue, 8040, 4860, 5040, 3960);

    // Any key or click, or the time-out, calls continueToWork.
    continueOnAnyKey(QStringLiteral("Label6"), QRectF(0, 9720, kDesign.width(), 420),
                     {QStringLiteral("Arial"), 12, true}, Qt::white, true, kTimeoutMs, [this] { continueToWork(); });
}

void Analdem::continueToWork() {
    // The work window is shown before the title closes, so it exists before the title goes away.
    openAnaldem2(context());
    close();
}

void openAnaldem(ui::AppContext& context) {
    // The window is kept under the key "ANALDEM", with the context's owner as its parent.
    context.windows.showOrCreate(QStringLiteral("ANALDEM"), [&context] { return new Analdem(context, context.owner); });
}

QWidget* openAnaldem2(ui::AppContext& context) {
    return context.windows.showOrCreate(QStringLiteral("ANALDEM2"),
                                        [&context] { return new Analdem2(context, context.owner); });
}

}  // namespace vendora::demand
