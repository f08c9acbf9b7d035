#include "simulator/Sgc03_1.h"

#include "shell/Illustration.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vendora::simulator {
namespace {

constexpr double kWidth = 9600;
constexpr double kHeight = 7200;
const QColor kBackground{0, 0, 96};
const QColor kYellow{255, 255, 0};

QLabel* title(ui::Form* form, const QString& text, const QString& name, const ui::FontSpec& font, const QColor& colour,
              const QRectF& r) {
    auto* label = new QLabel(text, form);
    ui::nameControl(label, name, -1, text);
    form->place(label, r.left(), r.top(), r.width(), r.height());
    form->setControlFont(label, font);
    ui::setColours(label, colour);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Sgc03_1::Sgc03_1(ui::AppContext& context, SetupPtr setup, QWidget* parent)
    : Form(parent, QStringLiteral("SGC03_1"), QStringLiteral("S G C - 0 3"), QSizeF(kWidth, kHeight)),
      context_(context),
      setup_(std::move(setup)) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, kBackground);

    const QString arial = QStringLiteral("Arial");
    title(this, QStringLiteral("MARKETING"), QStringLiteral("Label1"), {arial, 26, true, true}, Qt::white,
          QRectF(300, 240, 4200, 600));
    title(this, QStringLiteral("Vendora"), QStringLiteral("Label2"), {arial, 14, true, true}, Qt::white,
          QRectF(300, 840, 4200, 420));
    title(this, QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING"), QStringLiteral("Label3"), {arial, 20, true},
          kYellow, QRectF(0, 1500, kWidth, 600));
    title(this, QStringLiteral("SGC - 03"), QStringLiteral("Label4"), {arial, 36, true, true}, kYellow,
          QRectF(0, 2100, kWidth, 900));
    title(this, QStringLiteral("Mi empresa frente a «Alfa» y «Omega»"), QStringLiteral("Label5"), {arial, 12, true},
          QColor(192, 192, 255), QRectF(0, 3000, kWidth, 360));
    title(this, QStringLiteral("Hasta 20 trimestres de decisiones comerciales"), QStringLiteral("Label6"),
          {arial, 11, false, true}, QColor(192, 192, 255), QRectF(0, 3360, kWidth, 360));

    auto* chart = new shell::Illustration(shell::Illustration::Kind::SalesChart, this);
    ui::nameControl(chart, QStringLiteral("Image1"), -1, QStringLiteral("Ventas"));
    place(chart, 600, 4080, 2400, 2280);
    auto* pie = new shell::Illustration(shell::Illustration::Kind::MarketPie, this);
    ui::nameControl(pie, QStringLiteral("Image2"), -1, QStringLiteral("Mercado"));
    place(pie, 7200, 4200, 2100, 2040);

    auto* heading = title(this, QStringLiteral("OPCIONES"), QStringLiteral("Label7"), {arial, 14, true, false, true},
                          QColor(255, 192, 255), QRectF(3300, 3960, 3000, 420));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nueva_ = new QRadioButton(QStringLiteral("Iniciar una nueva simulación"), this);
    ui::nameControl(nueva_, QStringLiteral("Option1"), 0, nueva_->text());
    auto* continuar = new QRadioButton(QStringLiteral("Continuar  una simulación anterior"), this);
    ui::nameControl(continuar, QStringLiteral("Option1"), 1, continuar->text());
    place(nueva_, 3300, 4500, 3600, 360);
    place(continuar, 3300, 4920, 3600, 360);
    for (QRadioButton* option : {nueva_, continuar}) {
        setControlFont(option, {arial, 10, true});
        ui::setColours(option, Qt::white);
    }
    continuar->setChecked(true);

    const QString captions[] = {QStringLiteral("&CONTINUAR"), QStringLiteral("A&yuda"), QStringLiteral("&Salir")};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(captions[i], this);
        ui::nameControl(buttons[i], QStringLiteral("Command1"), i, captions[i]);
        place(buttons[i], 3300 + i * 1200, 5640, 1140, 420);
        setControlFont(buttons[i], {QStringLiteral("MS Sans Serif"), 8.25, true});
        buttons[i]->setAutoDefault(true);
    }
    setCancelButton(buttons[2]);
    connect(buttons[0], &QPushButton::clicked, this, [this] { this->continuar(); });
    connect(buttons[1], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYUSGC03")); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { salir(); });

    fillScreen();
    centre();
}

void Sgc03_1::continuar() {
    const bool nueva = nueva_->isChecked();
    QWidget* next = nueva ? openSgc03_2(context_, setup_, true) : openSgc03_3(context_, setup_);
    // A simulation that cannot be continued has said why; the title window stays.
    if (next) closeFromCode();
}

void Sgc03_1::salir() {
    context_.restaurarMenu(false);
    closeFromCode();
}

}  // namespace vendora::simulator
