// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Cadimax1.h"

#include "mediaplan/Cadimax2.h"
#include "mediaplan/MediaPlan.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"
#include "ui/Spinner.h"
#include "ui/TitlePicture.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace vendora::mediaplan {
namespace {

// Designed for the classic 1024 × 768 screen; the window fills today's screen and its controls
// grow in proportion.
constexpr QSizeF kDesign = ui::kLargeScreenTwips;

// The font shared by the media-count caption and its minus and plus marks.
const ui::FontSpec kArial{QStringLiteral("Arial"), 10, true};

// The two pictures of the title: the media as columns of audience, and a budget split in shares.
class TitlePicture : public ui::TitlePicture {
public:
    // Selects which of the two drawings drawPicture makes; it is fixed at construction.
    enum class Kind { Audience, Budget };
    TitlePicture(Kind kind, QWidget* parent) : ui::TitlePicture(parent), kind_(kind) {}

protected:
    // Both drawings use the same six colours, in the same order, inside a rectangle inset by a
    // tenth of the widget on every side. The audience picture draws six bars on a white baseline.
    // The budget picture draws six pie slices starting at the top.
    void drawPicture(QPainter& p) override {
        // Example: a 300 × 200 widget gives r at (30, 20), 240 wide and 160 high.
        const QRectF r = QRectF(rect()).adjusted(width() * 0.1, height() * 0.1, -width() * 0.1, -height() * 0.1);
        const QColor colours[] = {QColor(255, 255, 0),   QColor(0, 255, 255),  QColor(255, 128, 255),
                                  QColor(128, 255, 128), QColor(255, 160, 64), QColor(160, 160, 255)};
        if (kind_ == Kind::Audience) {
            const double heights[] = {0.55, 0.9, 0.35, 0.7, 0.45, 0.8};
            const double w = r.width() / 6;
            // Bar i sits in the i-th sixth of r. It is indented by 15% of its slot and is 70% of
            // the slot wide, so neighbouring bars keep a gap of 30% of a slot. Its height is r's
            // height times heights[i], measured up from r's bottom.
            for (int i = 0; i < 6; ++i) {
                p.setBrush(colours[i]);
                const double h = r.height() * heights[i];
                p.drawRect(QRectF(r.left() + i * w + w * 0.15, r.bottom() - h, w * 0.7, h));
            }
            // The baseline's pen grows with the picture but is never thinner than 1.5 pixels. For
            // example, r.width() of 220 gives 2.
            p.setPen(QPen(QColor(255, 255, 255, 220), std::max(1.5, r.width() / 110)));
            p.drawLine(r.bottomLeft(), r.bottomRight());
        } else {
            // The pie is drawn in a square of the smaller side, centred in r, so it stays round
            // whatever the widget's proportions are.
            const double side = std::min(r.width(), r.height());
            const QRectF pie(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            // The spans are in degrees and add up to 110+80+60+50+35+25 = 360, so the six slices
            // close the circle. Changing one means changing another to keep that sum.
            const int spans[] = {110, 80, 60, 50, 35, 25};
            // QPainter angles are in sixteenths of a degree, with 0 at three o'clock and positive
            // angles going anticlockwise. 90 × 16 = 1440 therefore starts the first slice at
            // twelve o'clock, and each slice begins where the previous one ended.
            int start = 90 * 16;
            for (int i = 0; i < 6; ++i) {
                p.setBrush(colours[i]);
                p.drawPie(pie, start, spans[i] * 16);
                start += spans[i] * 16;
            }
        }
    }

private:
    Kind kind_;
};

}  // namespace

// Every rectangle here is in twips of the kDesign size. The window is made full screen and
// frameless, and its gradient is painted, before the controls are added. The names given (Label3,
// Image1, UpDown1, Text1, Command1 and so on) are the controls' names; several calls also pass -1
// as the index.
Cadimax1::Cadimax1(ui::AppContext& context, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("CADIMAX1"),
                  QStringLiteral("PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"), kDesign) {
    showFullScreenFrameless();
    ui::PintarDegradado(this, 0, 0, 1);

    addBrandTitles(ui::kLightRed, QRectF(600, 480, 5400, 660), Qt::white, QRectF(630, 1140, 3000, 360));
    addTitleLabel(QStringLiteral("Label3"), QStringLiteral("C A D I M A X"), {QStringLiteral("Arial"), 36, true, true},
                  ui::kYellow, QRectF(0, 1920, kDesign.width(), 1020));
    addTitleLabel(QStringLiteral("Label4"), QStringLiteral("PLANIFICACIÓN DE MEDIOS PUBLICITARIOS"),
                  {QStringLiteral("Arial"), 16, true}, Qt::white, QRectF(0, 3000, kDesign.width(), 540));
    addTitleLabel(
        QStringLiteral("Label5"), QStringLiteral("Número óptimo de inserciones por programación lineal entera"),
        {QStringLiteral("Arial"), 11, false, true}, QColor(192, 192, 255), QRectF(0, 3600, kDesign.width(), 390));
    addTitleLabel(QStringLiteral("Label6"), QStringLiteral("Máxima audiencia dentro del presupuesto"),
                  {QStringLiteral("Arial"), 11, false, true}, QColor(192, 192, 255),
                  QRectF(0, 3990, kDesign.width(), 390));

    auto* audience = new TitlePicture(TitlePicture::Kind::Audience, this);
    ui::nameControl(audience, QStringLiteral("Image1"), -1, QStringLiteral("Audiencia de los medios"));
    place(audience, 1200, 4800, 3600, 3240);
    auto* budget = new TitlePicture(TitlePicture::Kind::Budget, this);
    ui::nameControl(budget, QStringLiteral("Image2"), -1, QStringLiteral("Reparto del presupuesto"));
    place(budget, 10560, 4800, 3600, 3240);

    // The media count: the up-down writes each value into the box beside it.
    addTitleLabel(QStringLiteral("Label7"), QStringLiteral("Número de medios/soportes  a planificar"), kArial,
                  Qt::white, QRectF(5280, 5040, 4800, 360));
    // Both marks share the name Label8 with indexes 0 and 1, and sit side by side under the
    // spinner, 630 twips apart.
    const CountMarks marks = addCountMarks(this, QStringLiteral("Label8"), 0, QRectF(6150, 6120, 630, 300),
                                           QStringLiteral("Label8"), 1, QRectF(6780, 6120, 630, 300), kArial);
    for (QLabel* mark : {marks.minus, marks.plus}) ui::setTextColour(mark, Qt::white);
    // setup receives kMinMedia, kMaxMedia, 1 and kMinMedia. The read-only box beside it is also
    // given kMinMedia as its first text, so the two agree before any change.
    count_ = add<ui::Spinner>(this, QStringLiteral("UpDown1"), -1, QStringLiteral("Número de medios/soportes"),
                              QRectF(6150, 5640, 1260, 450));
    count_->setup(kMinMedia, kMaxMedia, 1, kMinMedia);
    auto* value = add<QLineEdit>(this, QStringLiteral("Text1"), -1, QStringLiteral("Número de medios/soportes"),
                                 QRectF(7800, 5640, 1200, 450), ui::FontSpec{QStringLiteral("Arial"), 14, true});
    // The box takes no typing and no focus: only the spinner changes it, through the valueChanged
    // connection below.
    value->setReadOnly(true);
    value->setFocusPolicy(Qt::NoFocus);
    value->setAlignment(Qt::AlignCenter);
    value->setText(QString::number(kMinMedia));
    // The box is the connection's context object, so the connection ends if the box is destroyed.
    // Every value the spinner takes is written as plain digits.
    connect(count_, &QSpinBox::valueChanged, value, [value](int n) { value->setText(QString::number(n)); });
    // This text is written out rather than built from kMinMedia and kMaxMedia, so it must be
    // changed together with them.
    addTitleLabel(QStringLiteral("Label9"), QStringLiteral("Mínimo:    2 Máximo: 10"),
                  {QStringLiteral("Arial"), 9, false}, QColor(192, 192, 255), QRectF(5280, 6480, 4800, 300));

    const ui::FontSpec buttonFont{QStringLiteral("Arial"), 10, true};
    // Continuar hands the chosen count to the work window; Ayuda opens the AYU_PLAN help page in
    // this module's context.
    addContinuar(QStringLiteral("Command1"), QRectF(5040, 8400, 1680, 480), buttonFont, [this] { continuar(); });
    addButton(this, QStringLiteral("Command3"), -1, QStringLiteral("A&yuda"), QRectF(6840, 8400, 1680, 480), buttonFont,
              [this] { shell::showModuleHelp(this->context(), QStringLiteral("AYU_PLAN")); });
    addSalir(QStringLiteral("Command2"), QRectF(8640, 8400, 1680, 480), buttonFont);
}

// Reads the spinner's current value each time, so it always matches what the box shows.
int Cadimax1::mediaCount() const {
    return count_->value();
}

// The count is read and the work window opened before this window closes itself.
void Cadimax1::continuar() {
    openCadimax2(context(), mediaCount());
    closeFromCode();
}

// The window is registered under CADIMAX1, the same name its constructor passes to TitleWindow.
// The lambda builds it with context.owner as its parent and captures context by reference, so the
// context must outlive the call.
void openCadimax1(ui::AppContext& context) {
    context.windows.showOrCreate(QStringLiteral("CADIMAX1"),
                                 [&context] { return new Cadimax1(context, context.owner); });
}

}  // namespace vendora::mediaplan
