// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionSource.h"

#include "core/Cp1252.h"
#include "quiz/QuestionExplanations.h"

#include <string_view>

namespace vendora::quiz {

namespace {

// Trims spaces, tabs and the CR that a CRLF source leaves after getline.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first character of a UTF-8 text that code page 1252 cannot hold, or "" when all fit.
std::string firstUnencodable(std::string_view utf8) {
    // Walks one UTF-8 character at a time, so the offending character can be quoted in the
    // message.
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t length = core::utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
        // Clamps a sequence truncated at the end of the text, so it is tested as it stands and not
        // read past the end.
        length = std::min(length, utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        if (!core::utf8ToCp1252(character)) return std::string(character);
        i += length;
    }
    return {};
}

// Expected field of a question: 0 the question, 1 to 4 the answers, 5 the right answer.
constexpr int kRightField = 5;

// `question` is the number named in the message; the caller passes the next question's number when
// a «P:» was expected.
std::string missingFieldMessage(int field, int question) {
    if (field == 0) return "se esperaba una pregunta («P:»)";
    if (field == kRightField) return "falta la respuesta correcta («R:») de la pregunta " + std::to_string(question);
    return "falta la respuesta " + std::to_string(field) + " («" + std::to_string(field) + ":») de la pregunta " +
           std::to_string(question);
}

}  // namespace

// A state machine over the lines: `field` steps 0 (P), 1 to 4 (answers), 5 (R), then back to 0.
// The first fault ends parsing with its line number.
SourceParse parseQuestionSource(std::istream& in) {
    SourceParse result;
    int question = 0;  // questions started so far
    int field = 0;     // the field expected next
    bool explainable = false;  // the last line was a question's «R:», which an «E:» may follow
    int lineNumber = 0;
    std::string raw;
    const auto fail = [&](int line, std::string message) {
        result.error = SourceError{line, std::move(message)};
        return result;
    };

    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string_view line = trim(raw);
        // Comment lines are skipped anywhere, even inside a question, without ending it or
        // clearing `explainable`.
        if (!line.empty() && line.front() == '#') continue;
        if (line.empty()) {
            // A blank line in the middle of a question is an error naming the field still
            // expected.
            if (field != 0) return fail(lineNumber, missingFieldMessage(field, question));
            // A blank line clears `explainable`, so an «E:» must follow its «R:» with at most
            // comment lines between.
            explainable = false;
            continue;
        }
        const auto colon = line.find(':');
        // The tag is trimmed, so "P :" is accepted. A line with no colon gets an empty tag and
        // falls to "línea no reconocida".
        const std::string_view tag = colon == std::string_view::npos ? std::string_view() : trim(line.substr(0, colon));
        if (tag == "E" || tag == "e") {
            if (!explainable)
                return fail(lineNumber, "la explicación («E:») debe seguir a la respuesta correcta («R:»)");
            explainable = false;
            const std::string_view text = trim(line.substr(colon + 1));
            if (text.empty())
                return fail(lineNumber,
                            "la explicación de la pregunta " + std::to_string(question) + " no tiene texto");
            if (const std::string bad = firstUnencodable(text); !bad.empty())
                return fail(lineNumber, "el carácter «" + bad + "» no existe en la página de códigos 1252");
            // The conversion cannot fail here, because every character passed the check just
            // above.
            if (const std::size_t bytes = core::utf8ToCp1252(text)->size(); bytes > kExplanationBytes)
                return fail(lineNumber, "la explicación ocupa " + std::to_string(bytes) +
                                            " bytes en la página de códigos 1252; el máximo es " +
                                            std::to_string(kExplanationBytes));
            // The explanation is stored as UTF-8 and unpadded; writeExplanations encodes it later.
            result.test.explanations[static_cast<std::size_t>(question - 1)] = std::string(text);
            continue;
        }
        explainable = false;
        int found = -1;
        if (tag == "P" || tag == "p")
            found = 0;
        else if (tag.size() == 1 && tag[0] >= '1' && tag[0] <= '4')
            found = tag[0] - '0';
        else if (tag == "R" || tag == "r")
            found = kRightField;
        if (found < 0) return fail(lineNumber, "línea no reconocida: se esperaba «P:», «1:» a «4:», «R:» o «E:»");
        // When a «P:» is expected, the message names question + 1, the one that should start.
        if (found != field) return fail(lineNumber, missingFieldMessage(field, field == 0 ? question + 1 : question));

        const std::string_view text = trim(line.substr(colon + 1));
        if (field == 0) {
            // The question count rises on each «P:», so an eleventh one fails here before any of
            // its text is stored.
            if (++question > kQuestions)
                return fail(lineNumber, "hay más de " + std::to_string(kQuestions) + " preguntas");
        }
        if (field == kRightField) {
            if (text.size() != 1 || text[0] < '1' || text[0] > '4')
                return fail(lineNumber, "la respuesta correcta de la pregunta " + std::to_string(question) +
                                            " debe ser un número de 1 a 4, no «" + std::string(text) + "»");
            // «R:» closes the question: the next line must start a new one or be its «E:».
            result.test.right[static_cast<std::size_t>(question - 1)] = static_cast<std::int16_t>(text[0] - '0');
            field = 0;
            explainable = true;
            continue;
        }
        if (text.empty())
            return fail(lineNumber, field == 0 ? "la pregunta " + std::to_string(question) + " no tiene texto"
                                               : missingFieldMessage(field, question));
        if (const std::string bad = firstUnencodable(text); !bad.empty())
            return fail(lineNumber, "el carácter «" + bad + "» no existe en la página de códigos 1252");
        const std::size_t bytes = core::utf8ToCp1252(text)->size();
        if (bytes > kTextBytes)
            return fail(lineNumber, "el texto ocupa " + std::to_string(bytes) +
                                        " bytes en la página de códigos 1252; "
                                        "el máximo es " +
                                        std::to_string(kTextBytes));
        if (field == 0)
            result.test.questions[static_cast<std::size_t>(question - 1)] = std::string(text);
        else
            result.test.answer(question, field) = std::string(text);
        ++field;
    }
    // Input that ends inside a question names the field that is missing.
    if (field != 0) return fail(lineNumber, missingFieldMessage(field, question));
    // A source with fewer than ten questions is refused at its last line.
    if (question != kQuestions)
        return fail(lineNumber, "el tema tiene " + std::to_string(question) + " preguntas; deben ser " +
                                    std::to_string(kQuestions));
    return result;
}

}  // namespace vendora::quiz
