// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grade of a finished test: one point per right answer, the grade text and its sound.

#include <string>

namespace vendora::quiz {

struct Grade {
    std::string text;       // "N O T A B L E"
    std::string soundFile;  // bare name of the installed sound
    bool midi = false;      // played by the MIDI sequencer rather than as wave audio
};

// 0 to 4 right: "S U S P E N S O"; 5 or 6: "A P R O B A D O"; 7 or 8: "N O T A B L E";
// 9 or 10: "S O B R E S A L I E N T E".
Grade gradeFor(int rightAnswers);
// The same bands for the mark out of ten of `rightAnswers` of `questions`, taken from the mark
// itself as Spanish grading does: below 5, 5 to below 7, 7 to below 9, 9 or more.
Grade gradeForMark(int rightAnswers, int questions);

// "LA CALIFICACIÓN OBTENIDA HA SIDO DE 7 PUNTOS".
std::string scoreLine(int rightAnswers);

// A repeat of the questions answered wrong is a round of its own, marked out of ten like the
// chapter: each of its n questions is worth 10 / n points. The mark is shown with one decimal,
// halves up ("6,7" for 2 of 3), and graded by gradeForMark, so 2 of 3 is "A P R O B A D O"
// whatever the rounding shows. The grade of the chapter's first round is not changed by it.
std::string repeatMarkText(int rightAnswers, int questions);
// "EN EL REPASO HA OBTENIDO 6,7 PUNTOS (2 DE 3)".
std::string repeatScoreLine(int rightAnswers, int questions);

}  // namespace vendora::quiz
