// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Explanation.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabula.h"
#include "shell/Impres.h"
#include "support/WindowTest.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"
#include "ui/Spinner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>

namespace vendora::crosstab {
namespace {

// The explanation as its window's text shows it: one paragraph a line.
std::string shownText(const core::Explanation& explanation) {
    // Paragraphs are joined by single newlines, with none before the first or after the last.
    std::string text;
    for (const std::string& paragraph : explanation) text += (text.empty() ? "" : "\n") + paragraph;
    return text;
}

// Sex (2 answers) and education (3 answers) of four people; the third left education blank.
const char* const kSurvey =
    " 2             4 \r\n\"Sexo\"\r\n\"Estudios\"\r\n 2 \r\n 3 \r\n"
    "\"Hombre\"\r\n\"Mujer\"\r\n\"Primarios\"\r\n\"Medios\"\r\n\"Superiores\"\r\n"
    "12\r\n23\r\n1 \r\n22\r\n";

// The fixture opens the module, looks its window up by the name "TABULA" and shows it active, so
// every test starts on a fresh window with focus.
class TabulaWindow : public test::WindowTest {
protected:
    void SetUp() override {
        openTabula(context);
        window = openedWindow<Tabula>(QStringLiteral("TABULA"));
        ASSERT_NE(window, nullptr);
        showActive();
    }
    void TearDown() override {
        // A window with unsaved changes asks before it closes: let it go.
        services.questionAnswers.assign(4, true);
        // Every top-level window is closed before the base teardown, so nothing opened by one test
        // is left for the next.
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
        WindowTest::TearDown();
    }

    ui::Grid* data() const { return find<ui::Grid>(QStringLiteral("vsFlexGrid1")); }
    ui::Spinner* spinner() const { return find<ui::Spinner>(QStringLiteral("UpDown1")); }
    // Writes the text in binary mode so CR LF reaches the file unchanged, and returns the path
    // inside the temporary directory.
    QString file(const QString& name, const char* text) const {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }
    // Keys go one at a time to whatever has focus at that moment, so a key that moves focus sends
    // the following ones to the new widget.
    void type(const QString& keys) const {
        for (QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
    void enter() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    QTemporaryDir dir;
    // The guarded pointer turns null if the window is destroyed, which lets the leaving test see
    // whether it still exists.
    QPointer<Tabula> window;
};

TEST_F(TabulaWindow, DesignPageKeepsTextsOfHiddenAnswersAndTurnsDoubleQuotes) {
    // The bar's value is the number of variables; 2 makes two questions exist.
    find<QScrollBar>(QStringLiteral("HScroll1"))->setValue(2);
    auto* question = find<QLineEdit>(QStringLiteral("Text1"));
    question->setFocus();
    QTest::keyClicks(question, QStringLiteral("Marca \"A\""));
    // Typing reaches the model at once, with the double quote already turned into an apostrophe.
    EXPECT_EQ(window->variable(1).texto, "Marca 'A'");
    // Enter moves on to the next field.
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), question);

    // Two clicks raise the answer count from 2 to 4, which shows the fourth answer field, index 3.
    click(QStringLiteral("Command9"));  // ">"
    click(QStringLiteral("Command9"));
    auto* fourth = find<QLineEdit>(QStringLiteral("Text2(3)"));
    ASSERT_TRUE(fourth->isVisible());
    QTest::keyClicks(fourth, QStringLiteral("Cuarta"));
    // Lowering the count to 3 hides the fourth field, yet its text stays in the model.
    click(QStringLiteral("Command8"));  // "<"
    EXPECT_FALSE(fourth->isVisible());
    EXPECT_EQ(window->variable(1).respuestas, 3);
    EXPECT_EQ(window->variable(1).etiquetas[3], "Cuarta");

