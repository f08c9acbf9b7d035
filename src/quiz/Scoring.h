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

// "LA CALIFICACIÓN OBTENIDA HA SIDO DE 7 PUNTOS".
std::string scoreLine(int rightAnswers);

// A repeat of the questions answered wrong is a round of its own, marked out of ten like the
// chapter: each of its n questions is worth 10 / n points, and the points are rounded to the
// nearest whole point, halves up (2 right of 3 is 6.67, so 7 points, "N O T A B L E"). The grade
// of the chapter's first round is not changed by it.
int repeatPoints(int rightAnswers, int questions);
// "EN EL REPASO HA OBTENIDO 7 PUNTOS (2 DE 3)".
std::string repeatScoreLine(int rightAnswers, int questions);

}  // namespace vendora::quiz
