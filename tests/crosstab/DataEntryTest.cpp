// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/DataEntry.h"
#include "crosstab/Database.h"

#include <gtest/gtest.h>

namespace vendora::crosstab {
namespace {

// Each row feeds filtrarTeclaCodigo one key press, the variable's answer count and the cell's
// current text. It then checks three results: the key let through (0 means the key is dropped),
// the message shown, and whether the cursor is asked to move to the next cell.
TEST(DataEntryTest, KeysTypedIntoACodeCell) {
    // Fields in order: a label printed on failure, the key code typed, the variable's answer
    // count, the text already in the cell, the key expected back, the expected message, and
    // whether the cell should be left.
    struct Case {
        const char* name;
        int key;
        int answers;
        const char* cell;
        int entered;
        const char* message;
        bool moves;
    } cases[] = {
        {"a code within the answers", '2', 3, "", '2', "", false},
        {"zero is refused", '0', 3, "", 0, "", false},
        {"a letter is refused", 'a', 3, "", 0, "", false},
        {"above the answers: warned and entered", '5', 3, "", '5',
         "5 es superior a 3,  máximo de categorias de la variable.", false},
        {"a cell of two characters takes no more", '1', 3, "12", 0,
         "Sólo se pueden entrar códigos de un dígito (De 1 a 9)", false},
        {"Enter moves on", 13, 3, "2", 0, "", true},
        {"Backspace passes", 8, 3, "2", 8, "", false},
    };
    // Traced rows: '5' against 3 answers still comes back as '5' but with a warning naming both
    // numbers. A cell already holding "12" refuses another digit. Enter (13) returns no key and
    // sets the move flag. Backspace (8) passes unchanged so a code can still be erased.
    for (const Case& c : cases) {
        const TeclaCodigo result = filtrarTeclaCodigo(c.key, c.answers, c.cell);
        EXPECT_EQ(result.key, c.entered) << c.name;
        EXPECT_EQ(result.mensaje, c.message) << c.name;
        EXPECT_EQ(result.siguienteCelda, c.moves) << c.name;
    }
    // When editing ends, a cell left with more than one character is cleared, while a one-digit
    // code stays.
    EXPECT_EQ(celdaTrasEdicion("12"), "");
    EXPECT_EQ(celdaTrasEdicion("7"), "7");
}

// Cells are {case, column}. With 8 columns and 10 cases, Enter in column 2 goes to column 3. Enter
// in column 8 wraps to column 1 of case 5. In the last cell of case 10 there is nowhere to go, so
// the result is nullopt.
TEST(DataEntryTest, EnterGoesAlongTheCaseThenToTheNextCase) {
    EXPECT_EQ(celdaSiguiente({4, 2}, 8, 10), (Celda{4, 3}));
    EXPECT_EQ(celdaSiguiente({4, 8}, 8, 10), (Celda{5, 1}));
    EXPECT_EQ(celdaSiguiente({10, 8}, 8, 10), std::nullopt);
}

TEST(DataEntryTest, QuestionNavigationAndAnswerCounts) {
    // The next question stops at the question count; with no questions (count 0) it stays at 1.
    // The previous question never goes below 1.
    EXPECT_EQ(preguntaSiguiente(2, 3), 3);
    EXPECT_EQ(preguntaSiguiente(3, 3), 3);
    EXPECT_EQ(preguntaSiguiente(1, 0), 1);
    EXPECT_EQ(preguntaAnterior(1), 1);
    EXPECT_EQ(preguntaAnterior(3), 2);
    // Previous is enabled everywhere but the first question and next everywhere but the last, so
    // question 3 of 3 can only go back and question 1 of 1 is shown with next enabled.
    const EstadoPregunta last = estadoPregunta(3, 3);
    EXPECT_TRUE(last.anteriorActivo);
    EXPECT_FALSE(last.siguienteActivo);
    const EstadoPregunta first = estadoPregunta(1, 1);
    EXPECT_FALSE(first.anteriorActivo);
    EXPECT_TRUE(first.siguienteActivo);
    // The answer count steps by one and is clamped to 2..9, the same range the file reader
    // accepts.
    EXPECT_EQ(masRespuestas(8), 9);
    EXPECT_EQ(masRespuestas(9), 9);
    EXPECT_EQ(menosRespuestas(3), 2);
    EXPECT_EQ(menosRespuestas(2), 2);
}

}  // namespace
}  // namespace vendora::crosstab

namespace vendora::crosstab {
namespace {

// The database the window edits: what lies beyond V and N, and whether anything changed.
TEST(BaseEditableTest, KeepsWhatLiesBeyondVAndEmptiesDroppedCases) {
    // A fresh model reports no change; each setter below that alters a value marks it modified.
    BaseEditable base;
    EXPECT_FALSE(base.modificada());
    base.fijarNumeroVariables(3);
    base.fijarTexto(3, "Compra");
    base.fijarNumeroCasos(2);
    base.fijarCodigo(1, 1, "2");
    // Traced with V = 3: case 1 gets "2", nothing for variable 2, and the first non-blank of " 4",
    // giving "2 4". Case 2's "x" is no code, so all three positions stay blank.
    base.fijarCodigo(1, 3, " 4");  // the first character after the blanks
    base.fijarCodigo(2, 2, "x");   // no code: unanswered
    EXPECT_TRUE(base.modificada());
    EXPECT_EQ(base.baseDatos().casos, (std::vector<std::string>{"2 4", "   "}));

    // Lowering V hides variable 3 from the file and the tables but keeps it for when V rises.
    base.fijarNumeroVariables(2);
    // Each case string is cut to V characters, but the code of variable 3 is kept inside the model
    // and returns when V is raised again.
    EXPECT_EQ(base.baseDatos().casos[0], "2 ");
    base.fijarNumeroVariables(3);
    EXPECT_EQ(base.baseDatos().casos[0], "2 4");
    EXPECT_EQ(base.variable(3).texto, "Compra");

    // Lowering N empties the dropped case: raised again, it comes back empty.
    base.fijarNumeroCasos(0);
    base.fijarNumeroCasos(1);
    EXPECT_EQ(base.codigo(1, 1), ' ');

    // Loading resets the modified flag, so writing the same text afterwards leaves the flag clear.
    base.cargar(base.baseDatos());
    EXPECT_FALSE(base.modificada());
    base.fijarTexto(3, "Compra");  // the same text: nothing changed
    EXPECT_FALSE(base.modificada());
    // Emptying resets both counts and also the texts kept beyond V.
    base.vaciar();
    EXPECT_EQ(base.numeroVariables(), 0);
    EXPECT_EQ(base.numeroCasos(), 0);
    EXPECT_EQ(base.variable(3).texto, "");
}

}  // namespace
}  // namespace vendora::crosstab