    // Moving to question 2 of 2 disables the next button and shows that question's still empty
    // text.
    click(QStringLiteral("Command7"));  // "Siguiente >"
    EXPECT_EQ(window->question(), 2);
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Command7"))->isEnabled());
    EXPECT_TRUE(question->text().isEmpty());
    click(QStringLiteral("Command6"));  // "< Anterior"
    EXPECT_EQ(question->text(), QStringLiteral("Marca 'A'"));
    // The fourth answer's text was kept but is not saved while the count is 3.
    EXPECT_EQ(window->database().variables[0].respuestas, 3);
}

// In kSurvey, cell (1, 2) is case 1's education, code 2. Focus on the grid with a current cell
// puts it straight into editing.
TEST_F(TabulaWindow, CodeCellsTakeOneDigitWithinTheAnswersAndEnterRunsAlongTheCases) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    window->selectTab(1);
    data()->setFocus();
    data()->setCurrent(1, 2);
    ASSERT_TRUE(data()->isEditing());
    // The code read from the file is selected; "0" and a letter leave it.
    type(QStringLiteral("0a"));
    // Refused keys leave the selected code in place and raise no message.
    EXPECT_EQ(data()->text(1, 2), QStringLiteral("2"));
    EXPECT_TRUE(messages().isEmpty());
    // 5 exceeds the variable's 3 answers, so it is warned of but still entered.
    type(QStringLiteral("5"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("5 es superior a 3,  máximo de categorias de la variable.")});
    enter();
    EXPECT_EQ(data()->text(1, 2), QStringLiteral("5"));
    // Past the last variable: the first variable of the next case.
    EXPECT_EQ(data()->row(), 2);
    EXPECT_EQ(data()->col(), 1);
    // Enter in the last code of the last case leaves it current.
    data()->setCurrent(4, 2);
    type(QStringLiteral("1"));
    enter();
    EXPECT_EQ(data()->text(4, 2), QStringLiteral("1"));
    EXPECT_EQ(data()->row(), 4);
    EXPECT_EQ(data()->col(), 2);
}

// kSurvey has 4 cases. One step down gives 3, shown in the label, and row 4 is blanked, case
// number included. Raising the count back numbers row 4 again, but its codes stay empty because
// lowering emptied them.
TEST_F(TabulaWindow, LoweringTheCaseCountEmptiesTheLastCase) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    spinner()->stepBy(-1);
    EXPECT_EQ(window->cases(), 3);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Text6"))->text(), QStringLiteral("3"));
    EXPECT_EQ(data()->text(4, 0), QStringLiteral(""));
    EXPECT_EQ(data()->text(4, 1), QStringLiteral(""));
    spinner()->stepBy(1);
    EXPECT_EQ(data()->text(4, 0), QStringLiteral("4"));
    EXPECT_EQ(data()->text(4, 2), QStringLiteral(""));
}

