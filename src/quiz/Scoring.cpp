// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Scoring.h"

namespace vendora::quiz {

Grade gradeFor(int rightAnswers) {
    return gradeForMark(rightAnswers, 10);
}

Grade gradeForMark(int rightAnswers, int questions) {
    // The mark is 10 · right / questions; each band's edge is compared in whole numbers, so that
    // no rounding moves a mark across it.
    const long mark10 = 10L * rightAnswers;  // the mark times `questions`
    const auto below = [&](long edge) { return questions <= 0 || mark10 < edge * questions; };
    if (below(5)) return {"S U S P E N S O", "funebre.mid", true};
    if (below(7)) return {"A P R O B A D O", "RK.WAV", false};
    if (below(9)) return {"N O T A B L E", "POMPAS.WAV", false};
    return {"S O B R E S A L I E N T E", "ALEGRIA.WAV", false};
}

std::string scoreLine(int rightAnswers) {
    return "LA CALIFICACIÓN OBTENIDA HA SIDO DE " + std::to_string(rightAnswers) + " PUNTOS";
}

std::string repeatMarkText(int rightAnswers, int questions) {
    if (questions <= 0) return "0,0";
    // Tenths of 10 · right / n, halves up, in integers: (200 · right + n) / (2 · n).
    const long tenths = (200L * rightAnswers + questions) / (2L * questions);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string repeatScoreLine(int rightAnswers, int questions) {
    return "EN EL REPASO HA OBTENIDO " + repeatMarkText(rightAnswers, questions) + " PUNTOS (" +
           std::to_string(rightAnswers) + " DE " + std::to_string(questions) + ")";
}

}  // namespace vendora::quiz
