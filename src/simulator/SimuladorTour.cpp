#include "shell/Impres.h"
#include "simulator/Sgc03_2.h"
#include "simulator/Sgc03_3.h"
#include "simulator/Simulador.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vendora::simulator {
namespace {

// The tour plays its own game in a file of its own, never in the user's simulation, with draws
// that are the same on every run.
SetupPtr tourSetup() {
    auto setup = std::make_shared<SimuladorSetup>();
    setup->stateFile = std::filesystem::temp_directory_path() / "vendora-tour-SGC-03.DAT";
    auto generator = std::make_shared<GeneradorUniforme>(2003);
    setup->newUniform = [generator] { return Uniforme([generator] { return (*generator)(); }); };
    return setup;
}

// Types one quarter's decisions into the decision window.
void typeDecisions(QWidget* window, int quarter) {
    const auto box = [window](const char* name) { return ui::control<QLineEdit>(window, QString::fromLatin1(name)); };
    box("Text1(0)")->setText(QString::number(220 + 10 * quarter));
    box("Text1(1)")->setText(QStringLiteral("240"));
    box("Text2(0)")->setText(QStringLiteral("1150"));
    box("Text2(1)")->setText(QStringLiteral("870"));
    box("Text3")->setText(QStringLiteral("36000"));
    if (quarter == 1) ui::control<QSpinBox>(window, QStringLiteral("UD1"))->setValue(1);
    if (quarter % 3 == 1) ui::control<QRadioButton>(window, QStringLiteral("Option1(0)"))->click();
}

void settleDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A game of `quarters` quarters; returns the results window of the last one.
Sgc03_3* play(ui::AppContext& context, int quarters) {
    const SetupPtr setup = tourSetup();
    QWidget* decisions = openSgc03_2(context, setup, true);
    for (int quarter = 1;; ++quarter) {
        typeDecisions(decisions, quarter);
        ui::control<QPushButton>(decisions, QStringLiteral("Command1(0)"))->click();
        settleDeletions();
        auto* results = qobject_cast<Sgc03_3*>(context.windows.find(QStringLiteral("SGC03_3")));
        if (quarter == quarters || !results) return results;
        results->nuevasDecisiones();
        settleDeletions();
        decisions = context.windows.find(QStringLiteral("SGC03_2"));
    }
}

}  // namespace

std::vector<ui::TourShot> simulatorTourShots() {
    return {
        {QStringLiteral("12-sgc03-1.png"),
         [](ui::AppContext& context) -> QWidget* { return openSgc03_1(context, tourSetup()); }},
        {QStringLiteral("12-sgc03-2.png"),
         [](ui::AppContext& context) -> QWidget* {
             QWidget* window = openSgc03_2(context, tourSetup(), true);
             typeDecisions(window, 1);
             return window;
         }},
        {QStringLiteral("12-sgc03-3.png"), [](ui::AppContext& context) -> QWidget* { return play(context, 3); }},
        {QStringLiteral("12-sgc03-informe.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 5);
             results->imprimir();
             results->conformeInforme();
             results->close();
             auto* report = static_cast<shell::Impres*>(context.windows.find(QStringLiteral("Impres")));
             report->showNormal();
             report->resize(1000, 700);
             return report;
         }},
        {QStringLiteral("12-sgc03-eficacia.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 8);
             results->salir();
             return results;
         }},
    };
}

}  // namespace vendora::simulator