// Three Tabulate clicks, each refused: with no file open, then with a file but no row variable
// chosen, then with only the row chosen. The messages are checked in that order.
TEST_F(TabulaWindow, TabulationRefusesInOrderThenShowsTransposesAndPrints) {
    window->selectTab(2);
    click(QStringLiteral("Command10"));
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    window->selectTab(2);
    click(QStringLiteral("Command10"));
    // List1 chooses the row variable and List2 the column variable; entry 0 is Sexo and entry 1 is
    // Estudios.
    find<QListWidget>(QStringLiteral("List1"))->setCurrentRow(0);
    click(QStringLiteral("Command10"));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("No hay variables definidas"),
                                       QStringLiteral("Tiene que seleccionar una variable fila"),
                                       QStringLiteral("Tiene que seleccionar una variable columna")}));

    find<QListWidget>(QStringLiteral("List2"))->setCurrentRow(1);
    click(QStringLiteral("Command10"));
    ASSERT_TRUE(window->tableShown());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command10"))->text(), QStringLiteral("Nueva tabulación"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("Variable fila: Sexo"));
    // For row category a and column category b, both counted from 0, the count sits at row 3 + a
    // and column 3 + 2b. The total count is in column 1 of the total row.
    auto* result = find<ui::Grid>(QStringLiteral("Grid2"));
    // Men: one with medium studies; women: one medium, one higher. The third case is left out.
    EXPECT_EQ(result->text(3, 5), QStringLiteral("1"));
    EXPECT_EQ(result->text(4, 7), QStringLiteral("1"));
    EXPECT_EQ(result->text(5, 1), QStringLiteral("3"));

    // Swapping puts Estudios on the rows: 3 categories plus 3 heading rows and a total row make 7.
    // Row 4 is Medios, and columns 4 and 6 hold the Hombre and Mujer column percentages.
    click(QStringLiteral("Command11"));  // "&Cambiar fila/columna"
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("Variable fila: Estudios"));
    EXPECT_EQ(result->rows(), 7);
    // Medium studies: the one man who answered, and one of the two women.
    EXPECT_EQ(result->text(4, 4), QStringLiteral("100.0"));
    EXPECT_EQ(result->text(4, 6), QStringLiteral("50.0"));

    click(QStringLiteral("Command12"));  // "&Imprimir tabla"
    auto* impres = static_cast<shell::Impres*>(context.windows.find(QStringLiteral("Impres")));
    ASSERT_NE(impres, nullptr);
    // The table on screen is now Estudios by Sexo, hence variables 2 and 1.
    const Tabulacion shown = tabular(window->database(), 2, 1, core::NumberSeparators::c());
    std::string expected = informeTabulacion(shown) + "\r\nExplicación:\r\n";
    for (const std::string& line : core::wrapWords(explicarTabulacion(shown, core::NumberSeparators::c()).front(), 80))
        expected += line + "\r\n";
    // The printed report begins with the table's report, then "Explicación:", then the first
    // explanation paragraph wrapped at 80 columns. Every line ends in CR LF, and only this prefix
    // of the report is compared.
    EXPECT_EQ(impres->report().toStdString().substr(0, expected.size()), expected);

    // The explanation of the table on screen, and of the next one when it changes.
    click(QStringLiteral("Explicacion"));
    auto* explanation = window->findChild<QTextBrowser*>(QStringLiteral("ExplicacionTexto"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->toPlainText().toStdString(),
              shownText(explicarTabulacion(shown, core::NumberSeparators::c())));
    click(QStringLiteral("Command11"));
    EXPECT_EQ(explanation->toPlainText().toStdString(),
              shownText(explicarTabulacion(tabular(window->database(), 1, 2, core::NumberSeparators::c()),
                                           core::NumberSeparators::c())));
    click(QStringLiteral("Command11"));  // back to education by sex

    // After three swaps the row variable is Estudios, and the row list keeps it selected (entry 1)
    // for the next tabulation.
    click(QStringLiteral("Command10"));  // "Nueva tabulación"
    EXPECT_FALSE(window->tableShown());
    EXPECT_EQ(find<QListWidget>(QStringLiteral("List1"))->currentRow(), 1);
}

TEST_F(TabulaWindow, SavesAndReopensTheWholeDatabase) {
    const QString original = file(QStringLiteral("e.tab"), kSurvey);
    ASSERT_TRUE(window->openFile(original));
    // Typed without its suffix: the survey's ".tab" is added.
    const QString copy = dir.filePath(QStringLiteral("copia.tab"));
    // The save dialog's answer is queued without a suffix; the message names the path with ".tab"
    // added. The saved bytes equal kSurvey exactly.
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("copia")));
    click(QStringLiteral("Command3"));  // "&Guardar"
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Fichero guardado como: ") + copy});
    std::ifstream saved(copy.toStdString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, kSurvey);

    // Nueva empties both counts; Abrir then reads the copy and returns to question 1. Case 3, "1
    // ", shows 1 and a blank.
    click(QStringLiteral("Command1"));  // "&Nueva"
    EXPECT_EQ(window->variables(), 0);
    EXPECT_EQ(window->cases(), 0);
    services.fileAnswers.push_back(copy);
    click(QStringLiteral("Command2"));  // "&Abrir"
    EXPECT_EQ(window->variables(), 2);
    EXPECT_EQ(window->cases(), 4);
    EXPECT_EQ(window->question(), 1);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("Sexo"));
    EXPECT_EQ(data()->text(3, 1), QStringLiteral("1"));
    EXPECT_EQ(data()->text(3, 2), QStringLiteral(""));
}

