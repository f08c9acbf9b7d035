#include "quiz/Scoring.h"

namespace vendora::quiz {

Grade gradeFor(int rightAnswers) {
    if (rightAnswers <= 4) return {"S U S P E N S O", "funebre.mid", true};
    if (rightAnswers <= 6) return {"A P R O B A D O", "RK.WAV", false};
    if (rightAnswers <= 8) return {"N O T A B L E", "POMPAS.WAV", false};
    return {"S O B R E S A L I E N T E", "ALEGRIA.WAV", false};
}

std::string scoreLine(int rightAnswers) {
    return "LA CALIFICACIÓN OBTENIDA HA SIDO DE " + std::to_string(rightAnswers) + " PUNTOS";
}

}  // namespace vendora::quiz

namespace vendora::quiz {

int repeatPoints(int rightAnswers, int questions) {
    if (questions <= 0) return 0;
    // 10 · right / n rounded halves up, in integers: (20 · right + n) / (2 · n).
    return (20 * rightAnswers + questions) / (2 * questions);
}

std::string repeatScoreLine(int rightAnswers, int questions) {
    return "EN EL REPASO HA OBTENIDO " + std::to_string(repeatPoints(rightAnswers, questions)) +
           " PUNTOS (" + std::to_string(rightAnswers) + " DE " + std::to_string(questions) + ")";
}

}  // namespace vendora::quiz
