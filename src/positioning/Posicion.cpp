#include "positioning/Posicion.h"

#include "positioning/Posici2.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace vendora::positioning {
namespace {

constexpr double kWidth = 9480;
constexpr double kHeight = 6795;
const QColor kTeal{0, 128, 128};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};

// A small perceptual map, or a row of rated bars: the two pictures of the title.
class TitlePicture : public QWidget {
public:
    TitlePicture(bool map, QWidget* parent) : QWidget(parent), map_(map) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(map_ ? QColor(255, 0, 0) : QColor(0, 96, 96));
        painter.drawRect(r);
        if (map_) {
            painter.setPen(QPen(QColor(255, 255, 0), 2));
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            painter.setPen(Qt::white);
            QFont font = painter.font();
            font.setBold(true);
            font.setPixelSize(std::max(8, int(r.height() / 9)));
            painter.setFont(font);
            const struct {
                const char* text;
                double x, y;
            } points[] = {{"A", 0.62, 0.68}, {"B", 0.78, 0.24}, {"C", 0.12, 0.56}, {"D", 0.32, 0.3},
                          {"1", 0.38, 0.5},  {"6", 0.86, 0.5},  {"8", 0.9, 0.86}};
            for (const auto& point : points)
                painter.drawText(QPointF(r.left() + point.x * r.width(), r.top() + point.y * r.height()),
                                 QString::fromLatin1(point.text));
        } else {
            const double heights[] = {0.9, 0.35, 0.5, 0.65, 0.8, 0.3};
            const double bar = r.width() / 8;
            for (int k = 0; k < 6; ++k) {
                const QRectF column(r.left() + bar * (k + 1), r.bottom() - heights[k] * r.height() * 0.85, bar * 0.7,
                                    heights[k] * r.height() * 0.85);
                painter.fillRect(column, k == 0 ? QColor(255, 255, 0) : QColor(255, 255, 255));
            }
        }
    }

private:
    bool map_;
};

QLabel* label(ui::Form* form, const QString& text, const QString& name, const ui::FontSpec& font, const QColor& colour,
              const QRectF& place, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* result = new QLabel(text, form);
    ui::nameControl(result, name, -1, text);
    form->place(result, place.left(), place.top(), place.width(), place.height());
    form->setControlFont(result, font);
    ui::setColours(result, colour);
    result->setAlignment(alignment);
    return result;
}

}  // namespace

Posicion::Posicion(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("POSICION"), QStringLiteral("IMAGEN Y POSICIONAMIENTO DE PRODUCTOS O MARCAS"),
           QSizeF(kWidth, kHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, kTeal);

    label(this, QStringLiteral("MARKETING"), QStringLiteral("Label1"), {QStringLiteral("Arial"), 24, true},
          QColor(255, 0, 0), QRectF(360, 240, 4200, 600), Qt::AlignLeft | Qt::AlignVCenter);
    label(this, QStringLiteral("Vendora"), QStringLiteral("Label2"), {QStringLiteral("Arial"), 12, true}, Qt::white,
          QRectF(390, 840, 2400, 360), Qt::AlignLeft | Qt::AlignVCenter);
    label(this, QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS"), QStringLiteral("Label3"),
          {QStringLiteral("Arial"), 14, true}, QColor(255, 255, 0), QRectF(0, 1500, kWidth, 480));
    label(this, QStringLiteral("Análisis de correspondencias y mapa perceptual"), QStringLiteral("Label4"),
          {QStringLiteral("Arial"), 9, false, true}, Qt::white, QRectF(0, 5640, kWidth, 300));
    label(this, QStringLiteral("Ejercicio de aplicación del curso de marketing"), QStringLiteral("Label5"),
          {QStringLiteral("Arial"), 9, false, true}, Qt::white, QRectF(0, 5940, kWidth, 300));

    auto* map = new TitlePicture(true, this);
    ui::nameControl(map, QStringLiteral("Image1"), -1, QStringLiteral("Mapa perceptual"));
    place(map, 600, 2280, 2640, 1980);
    auto* bars = new TitlePicture(false, this);
    ui::nameControl(bars, QStringLiteral("Image2"), -1, QStringLiteral("Valoraciones"));
    place(bars, 6240, 2280, 2640, 1980);

    auto* options = new QGroupBox(QStringLiteral(" OPCIONES "), this);
    ui::nameControl(options, QStringLiteral("Frame1"), -1, options->title());
    place(options, 3360, 2280, 2760, 1320);
    setControlFont(options, kBold);
    ui::setColours(options, Qt::white);
    demonstration_ = new QRadioButton(QStringLiteral("Caso de demostración"), options);
    ui::nameControl(demonstration_, QStringLiteral("Option1"), 0, demonstration_->text());
    place(demonstration_, 150, 360, 2520, 360);
    auto* newCase = new QRadioButton(QStringLiteral("Evaluación de un caso nuevo"), options);
    ui::nameControl(newCase, QStringLiteral("Option1"), 1, newCase->text());
    place(newCase, 150, 810, 2520, 360);
    for (QRadioButton* option : {demonstration_, newCase}) {
        setControlFont(option, kPlain);
        ui::setColours(option, Qt::white);
    }

    auto* continueButton = new QPushButton(QStringLiteral("CONTINUAR"), this);
    ui::nameControl(continueButton, QStringLiteral("Command1"), -1, continueButton->text());
    place(continueButton, 3480, 3840, 2520, 420);
    auto* ayuda = new QPushButton(QStringLiteral("A&yuda"), this);
    ui::nameControl(ayuda, QStringLiteral("Command2"), -1, ayuda->text());
    place(ayuda, 3480, 4440, 1200, 375);
    auto* exitButton = new QPushButton(QStringLiteral("&Salir"), this);
    ui::nameControl(exitButton, QStringLiteral("Command3"), -1, exitButton->text());
    place(exitButton, 4800, 4440, 1200, 375);
    for (QPushButton* button : {continueButton, ayuda, exitButton}) setControlFont(button, kBold);

    setDefaultButton(continueButton);
    setCancelButton(exitButton);
    connect(continueButton, &QPushButton::clicked, this, [this] { continuar(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { salir(); });
    connect(ayuda, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_POS")); });

    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    centre();
    continueButton->setFocus();
}

void Posicion::continuar() {
    openPosici2(context_, demonstration_->isChecked());
    close();
}

void Posicion::salir() {
    context_.restaurarMenu(false);
    close();
}

void openPosicion(ui::AppContext& context) {
    context.windows.showOrCreate(QStringLiteral("POSICION"),
                                 [&context] { return new Posicion(context, context.owner); });
}

}  // namespace vendora::positioning