TEST_F(TabulaWindow, AMalformedFileIsRefusedAndTheDatabaseKept) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    const QString bad =
        file(QStringLiteral("corto.tab"), " 2  3 \r\n\"A\"\r\n\"B\"\r\n 2 \r\n 2 \r\n\"a\"\r\n\"b\"\r\n");
    services.fileAnswers.push_back(bad);
    click(QStringLiteral("Command2"));
    // The one wording of a refused file, as every exercise gives it.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("No se puede leer el fichero «") + bad +
                                      QStringLiteral("», línea 8: falta el texto de la respuesta 1 de la "
                                                     "variable 2 (el fichero termina antes)")});
    // The refused file leaves the database that was open untouched.
    EXPECT_EQ(window->variables(), 2);
    EXPECT_EQ(window->cases(), 4);
    EXPECT_EQ(window->variable(1).texto, "Sexo");
}

TEST_F(TabulaWindow, DroppedVariablesKeepTheirTextsAndHeadersFollowTheDesign) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    auto* count = find<QScrollBar>(QStringLiteral("HScroll1"));
    // With one variable the database holds only the first code of each case, so case 2's "23"
    // becomes "2". Raising the count back brings "Estudios" back.
    count->setValue(1);
    EXPECT_EQ(window->database().variables.size(), 1u);
    EXPECT_EQ(window->database().casos[1], "2");
    count->setValue(2);
    EXPECT_EQ(window->variable(2).texto, "Estudios");

    // The keys are added after "Sexo". The grid header of column 1 shows the variable number, a
    // carriage return and the question text; column 3, beyond the 2 variables, is empty.
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("Text1")), QStringLiteral(" (P1)"));
    window->selectTab(1);
    EXPECT_EQ(data()->text(0, 1), QStringLiteral("1\rSexo (P1)"));
    EXPECT_EQ(data()->text(0, 3), QStringLiteral(""));
}

TEST_F(TabulaWindow, HelpOpensItsWindowAndSalirAndTheFrameRestoreTheMenu) {
    // The help window is opened under the name "AYU_TAB".
    click(QStringLiteral("Command4"));  // "A&yuda"
    QWidget* help = context.windows.find(QStringLiteral("AYU_TAB"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("AYUDA DEL MÓDULO: TABULACIÓN CRUZADA DE DATOS"));

    // Each way out records one value in restored: first Salir, then closing the reopened window
    // from its frame.
    click(QStringLiteral("Command5"));
    EXPECT_EQ(restored, std::vector<bool>{false});
    openTabula(context);
    auto* again = context.windows.find(QStringLiteral("TABULA"));
    ASSERT_NE(again, nullptr);
    again->close();
    EXPECT_EQ(restored, (std::vector<bool>{false, false}));
}

TEST_F(TabulaWindow, LeavingWithUnsavedChangesAsksFirst) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    // One typed character marks the model modified.
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("Text1")), QStringLiteral("!"));
    EXPECT_TRUE(window->model().modificada());

    services.questionAnswers.push_back(false);
    // Salir asks first with No as the default; answering No keeps the window open and records
    // nothing in restored.
    click(QStringLiteral("Command5"));  // "&Salir", answered No
    ASSERT_EQ(services.questionDefaults.size(), 1u);
    EXPECT_EQ(services.questionDefaults[0], ui::Services::Answer::No);
    EXPECT_TRUE(restored.empty());
    ASSERT_FALSE(window.isNull());

    // Saved, nothing is lost: Esc closes at once.
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("guardada.tab")));
    // Saving clears the modified flag, so Esc closes without a second question: still one question
    // asked, and one value in restored.
    click(QStringLiteral("Command3"));
    EXPECT_FALSE(window->model().modificada());
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_EQ(services.questionDefaults.size(), 1u);
    EXPECT_EQ(restored, std::vector<bool>{false});
}

