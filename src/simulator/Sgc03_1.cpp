// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Sgc03_1.h"

#include "shell/Illustration.h"
#include "shell/ModuleHelp.h"
#include "simulator/OpcionVisible.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"
#include "ui/Spinner.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vendora::simulator {
namespace {

// Every rectangle in this window is given in units of this design size and placed by TitleWindow.
constexpr QSizeF kDesign = ui::kSmallScreenTwips;

}  // namespace

// Builds the title window: labels, two pictures, the choice between a new and a stored simulation,
// the three buttons and the classroom controls. It then sets their initial state.
Sgc03_1::Sgc03_1(ui::AppContext& context, SetupPtr setup, QWidget* parent)
    : TitleWindow(context, parent, QStringLiteral("SGC03_1"), QStringLiteral("S G C - 0 3"), kDesign),
      context_(context),
      setup_(std::move(setup)) {
    ui::setFixedBorder(this);
    ui::setBackground(this, ui::kSimulatorTitleBlue);

    const QString arial = QStringLiteral("Arial");
    addTitleLabel(QStringLiteral("Label1"), QStringLiteral("MARKETING"), {arial, 26, true, true}, Qt::white,
                  QRectF(300, 240, 4200, 600));
    addTitleLabel(QStringLiteral("Label2"), QStringLiteral("Vendora"), {arial, 14, true, true}, Qt::white,
                  QRectF(300, 840, 4200, 420));
    addTitleLabel(QStringLiteral("Label3"), QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING"), {arial, 20, true},
                  ui::kYellow, QRectF(0, 1500, kDesign.width(), 600));
    addTitleLabel(QStringLiteral("Label4"), QStringLiteral("SGC - 03"), {arial, 36, true, true}, ui::kYellow,
                  QRectF(0, 2100, kDesign.width(), 900));
    addTitleLabel(QStringLiteral("Label5"), QStringLiteral("Mi empresa frente a «Alfa» y «Omega»"), {arial, 12, true},
                  ui::kSimulatorLilac, QRectF(0, 3000, kDesign.width(), 360));
    addTitleLabel(QStringLiteral("Label6"), QStringLiteral("Hasta 20 trimestres de decisiones comerciales"),
                  {arial, 11, false, true}, ui::kSimulatorLilac, QRectF(0, 3360, kDesign.width(), 360));

    // Pictures take their kind when made, so they are placed here rather than by the factory.
    auto* chart = new shell::Illustration(shell::Illustration::Kind::SalesChart, this);
    ui::nameControl(chart, QStringLiteral("Image1"), -1, QStringLiteral("Ventas"));
    place(chart, 600, 4080, 2400, 2280);
    auto* pie = new shell::Illustration(shell::Illustration::Kind::MarketPie, this);
    ui::nameControl(pie, QStringLiteral("Image2"), -1, QStringLiteral("Mercado"));
    place(pie, 7200, 4200, 2100, 2040);

    addTitleLabel(QStringLiteral("Label7"), QStringLiteral("OPCIONES"), {arial, 14, true, false, true},
                  QColor(255, 192, 255), QRectF(3300, 3960, 3000, 420), Qt::AlignLeft | Qt::AlignVCenter);
    // Both options share the name Option1 and are told apart by index 0 and 1. As siblings under
    // one parent, they exclude each other.
    nueva_ = add<OpcionVisible>(this, QStringLiteral("Option1"), 0, QStringLiteral("Iniciar una nueva simulación"),
                              QRectF(3300, 4500, 3900, 360), {{arial, 10, true}});
    auto* continuar = add<OpcionVisible>(this, QStringLiteral("Option1"), 1,
                                       QStringLiteral("Continuar  una simulación anterior"),
                                       QRectF(3300, 4920, 3900, 360), {{arial, 10, true}});
    // The cast gives the initializer list a single element type.
    for (QRadioButton* option : {nueva_, static_cast<QRadioButton*>(continuar)})
        ui::setColours(option, Qt::white);
    // Continuing a stored simulation is the choice preselected on opening, so the team controls
    // start disabled.
    continuar->setChecked(true);

    const ui::FontSpec buttonFont = ui::kBoldFont;
    // CONTINUAR calls continuar, which reads the options and the team controls at the moment of
    // the click.
    addContinuar(QStringLiteral("Command1(0)"), QRectF(3300, 5640, 1140, 420), buttonFont, [this] { this->continuar(); },
                 QStringLiteral("&CONTINUAR"));
    auto* help = add<QPushButton>(this, QStringLiteral("Command1"), 1, QStringLiteral("A&yuda"),
                                  QRectF(4500, 5640, 1140, 420), buttonFont);
    help->setAutoDefault(true);
    connect(help, &QPushButton::clicked, this, [this] { shell::showModuleHelp(context_, QStringLiteral("AYUSGC03")); });
    addSalir(QStringLiteral("Command1(2)"), QRectF(5700, 5640, 1140, 420), buttonFont)->setAutoDefault(true);

    // "Modo aula": a new simulation for up to three teams, who play firms 1 to n in turn.
    auto* teamsCaption = addTitleLabel(QStringLiteral("Label8"), QStringLiteral("EQUIPOS (MODO AULA):"),
                                       ui::kBoldFont, Qt::white, QRectF(3300, 6240, 2160, 300),
                                       Qt::AlignLeft | Qt::AlignVCenter);
    // The label shows the spinner's value in figures. showTeams keeps the two in step.
    teamCount_ = add<QLabel>(this, QStringLiteral("Label9"), -1, {}, QRectF(5520, 6240, 420, 300), ui::kBoldFont);
    teamCount_->setAccessibleName(QStringLiteral("Equipos"));
    teamCount_->setAlignment(Qt::AlignCenter);
    teamCount_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(teamCount_, Qt::black, ui::kLightYellow);
    teams_ = add<ui::Spinner>(this, QStringLiteral("UpDown1"), -1, QStringLiteral("Equipos en el aula"),
                              QRectF(6000, 6240, 600, 300), ui::kBoldFont);
    teams_->setup(1, kMaxEquipos, 1, 1);
    const CountMarks marks = addCountMarks(this, QStringLiteral("Label10"), -1, QRectF(6000, 6540, 300, 240),
                                           QStringLiteral("Label11"), -1, QRectF(6300, 6540, 300, 240), ui::kBoldFont);
    for (QLabel* mark : {marks.minus, marks.plus}) ui::setColours(mark, Qt::white);
    teamHint_ = addTitleLabel(QStringLiteral("Label12"), {}, ui::kPlainFont, ui::kSimulatorLilac,
                              QRectF(6720, 6240, 2820, 300), Qt::AlignLeft | Qt::AlignVCenter);
    explanations_ = add<QCheckBox>(this, QStringLiteral("Check1"), -1, QStringLiteral("Con e&xplicaciones"),
                                   QRectF(6720, 6540, 2820, 300), ui::kPlainFont);
    explanations_->setAccessibleName(QStringLiteral("Explicaciones de cada trimestre"));
    explanations_->setToolTip(QStringLiteral("Sin marcar, el juego del aula no explica los trimestres"));
    explanations_->setChecked(true);
    ui::setColours(explanations_, ui::kSimulatorLilac);
    connect(teams_, &ui::Spinner::valueChanged, this, [this] { showTeams(); });
    // The teams are chosen for a new simulation; a stored one keeps its own.
    const auto enableTeams = [this, teamsCaption] {
        for (QWidget* control : std::initializer_list<QWidget*>{teamsCaption, teamCount_, teams_, teamHint_})
            control->setEnabled(nueva_->isChecked());
        explanations_->setEnabled(nueva_->isChecked() && teams_->value() > 1);
    };
    // Connected to both the option and the spinner, because the explanations box depends on both.
    // The direct call then sets the state for the preselected option.
    connect(nueva_, &QRadioButton::toggled, this, enableTeams);
    connect(teams_, &ui::Spinner::valueChanged, this, enableTeams);
    enableTeams();
    // Fills the count and the hint for the spinner's starting value before the window is shown.
    showTeams();

    // Puts the team spinner and the explanations box after the two options in keyboard order.
    setTabOrder(nueva_, continuar);
    setTabOrder(continuar, teams_);
    setTabOrder(teams_, explanations_);

    fillScreen();
    centre();
}

// Writes the count and a hint. For example, 1 gives "un alumno frente a Alfa y Omega", 2 gives
// "juegan Mi empresa y Alfa", and any other count gives "juegan Mi empresa, Alfa y Omega".
void Sgc03_1::showTeams() {
    const int teams = teams_->value();
    teamCount_->setText(QString::number(teams));
    teamHint_->setText(teams == 1 ? QStringLiteral("un alumno frente a Alfa y Omega")
                                  : QStringLiteral("juegan Mi empresa%1").arg(teams == 2 ? QStringLiteral(" y Alfa")
                                                                                          : QStringLiteral(", Alfa y Omega")));
}

void Sgc03_1::continuar() {
    const bool nueva = nueva_->isChecked();
    // A new simulation opens SGC03_2 with the team count and the explanations choice. Otherwise
    // SGC03_3 opens to load a stored one.
    QWidget* next = nueva ? openSgc03_2(context_, setup_, true, teams_->value(), explanations_->isChecked())
                          : openSgc03_3(context_, setup_);
    // A simulation that cannot be continued has said why; the title window stays.
    if (next) closeFromCode();
}

}  // namespace vendora::simulator
