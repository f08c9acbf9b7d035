// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/Posicion.h"

#include "positioning/Posici2.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace vendora::positioning {
namespace {

// The window's size in twips. The title labels below take its full width, so they are centred
// across the window.
constexpr QSizeF kDesign = ui::kExerciseWindowTwips;

// A small perceptual map, or a row of rated bars: the two pictures of the title.
class TitlePicture : public QWidget {
public:
    // With `map` set the widget draws the perceptual-map picture; otherwise it draws the bar
    // picture.
    TitlePicture(bool map, QWidget* parent) : QWidget(parent), map_(map) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing rectangle is inset by 2 pixels on each side, so the 2-pixel white border is
        // not clipped at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(ui::kWhite, 2));
        painter.setBrush(map_ ? ui::kLightRed : ui::kDeepTeal);
        painter.drawRect(r);
        if (map_) {
            painter.setPen(QPen(ui::kYellow, 2));
            // A yellow cross through the centre draws the map's two axes.
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            painter.setPen(ui::kWhite);
            QFont font = painter.font();
            font.setBold(true);
            // The glyph size is a ninth of the inner height, with 8 pixels as the floor: a height
            // of 90 gives 10 pixels, and a height of 54 gives 6, which is raised to 8.
            font.setPixelSize(std::max(8, int(r.height() / 9)));
            painter.setFont(font);
            // Each label's position is a fraction of the inner rectangle's width and height, so
            // the points keep their places at any widget size: (0.5, 0.5) would land on the
            // centre.
            const struct {
                const char* text;
                double x, y;
            } points[] = {{"A", 0.62, 0.68}, {"B", 0.78, 0.24}, {"C", 0.12, 0.56}, {"D", 0.32, 0.3},
                          {"1", 0.38, 0.5},  {"6", 0.86, 0.5},  {"8", 0.9, 0.86}};
            for (const auto& point : points)
                painter.drawText(QPointF(r.left() + point.x * r.width(), r.top() + point.y * r.height()),
                                 QString::fromLatin1(point.text));
        } else {
            // Six bar heights as fractions. The width is cut into eight slots and bar k starts in
            // slot k+1, so a width of 160 gives 20-pixel slots and the first bar spans x 20 to 34.
            // Each bar stands on the bottom edge at 85% of its fraction of the height.
            const double heights[] = {0.9, 0.35, 0.5, 0.65, 0.8, 0.3};
            const double bar = r.width() / 8;
            for (int k = 0; k < 6; ++k) {
                const QRectF column(r.left() + bar * (k + 1), r.bottom() - heights[k] * r.height() * 0.85, bar * 0.7,
                                    heights[k] * r.height() * 0.85);
                // Only the first bar is yellow; the rest are white.
                painter.fillRect(column, k == 0 ? ui::kYellow : ui::kWhite);
            }
        }
    }

private:
    bool map_;
};

}  // namespace

// Every rectangle passed to the add and place helpers below is in twips of the design size
// kDesign.
Posicion::Posicion(ui::AppContext& context, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("POSICION"),
                  QStringLiteral("IMAGEN Y POSICIONAMIENTO DE PRODUCTOS O MARCAS"), kDesign) {
    ui::setColours(this, Qt::white, ui::kCyan);
    showFixedCentred();

    const QString arial = QStringLiteral("Arial");
    addBrandTitles(ui::kLightRed, QRectF(360, 240, 4200, 600), ui::kWhite, QRectF(390, 840, 2400, 360));
    addTitleLabel(QStringLiteral("Label3"), QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS"), {arial, 14, true},
                  ui::kYellow, QRectF(0, 1500, kDesign.width(), 480));
    addTitleLabel(QStringLiteral("Label4"), QStringLiteral("Análisis de correspondencias y mapa perceptual"),
                  {arial, 9, false, true}, ui::kWhite, QRectF(0, 5640, kDesign.width(), 300));
    addTitleLabel(QStringLiteral("Label5"), QStringLiteral("Ejercicio de aplicación del curso de marketing"),
                  {arial, 9, false, true}, ui::kWhite, QRectF(0, 5940, kDesign.width(), 300));

    // The map picture and the bar picture have the same size and stand on either side of the
    // options frame.
    auto* map = new TitlePicture(true, this);
    ui::nameControl(map, QStringLiteral("Image1"), -1, QStringLiteral("Mapa perceptual"));
    place(map, 600, 2280, 2640, 1980);
    auto* bars = new TitlePicture(false, this);
    ui::nameControl(bars, QStringLiteral("Image2"), -1, QStringLiteral("Valoraciones"));
    place(bars, 6240, 2280, 2640, 1980);

    auto* options = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral(" OPCIONES "),
                                   QRectF(3360, 2280, 2760, 1320), ui::kBoldFont);
    ui::setColours(options, ui::kWhite);
    // Both options share the name "Option1" with indexes 0 and 1. Only the first is kept in a
    // member: continuar opens the demonstration case only when that option is checked, and a new
    // case in every other state.
    demonstration_ = add<QRadioButton>(options, QStringLiteral("Option1"), 0, QStringLiteral("Caso de demostración"),
                                       QRectF(150, 360, 2520, 360), ui::kPlainFont);
    auto* newCase =
        add<QRadioButton>(options, QStringLiteral("Option1"), 1, QStringLiteral("Evaluación de un caso nuevo"),
                          QRectF(150, 810, 2520, 360), ui::kPlainFont);
    for (QRadioButton* option : {demonstration_, newCase}) ui::setColours(option, ui::kWhite);

    // "Continuar" hands the choice to the work window through continuar().
    addContinuar(QStringLiteral("Command1"), QRectF(3480, 3840, 2520, 420), ui::kBoldFont, [this] { continuar(); });
    // Help opens the module's help under the key "AYU_POS".
    addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("A&yuda"), QRectF(3480, 4440, 1200, 375),
              ui::kBoldFont, [this] { shell::showModuleHelp(this->context(), QStringLiteral("AYU_POS")); });
    addSalir(QStringLiteral("Command3"), QRectF(4800, 4440, 1200, 375), ui::kBoldFont);
}

void Posicion::continuar() {
    // The work window is opened before this window closes, and it receives whether the
    // demonstration case was chosen.
    openPosici2(context(), demonstration_->isChecked());
    close();
}

void openPosicion(ui::AppContext& context) {
    // The factory captures `context` by reference, so the context must outlive any later call of
    // it. The window it builds is parented to context.owner.
    context.windows.showOrCreate(QStringLiteral("POSICION"),
                                 [&context] { return new Posicion(context, context.owner); });
}

}  // namespace vendora::positioning