TEST_F(TabulaWindow, EveryInputOfTheDesignPageIsInTheTabOrder) {
    auto* bar = find<QScrollBar>(QStringLiteral("HScroll1"));
    EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
    // From the bar, Tab goes on to the question's text, as the keyboard-only student needs.
    bar->setFocus(Qt::TabFocusReason);
    // Right on the bar raises the variable count from 0 to 1.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(window->variables(), 1);
    QTest::keyClick(bar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(QStringLiteral("Text1")));
    for (const QString& name : {QStringLiteral("Text1"), QStringLiteral("Text2(0)"), QStringLiteral("Command7"),
                                QStringLiteral("Command8"), QStringLiteral("Command9")})
        EXPECT_TRUE(find<QWidget>(name)->focusPolicy() & Qt::TabFocus) << name.toStdString();
}

TEST_F(TabulaWindow, TheTableComesWithItsTestPercentagesResidualsAndWaysOut) {
    ASSERT_TRUE(window->openFile(file(QStringLiteral("e.tab"), kSurvey)));
    window->selectTab(2);
    // Tabulates Sexo by Estudios directly, without the lists or the button.
    window->tabulate(1, 2);
    ASSERT_TRUE(window->table());
    const Tabulacion& table = *window->table();
    // Label15 shows the first line of the test's text.
    auto* testLine = find<QLabel>(QStringLiteral("Label15"));
    EXPECT_TRUE(testLine->isVisible());
    EXPECT_EQ(testLine->text().toStdString(), table.textoPrueba.front());
    // Three counted cases in a 2 × 2 of kept cells: small expected counts are warned of, and the
    // empty column "Primarios" is left out.
    auto* notes = find<QLabel>(QStringLiteral("Label16"));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(notes->text().contains(QStringLiteral("Se excluyen de la prueba 1 columna sin casos.")));
    EXPECT_TRUE(notes->text().contains(QStringLiteral("Atención")));
    // The notes stand outside the pages: only the tabulation page shows them.
    window->selectTab(0);
    EXPECT_FALSE(notes->isVisible());
    window->selectTab(2);
    EXPECT_TRUE(notes->isVisible());

    auto* result = find<ui::Grid>(QStringLiteral("Grid2"));
    auto* choice = find<QComboBox>(QStringLiteral("Combo1"));
    // Combo index 1 selects row percentages and index 3 expected counts and residuals; cell (3, 5)
    // then shows the expected count of Hombre by Medios.
    choice->setCurrentIndex(1);  // row percentages: the women's medium studies are half of them
    EXPECT_EQ(result->text(4, 6), QStringLiteral("50.0"));
    EXPECT_EQ(window->table()->porcentajes, Porcentajes::Fila);
    choice->setCurrentIndex(3);  // expected counts and residuals
    EXPECT_EQ(result->text(2, 3), QStringLiteral("Esperada"));
    EXPECT_EQ(result->text(3, 5).toStdString(), window->table()->textoEsperadas[0][1]);

    // The clipboard gets the results table in its residuals version, as tab-separated text. The
    // CSV file gets the same table as CSV.
    click(QStringLiteral("Command13"));  // "Copiar tabla"
    EXPECT_EQ(services.clipboardText.toStdString(), core::toTabSeparated(tablaResultados(*window->table(), true)));
    const QString csv = dir.filePath(QStringLiteral("tabla.csv"));
    services.fileAnswers.push_back(csv);
    click(QStringLiteral("Command14"));  // "Guardar CSV"
    std::ifstream saved(csv.toStdString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, core::toCsv(tablaResultados(*window->table(), true)));

    // The report is the table's with its test's lines.
    click(QStringLiteral("Command12"));
    auto* impres = static_cast<shell::Impres*>(context.windows.find(QStringLiteral("Impres")));
    ASSERT_NE(impres, nullptr);
    EXPECT_TRUE(impres->report().contains(QString::fromStdString(table.textoPrueba.front())));
}

}  // namespace
}  // namespace vendora::crosstab
