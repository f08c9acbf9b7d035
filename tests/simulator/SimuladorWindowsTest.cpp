// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "shell/Impres.h"
#include "simulator/Aula.h"
#include "simulator/Explanation.h"
#include "simulator/FicheroEstado.h"
#include "simulator/Informe.h"
#include "simulator/Sgc03_2.h"
#include "simulator/Sgc03_3.h"
#include "simulator/Simulador.h"
#include "support/WindowTest.h"
#include "ui/RecordingServices.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::simulator {
namespace {

namespace fs = std::filesystem;

// The file is read byte for byte in binary mode, so CR LF pairs survive and two files can be
// compared exactly. A file that cannot be opened gives an empty string.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One quarter's decisions as typed: boxes, spinners and the forecast.
struct Typed {
    // The fields hold the text typed into the boxes, in euros and units, not the stored amounts.
    std::string comprasA, comprasB, precioA, precioB;
    // abrir and cerrar are set on the UD1 and UD2 spinners.
    int abrir, cerrar;
    std::string publicidad;
    bool prevision;
};

// Every value depends on t alone, so the windows and the CLI script below get identical decisions.
// For t = 1 that is 215, 250, 1120, 860, one opening, no closing, 27000 and the forecast. Further
// openings come at t = 6, 12 and 18, and a closing at t = 9.
Typed quarterDecisions(int t) {
    return {std::to_string(200 + 15 * (t % 5)),     std::to_string(260 - 10 * (t % 4)),
            std::to_string(1100 + 20 * (t % 3)),    std::to_string(850 + 10 * (t % 4)),
            t == 1 ? 1 : (t % 6 == 0 ? 1 : 0),      t == 9 ? 1 : 0,
            std::to_string(24000 + 3000 * (t % 4)), t % 3 == 1};
}

class SimulatorWindows : public test::WindowTest {
protected:
    void SetUp() override {
        context.separators = core::NumberSeparators::spanish();
        // Each test its own folder: CTest runs the tests of this file side by side.
        folder = fs::path(VENDORA_TEST_USER_DATA) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Removing the state file leaves each test without a stored simulation, which the
        // first-quarter and unreadable-file tests rely on.
        setup->stateFile = folder / kStateFileName;
        fs::create_directories(setup->stateFile.parent_path());
        fs::remove(setup->stateFile);
        // Seed 11 matches the --seed 11 of the CLI run in the scripted game, which compares the
        // two state files byte for byte.
        useSeed(11);
    }
    void TearDown() override {
        // The simulator windows are closed by name before the base teardown, so none stays open
        // for the next test.
        for (const char* name : {"SGC03_1", "SGC03_2", "SGC03_3", "Impres"})
            if (QWidget* window = context.windows.find(QString::fromLatin1(name))) window->close();
        WindowTest::TearDown();
    }

    // One generator for every opening of the decision window, as the CLI's --seed gives.
    void useSeed(std::uint64_t seed) {
        // Every Uniforme handed out captures the same shared generator, so successive openings
        // continue one sequence instead of restarting from the seed.
        auto generator = std::make_shared<GeneradorUniforme>(seed);
        setup->newUniform = [generator] { return Uniforme([generator] { return (*generator)(); }); };
    }
    // Deleting the queued widgets makes windows closed by a click disappear before the next
    // lookup.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget* window(const char* name) const { return context.windows.find(QString::fromLatin1(name)); }
    template <typename T>
    T* control(const char* windowName, const char* name) const {
        QWidget* w = window(windowName);
        EXPECT_NE(w, nullptr) << windowName;
        T* found = w ? ui::control<T>(w, QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << windowName << " " << name;
        return found;
    }
    void click(const char* windowName, const char* name) {
        control<QPushButton>(windowName, name)->click();
        settle();
    }
    void type(const char* box, const std::string& text) {
        // Sending real keystrokes after clearing puts the text through the same key handling a
        // user's typing gets.
        auto* edit = control<QLineEdit>("SGC03_2", box);
        edit->clear();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    void typeQuarter(const Typed& d) {
        type("Text1(0)", d.comprasA);
        type("Text1(1)", d.comprasB);
        type("Text2(0)", d.precioA);
        type("Text2(1)", d.precioB);
        control<QSpinBox>("SGC03_2", "UD1")->setValue(d.abrir);
        control<QSpinBox>("SGC03_2", "UD2")->setValue(d.cerrar);
        type("Text3", d.publicidad);
        // The forecast option is only ever clicked, never cleared, and only when the quarter asks
        // for it.
        if (d.prevision) control<QRadioButton>("SGC03_2", "Option1(0)")->click();
    }
    // Plays quarters 1 to quarters of a new game. Each later quarter first leaves the results
    // window through Nuevas decisiones, and each CONTINUAR simulates and shows the results.
    Sgc03_3* playQuarters(int quarters) {
        openSgc03_2(context, setup, true);
        for (int t = 1; t <= quarters; ++t) {
            if (t > 1) click("SGC03_3", "Command1(0)");  // "&Nuevas decisiones"
            typeQuarter(quarterDecisions(t));
            click("SGC03_2", "Command1(0)");  // "&CONTINUAR"
        }
        // Returns nullptr if the results window is missing or is of another type.
        return qobject_cast<Sgc03_3*>(window("SGC03_3"));
    }
    // An empty text means no message has been shown, which the tests read as no refusal.
    QString lastMessage() const { return services.messages.empty() ? QString() : services.messages.back().text; }

    std::shared_ptr<SimuladorSetup> setup = std::make_shared<SimuladorSetup>();
    fs::path folder;
};

TEST_F(SimulatorWindows, ScriptedGameGivesTheFiguresOfTheWindows) {
    // Twenty quarters is the count after which Nuevas decisiones is refused, as checked at the
    // end.
    Sgc03_3* results = playQuarters(20);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(services.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(results->state().t, 20);

    // Each script line is two dashes followed by the same eight values the windows received, in
    // typing order, with the forecast as 1 or 0.
    std::string script = "# the same decisions, drawn from the same seed\n";
    for (int t = 1; t <= 20; ++t) {
        const Typed d = quarterDecisions(t);
        script += "- - " + d.comprasA + " " + d.comprasB + " " + d.precioA + " " + d.precioB + " " +
                  std::to_string(d.abrir) + " " + std::to_string(d.cerrar) + " " + d.publicidad + " " +
                  (d.prevision ? "1" : "0") + "\n";
    }
    const fs::path scriptFile = folder / "game.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const fs::path cliState = folder / "cli-SGC-03.DAT";
    // The CLI plays the script with seed 11 into its own state file. Identical bytes show that the
    // windows and the CLI computed the same game.
    const cli::CommandRun run =
        cli::runCli("simulate", {scriptFile.string(), "--seed", "11", "--state", cliState.string()}, true);
    ASSERT_EQ(run.status, cli::kComputed) << run.err;
    EXPECT_EQ(fileText(cliState), fileText(setup->stateFile));

    // The efficiency panel shows the CLI's figures and winner.
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // salir shows the efficiency panel, whose Text1 boxes and Label5 marks are read below.
    results->salir();
    for (int f = 0; f < 3; ++f) {
        const std::string shown =
            ui::control<QLineEdit>(results, QStringLiteral("Text1(%1)").arg(f))->text().toStdString();
        // The pattern ends with a space, so the compared text does too.
        EXPECT_EQ(shown, core::formatNumber(result["efficiency"][std::size_t(f)].get<double>(), "##,###,###,##0 ",
                                            core::NumberSeparators::spanish()));
        // Firm f + 1's Label5 mark is visible exactly when it is the winner.
        EXPECT_EQ(ui::control<QLabel>(results, QStringLiteral("Label5(%1)").arg(f))->isVisibleTo(results),
                  result["winner"] == f + 1);
    }
    // Once the last quarter is played, asking for new decisions only shows a message.
    click("SGC03_3", "Command1(0)");
    EXPECT_EQ(lastMessage(), QStringLiteral("Se han completado todas las simulaciones posibles"));
}

TEST_F(SimulatorWindows, FirstQuarterChecksKeepTheFileUntouched) {
    openSgc03_2(context, setup, true);
    // Label16 reads 0 before any quarter. Label7(4) and Label7(5) show the period-0 prices 200000
    // and 150000 as 1.200 and 900.
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label16")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label7(4)")->text(), QStringLiteral("1.200 "));
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label7(5)")->text(), QStringLiteral("900 "));
    control<QSpinBox>("SGC03_2", "UD2")->setValue(1);
    EXPECT_EQ(control<QSpinBox>("SGC03_2", "UD2")->value(), 0);  // no point of sale to close

    struct Step {
        const char* box;
        const char* text;
        int abrir;
        const char* message;
    };
    // Each step keeps the boxes typed in earlier steps, so the messages walk through the checks in
    // order. An empty or 719 price of A is too low; 720 passes A and stops at B; 540 passes B and
    // stops at the missing opening. The advertising and purchase limits come last.
    const Step steps[] = {
        {"Text2(0)", "", 0, "¡Precio del ordenador A excesivamente bajo!"},
        {"Text2(0)", "719", 0, "¡Precio del ordenador A excesivamente bajo!"},
        {"Text2(0)", "720", 0, "¡Precio del ordenador B excesivamente bajo!"},
        {"Text2(1)", "540", 0, "¡Tiene que abrir al menos una sucursal!"},
        {"Text3", "12884902", 1, "¡La inversión en publicidad no puede pasar de 12.884.901 €!"},
        {"Text1(0)", "2147483648", 1, "¡Las compras del ordenador A no pueden pasar de 2.147.483.647 unidades!"},
    };
    // A refused click leaves the decision window open and writes no state file.
    for (const Step& step : steps) {
        type(step.box, step.text);
        control<QSpinBox>("SGC03_2", "UD1")->setValue(step.abrir);
        click("SGC03_2", "Command1(0)");
        EXPECT_EQ(lastMessage().toStdString(), step.message) << step.box << " " << step.text;
        EXPECT_NE(window("SGC03_2"), nullptr);
        EXPECT_FALSE(fs::exists(setup->stateFile)) << step.message;
    }
    type("Text1(0)", "10");
    // 12,884,901 € is the largest advertising accepted: divided by 0.006 it gives 2,147,483,500,
    // within the int32 maximum of 2,147,483,647. One euro more, 12,884,902 / 0.006, would exceed
    // it.
    type("Text3", "12884901");
    click("SGC03_2", "Command1(0)");
    // Acceptance moves on to the results window and writes the state file for quarter 1.
    ASSERT_NE(window("SGC03_3"), nullptr);
    const core::ReadResult<EstadoSimulacion> stored = loadState(setup->stateFile);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->DEC(kMiEmpresa, kPublicidad, 1), 2147483500);
}

TEST_F(SimulatorWindows, PurchasePriceTextsAndForecast) {
    openSgc03_2(context, setup, true);
    type("Text1(0)", "600");
    type("Text1(1)", "400");
    // Label13 shows the unit purchase price for the total ordered. 1,000 units give 720 and 540,
    // while 1,001 take the 2 % discount, so 705.6 and 529.2 round to 706 and 529.
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label13(0)")->text(), QStringLiteral("720 "));
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label13(1)")->text(), QStringLiteral(" 540 "));
    type("Text1(1)", "401");
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label13(0)")->text(), QStringLiteral("706 "));
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label13(1)")->text(), QStringLiteral(" 529 "));
    // Under key rule K1 a sign or a point never reaches the box.
    type("Text2(0)", "-1.5");
    EXPECT_EQ(control<QLineEdit>("SGC03_2", "Text2(0)")->text(), QStringLiteral("15"));

    auto* decisions = qobject_cast<Sgc03_2*>(window("SGC03_2"));
    EXPECT_EQ(control<QLineEdit>("SGC03_2", "Text4")->text(), QString());
    // Buying the forecast disables the option to decline it, puts IE[1] in Text4 with two
    // decimals, and puts its cost of 6.000 € in Text5.
    control<QRadioButton>("SGC03_2", "Option1(0)")->click();
    EXPECT_FALSE(control<QRadioButton>("SGC03_2", "Option1(1)")->isEnabled());
    EXPECT_EQ(control<QLineEdit>("SGC03_2", "Text4")->text().toStdString(),
              core::formatNumber(decisions->state().IE[1], "#,##0.00", core::NumberSeparators::spanish()));
    EXPECT_EQ(control<QLineEdit>("SGC03_2", "Text5")->text(), QStringLiteral("6.000 "));

    click("SGC03_2", "Command1(2)");  // "&Salir" discards the quarter
    EXPECT_EQ(window("SGC03_2"), nullptr);
    EXPECT_NE(window("SGC03_1"), nullptr);
    EXPECT_FALSE(fs::exists(setup->stateFile));
}

TEST_F(SimulatorWindows, ContinuingAnUnreadableSimulationReturnsToTheTitle) {
    struct Case {
        const char* name;
        std::string content;  // empty: no file
        std::string message;
    };
    std::string shortFile = stateText(IniciarSimulacion(1.0));
    shortFile.replace(0, 2, " 3");  // says three quarters, holds none
    const Case cases[] = {
        {"missing", "", "No se puede continuar la simulación anterior: «SGC-03.DAT»: el fichero no existe"},
        {"short", shortFile,
         "No se puede continuar la simulación anterior: «SGC-03.DAT», línea 106: falta el resultado 1 de Mi "
         "empresa del período 0 (el fichero termina antes)"},
    };
    // The title window reads the file each time CONTINUAR is pressed. On failure it stays open
    // with the reason and opens no results window.
    for (const Case& c : cases) {
        fs::remove(setup->stateFile);
        if (!c.content.empty()) std::ofstream(setup->stateFile, std::ios::binary) << c.content;
        openSgc03_1(context, setup);
        click("SGC03_1", "Command1(0)");  // "Continuar  una simulación anterior" is selected
        EXPECT_EQ(lastMessage().toStdString(), c.message) << c.name;
        EXPECT_NE(window("SGC03_1"), nullptr) << c.name;
        EXPECT_EQ(window("SGC03_3"), nullptr) << c.name;
        // A file that cannot be used keeps its bytes unchanged.
        if (!c.content.empty()) {
            EXPECT_EQ(fileText(setup->stateFile), c.content) << c.name;
        }
    }
}

TEST_F(SimulatorWindows, ReportsOfEarlierQuartersAndContinuing) {
    Sgc03_3* results = playQuarters(5);
    ASSERT_NE(results, nullptr);
    // Saved to show that continuing later rewrites nothing.
    const std::string stored = fileText(setup->stateFile);

    // imprimir lists the played periods in List1, with the latest one selected.
    results->imprimir();
    auto* periods = control<QListWidget>("SGC03_3", "List1");
    ASSERT_EQ(periods->count(), 5);
    EXPECT_EQ(periods->item(0)->text(), QStringLiteral("  AÑO 1 - Trimestre 1"));
    EXPECT_EQ(periods->item(4)->text(), QStringLiteral("  AÑO 2 - Trimestre 1"));
    EXPECT_EQ(periods->currentRow(), 4);
    // Row 1 is period 2, so its report with explanation is shown, while Label1 keeps naming the
    // latest quarter, year 2 quarter 1.
    periods->setCurrentRow(1);
    click("SGC03_3", "Command2");  // "&Conforme"
    auto* impres = qobject_cast<shell::Impres*>(window("Impres"));
    ASSERT_NE(impres, nullptr);
    EXPECT_EQ(impres->report().toStdString(),
              informeConExplicacion(results->state(), 2, core::NumberSeparators::spanish()));
    EXPECT_EQ(control<QLabel>("SGC03_3", "Label1")->text(), QStringLiteral(" AÑO: 2 - TRIMESTRE: 1"));

    // Leaving through the efficiency panel, then continuing: the stored quarter again, unchanged.
    results->salir();
    // Command4 on the efficiency panel returns to the title window, where CONTINUAR reloads period
    // 5 from the unchanged file.
    click("SGC03_3", "Command4");
    EXPECT_NE(window("SGC03_1"), nullptr);
    EXPECT_EQ(window("SGC03_3"), nullptr);
    click("SGC03_1", "Command1(0)");
    auto* again = qobject_cast<Sgc03_3*>(window("SGC03_3"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state().t, 5);
    EXPECT_EQ(fileText(setup->stateFile), stored);

    // Esc at once: the efficiency panel of the stored quarter; Esc again acts on its "Conforme".
    QTest::keyClick(again, Qt::Key_Escape);
    EXPECT_TRUE(control<QWidget>("SGC03_3", "Frame5")->isVisibleTo(again));
    const int winner = EmpresaGanadora(again->state());
    for (int f = 1; f <= kFirms; ++f) {
        // Each firm's box shows its accumulated efficiency for period 5, and only the winner's
        // Label5 mark is visible.
        EXPECT_EQ(ui::control<QLineEdit>(again, QStringLiteral("Text1(%1)").arg(f - 1))->text().toStdString(),
                  core::formatNumber(eficaciaAcumulada(again->state(), f, 5), "##,###,###,##0 ",
                                     core::NumberSeparators::spanish()));
        EXPECT_EQ(ui::control<QLabel>(again, QStringLiteral("Label5(%1)").arg(f - 1))->isVisibleTo(again), f == winner);
    }
    QTest::keyClick(again, Qt::Key_Escape);
    settle();
    EXPECT_EQ(window("SGC03_3"), nullptr);
    EXPECT_NE(window("SGC03_1"), nullptr);
}

TEST_F(SimulatorWindows, ClosingIsHeldAtThePointsOfSale) {
    playQuarters(1);
    // After one quarter with one opening, Mi empresa has one point of sale, so UD2 stops at 1.
    click("SGC03_3", "Command1(0)");
    auto* close = control<QSpinBox>("SGC03_2", "UD2");
    close->setValue(2);
    EXPECT_EQ(close->value(), 1);
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label16")->text(), QStringLiteral("1"));
    // Closing the only point without opening another is refused.
    typeQuarter({"100", "100", "1200", "900", 0, 1, "0", false});
    click("SGC03_2", "Command1(0)");
    EXPECT_EQ(lastMessage(), QStringLiteral("¡Tiene que tener al menos una sucursal abierta!"));
    // Opening one alongside the closing keeps a point open, and the quarter is accepted.
    control<QSpinBox>("SGC03_2", "UD1")->setValue(1);
    click("SGC03_2", "Command1(0)");
    EXPECT_NE(window("SGC03_3"), nullptr);
}

// The title window opens with Option1(1) selected. Esc closes it, and the fixture's restored list
// gets one entry.
TEST_F(SimulatorWindows, TitleWindowLeavesToTheMenu) {
    openSgc03(context);
    EXPECT_TRUE(control<QRadioButton>("SGC03_1", "Option1(1)")->isChecked());
    QTest::keyClick(window("SGC03_1"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(restored.size(), 1u);
    EXPECT_EQ(window("SGC03_1"), nullptr);
}

TEST_F(SimulatorWindows, ClassTeamsDecideInTurnAndSeeTheirOwnFirmFirst) {
    openSgc03_1(context, setup);
    auto* teams = control<QSpinBox>("SGC03_1", "UpDown1");
    EXPECT_FALSE(teams->isEnabled());  // a stored simulation keeps its own teams
    // Option1(0) starts a new game, which enables the team count; Label9 follows the spinner's
    // value.
    control<QRadioButton>("SGC03_1", "Option1(0)")->click();
    ASSERT_TRUE(teams->isEnabled());
    teams->setValue(3);
    EXPECT_EQ(control<QLabel>("SGC03_1", "Label9")->text(), QStringLiteral("3"));
    click("SGC03_1", "Command1(0)");
    auto* decisions = qobject_cast<Sgc03_2*>(window("SGC03_2"));
    ASSERT_NE(decisions, nullptr);

    struct Turn {
        const char* header;
        Typed typed;
    };
    // Each turn gives the header its team must see and what it types. Omega's B price of 1.000 €
    // is later expected as 166667.
    const Turn turns[] = {
        {"EQUIPO 1 - MI EMPRESA:     AÑO 1   -   TRIMESTRE 1", {"215", "250", "1120", "880", 1, 0, "33000", true}},
        {"EQUIPO 2 - ALFA:     AÑO 1   -   TRIMESTRE 1", {"400", "100", "1250", "950", 2, 0, "54000", false}},
        {"EQUIPO 3 - OMEGA:     AÑO 1   -   TRIMESTRE 1", {"300", "300", "1300", "1000", 1, 0, "42000", true}},
    };
    for (int team = 1; team <= 3; ++team) {
        const Turn& turn = turns[team - 1];
        // One Sgc03_2 window serves every team in turn, and firm() tells whose turn it is.
        ASSERT_EQ(window("SGC03_2"), decisions) << team;
        EXPECT_EQ(decisions->firm(), team);
        EXPECT_EQ(control<QLabel>("SGC03_2", "Label1")->text().toStdString(), turn.header);
        // Each team starts on an empty window: the forecast not bought, no box filled.
        EXPECT_TRUE(control<QRadioButton>("SGC03_2", "Option1(1)")->isEnabled()) << team;
        EXPECT_TRUE(control<QLineEdit>("SGC03_2", "Text1(0)")->text().isEmpty()) << team;
        EXPECT_TRUE(control<QLineEdit>("SGC03_2", "Text5")->text().isEmpty()) << team;
        EXPECT_EQ(control<QLabel>("SGC03_2", "Label16")->text(), QStringLiteral("0"));
        // Team 3 first has a price of 700 € refused. The turn stays with it, and the low price is
        // cleared before its real decisions.
        if (team == 3) {
            // A refusal keeps the team's turn.
            typeQuarter({"300", "300", "700", "1000", 1, 0, "0", false});
            click("SGC03_2", "Command1(0)");
            EXPECT_EQ(lastMessage(), QStringLiteral("¡Precio del ordenador A excesivamente bajo!"));
            EXPECT_EQ(decisions->firm(), 3);
            type("Text2(0)", "");
        }
        typeQuarter(turn.typed);
        click("SGC03_2", "Command1(0)");
        // The decisions stay in the window until the last team continues; only then is the quarter
        // simulated and stored.
        if (team < 3) EXPECT_FALSE(fs::exists(setup->stateFile)) << "nothing is written before the last team";
    }
    auto* results = qobject_cast<Sgc03_3*>(window("SGC03_3"));
    ASSERT_NE(results, nullptr);
    const EstadoSimulacion& s = results->state();
    EXPECT_EQ(s.equipos, 3);
    EXPECT_EQ(s.DEC(kAlfa, kComprasA, 1), 400);
    EXPECT_EQ(s.DEC(kAlfa, kAperturas, 1), 2);
    // 1.000 € / 0.006 = 166,666.67, stored rounded to 166667.
    EXPECT_EQ(s.DEC(kOmega, kPrecioB, 1), 166667);
    EXPECT_EQ(s.DEC(kOmega, kInvestigacion, 1), kCosteInvestigacion);
    EXPECT_EQ(s.RES(kAlfa, kPuntosVenta, 1), 2);
    // The stored file ends with the team count on its own CR LF line.
    EXPECT_EQ(fileText(setup->stateFile).substr(fileText(setup->stateFile).size() - 5), "\r\n3\r\n");

    // Each team's view puts its firm in the first column, the others after it in their order.
    const auto firstColumn = [&] {
        return std::make_pair(control<QLabel>("SGC03_3", "Figure(0)")->text().toStdString(),
                              control<QLabel>("SGC03_3", "Figure(1)")->text().toStdString());
    };
    auto* teamButton = control<QPushButton>("SGC03_3", "Command5");
    EXPECT_TRUE(teamButton->isVisibleTo(results));
    // Figure(0) and Figure(1) show the A purchases of the first two columns. Team 1 sees 215 then
    // Alfa's 400, team 2 sees 400 then 215, team 3 sees Omega's 300 then 215, and a third click
    // returns to team 1.
    EXPECT_EQ(firstColumn(), std::make_pair(std::string("215 "), std::string("400 ")));
    teamButton->click();
    EXPECT_EQ(teamButton->text(), QStringLiteral("&Equipo 2"));
    EXPECT_EQ(firstColumn(), std::make_pair(std::string("400 "), std::string("215 ")));
    teamButton->click();
    EXPECT_EQ(firstColumn(), std::make_pair(std::string("300 "), std::string("215 ")));
    teamButton->click();
    EXPECT_EQ(firstColumn(), std::make_pair(std::string("215 "), std::string("400 ")));

    // Next quarter: the turns start again with the first team.
    click("SGC03_3", "Command1(0)");
    auto* next = qobject_cast<Sgc03_2*>(window("SGC03_2"));
    ASSERT_NE(next, nullptr);
    // The new quarter starts again with team 1, on the one point of sale now open.
    EXPECT_EQ(next->firm(), 1);
    EXPECT_EQ(control<QLabel>("SGC03_2", "Label16")->text(), QStringLiteral("1"));
}

TEST_F(SimulatorWindows, EnterPressesTheDefaultButtonsAndTheTeacherTakesTheLeagueAndTheTable) {
    openSgc03_1(context, setup);
    // Return presses CONTINUAR, the title window's default, which fails on the missing state file.
    QTest::keyClick(window("SGC03_1"), Qt::Key_Return);  // "&CONTINUAR" on a missing file
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No se puede continuar la simulación anterior"))) << lastMessage().toStdString();

    Sgc03_3* results = playQuarters(2);
    ASSERT_NE(results, nullptr);
    // Command5, the team switch, is hidden in a one-player game.
    EXPECT_FALSE(control<QPushButton>("SGC03_3", "Command5")->isVisibleTo(results));  // no class
    results->imprimir();
    auto* periods = control<QListWidget>("SGC03_3", "List1");
    periods->setCurrentRow(0);
    // Return on the list acts as Conforme and opens the report of period 1.
    QTest::keyClick(periods, Qt::Key_Return);
    auto* impres = qobject_cast<shell::Impres*>(window("Impres"));
    ASSERT_NE(impres, nullptr);
    EXPECT_EQ(impres->report().toStdString(),
              informeConExplicacion(results->state(), 1, core::NumberSeparators::spanish()));
    EXPECT_FALSE(control<QWidget>("SGC03_3", "Frame4")->isVisibleTo(results));
    // The 70 lines of figures fill the first A4 page, closing rule included; the explanation
    // follows on the second.
    impres->sendToPrinter();
    EXPECT_EQ(services.printed.size(), 2u);

    results->imprimir();
    // Command6 replaces the report in the same Impres window with the classification of period 2,
    // the last one played.
    click("SGC03_3", "Command6");  // "Clasificación" of the last period
    EXPECT_EQ(impres->report().toStdString(), clasificacionTexto(results->state(), 2, core::NumberSeparators::spanish()));

    const fs::path csv = folder / "aula";
    // The queued answer feeds the save dialog of the recording services, and the file is written
    // with .csv appended to the answered name.
    services.fileAnswers.push_back(QString::fromStdString(csv.string()));
    results->imprimir();
    click("SGC03_3", "Command7");  // "Guardar CSV"
    EXPECT_EQ(fileText(folder / "aula.csv"), core::toCsv(tablaTrimestres(results->state())));
}


TEST_F(SimulatorWindows, EveryTourShotOpensItsWindow) {
    // With VENDORA_TOUR_DIR set the shots are also saved there, at the scale VENDORA_SCALE gives.
    const QString directory = qEnvironmentVariable("VENDORA_TOUR_DIR");
    // The scale is saved here and restored after the loop, since initialise can change it when
    // shots are saved.
    const double scale = ui::Twips::scale();
    if (!directory.isEmpty()) ui::Twips::initialise(nullptr);
    for (const ui::TourShot& shot : simulatorTourShots()) {
        QPointer<QWidget> shown = shot.setUp(context);
        ASSERT_FALSE(shown.isNull()) << shot.fileName.toStdString();
        QApplication::processEvents();
        EXPECT_TRUE(services.messages.empty()) << shot.fileName.toStdString() << ": " << lastMessage().toStdString();
        if (!directory.isEmpty()) EXPECT_TRUE(shown->grab().save(directory + QLatin1Char('/') + shot.fileName));
        // Every visible top-level window is closed after each shot, so the next shot starts with
        // none open.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->isWindow()) top->close();
        settle();
    }
    ui::Twips::setScale(scale);
}

TEST_F(SimulatorWindows, ExplanationOfTheQuarterInTheResultsWindow) {
    Sgc03_3* results = playQuarters(2);
    ASSERT_NE(results, nullptr);
    // The Explicacion button is shown because a one-player game always has explanations.
    auto* button = control<QPushButton>("SGC03_3", "Explicacion");
    ASSERT_TRUE(button->isVisibleTo(results));
    button->click();
    ui::ExplanationWindow& explanation = results->explanationWindow();
    ASSERT_TRUE(explanation.isOpen());
    // Every paragraph of the explanation for Mi empresa's quarter 2 must appear in the window's
    // text.
    for (const std::string& paragraph :
         explicarTrimestre(results->state(), kMiEmpresa, 2, core::NumberSeparators::spanish()))
        EXPECT_TRUE(explanation.text().contains(QString::fromStdString(paragraph))) << paragraph;
    EXPECT_TRUE(explanation.text().startsWith(QStringLiteral("Año 1, trimestre 2. Mi empresa tuvo una participación")));
}

TEST_F(SimulatorWindows, TheTeacherPlaysAClassGameWithoutExplanations) {
    openSgc03_1(context, setup);
    auto* explanations = control<QCheckBox>("SGC03_1", "Check1");
    EXPECT_FALSE(explanations->isEnabled());  // a stored game keeps its choice
    control<QRadioButton>("SGC03_1", "Option1(0)")->click();
    EXPECT_FALSE(explanations->isEnabled());  // one student: always explained
    // Two teams make the explanations check box available.
    control<QSpinBox>("SGC03_1", "UpDown1")->setValue(2);
    ASSERT_TRUE(explanations->isEnabled());
    explanations->setChecked(false);
    click("SGC03_1", "Command1(0)");
    // Both teams type the same decisions, and the second CONTINUAR simulates the quarter.
    for (int team = 1; team <= 2; ++team) {
        typeQuarter({"215", "250", "1120", "880", 1, 0, "33000", false});
        click("SGC03_2", "Command1(0)");
    }
    auto* results = qobject_cast<Sgc03_3*>(window("SGC03_3"));
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->state().explicaciones);
    EXPECT_FALSE(control<QPushButton>("SGC03_3", "Explicacion")->isVisibleTo(results));
    // Without explanations, the results window holds no explanation text and hides its button.
    EXPECT_TRUE(results->explanation().empty());
    // The stored game keeps the choice.
    const core::ReadResult<EstadoSimulacion> stored = loadState(setup->stateFile);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->explicaciones);
}

}  // namespace
}  // namespace vendora::simulator
