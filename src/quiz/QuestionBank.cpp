// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionBank.h"

#include "core/CaseFile.h"
#include "core/Cp1252.h"
#include "quiz/QuestionExplanations.h"

#include <fstream>
#include <sstream>

namespace vendora::quiz {

namespace {

// Turns a UTF-8 text into a 200-byte code page 1252 field. On failure it still returns a 200-blank
// field, so the record keeps its layout. Only the first failure is written to `error`; later ones
// leave it as it is. The label reads "pregunta 3" for a question (a = 0) and "respuesta 3.2" for
// answer 2 of question 3.
std::string encodeField(const std::string& utf8, const char* what, int q, int a, std::string& error) {
    const auto bytes = core::utf8ToCp1252(utf8);
    if (!bytes) {
        if (error.empty())
            error = std::string(what) + " " + std::to_string(q) + (a > 0 ? "." + std::to_string(a) : "") +
                    ": un carácter no cabe en la página de códigos 1252";
        // Blanks keep the fixed-width replace in encodeRecord in step. The record is dropped
        // anyway once `error` is set.
        return std::string(kTextBytes, ' ');
    }
    if (bytes->size() > kTextBytes) {
        if (error.empty())
            error = std::string(what) + " " + std::to_string(q) + (a > 0 ? "." + std::to_string(a) : "") +
                    ": el texto ocupa " + std::to_string(bytes->size()) + " bytes (máximo 200)";
        return std::string(kTextBytes, ' ');
    }
    std::string field = *bytes;
    // Pads with blanks, for example 12 bytes of text plus 188 blanks. The text cannot be longer,
    // since that was checked above.
    field.resize(kTextBytes, ' ');
    return field;
}

// The padding blanks are kept here; callers strip them with withoutPadding when they need the bare
// text.
std::string decodeField(std::string_view record, std::size_t offset) {
    return core::cp1252ToUtf8(record.substr(offset, kTextBytes));
}

}  // namespace

EncodedRecord encodeRecord(const ChapterTest& test) {
    EncodedRecord result;
    // Starting from all blanks means every byte of the record is defined before each fixed range
    // is replaced whole.
    std::string record(kRecordBytes, ' ');
    // Offsets as traced: answer 2 of question 3 sits at 2000 + 200 × (10 + 2) = 4400, and the
    // right answer of question 3 at 10000 + 4 = 10004.
    for (int q = 1; q <= kQuestions; ++q) {
        record.replace(questionOffset(q), kTextBytes, encodeField(test.question(q), "pregunta", q, 0, result.error));
        for (int a = 1; a <= kAnswers; ++a)
            record.replace(answerOffset(q, a), kTextBytes,
                           encodeField(test.answer(q, a), "respuesta", q, a, result.error));
        // Stored little-endian, so 3 becomes 0x03 then 0x00. Going through uint16_t keeps the bit
        // pattern of a negative value.
        const auto value = static_cast<std::uint16_t>(test.rightAnswer(q));
        record[rightAnswerOffset(q)] = static_cast<char>(value & 0xFF);
        record[rightAnswerOffset(q) + 1] = static_cast<char>(value >> 8);
    }
    // `bytes` stays empty whenever any field failed, so a caller never gets a partly encoded
    // record.
    if (result.error.empty()) result.bytes = std::move(record);
    return result;
}

ChapterTest decodeRecord(std::string_view record) {
    ChapterTest test;
    for (int q = 1; q <= kQuestions; ++q) {
        test.questions[static_cast<std::size_t>(q - 1)] = decodeField(record, questionOffset(q));
        for (int a = 1; a <= kAnswers; ++a) test.answer(q, a) = decodeField(record, answerOffset(q, a));
        // Reading the bytes as unsigned char stops bytes of 0x80 and above from sign-extending.
        // For example, low 0xFE and high 0xFF give 0xFFFE, stored as −2, which readChapterTest
        // then rejects.
        const auto low = static_cast<unsigned char>(record[rightAnswerOffset(q)]);
        const auto high = static_cast<unsigned char>(record[rightAnswerOffset(q) + 1]);
        test.right[static_cast<std::size_t>(q - 1)] =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return test;
}

ChapterRead readChapterTest(const std::filesystem::path& bank, int chapter) {
    // The read is capped at the size of all 22 records. Any failure of readFileBytes gives the
    // same unreadable-chapter message, whatever its cause.
    core::ReadResult<std::string> bytes = core::readFileBytes(bank, {kChapters * kRecordBytes});
    if (!bytes) return {std::nullopt, unreadableChapterMessage(chapter)};
    // The stream overload does the seeking and checking, so the file path and stream callers share
    // one set of rules.
    std::istringstream in(std::move(*bytes), std::ios::binary);
    ChapterRead read = readChapterTest(in, chapter);
    // Explanations are attached only to a test that passed every check; a missing explanations
    // file leaves them empty and never fails the chapter.
    if (read.test) read.test->explanations = readExplanations(bank.parent_path() / kExplanationsFileName, chapter);
    return read;
}

ChapterRead readChapterTest(std::istream& bank, int chapter) {
    ChapterRead result;
    // The range check comes before the seek, so chapter 0 or a negative chapter never produces a
    // negative offset.
    if (chapter < 1 || chapter > kChapters) {
        result.error = unreadableChapterMessage(chapter);
        return result;
    }
    std::string record(kRecordBytes, '\0');
    // Clears the error flags an earlier short read may have left on this stream; otherwise seekg
    // would fail and later chapters could not be read from the same stream.
    bank.clear();
    // Chapter 3, for example, starts at 2 × 10020 = 20040.
    bank.seekg(static_cast<std::streamoff>(kRecordBytes) * (chapter - 1));
    if (bank) bank.read(record.data(), static_cast<std::streamsize>(kRecordBytes));
    // The gcount check refuses a truncated last record, such as a file that ends halfway through
    // chapter 22.
    if (!bank || bank.gcount() != static_cast<std::streamsize>(kRecordBytes)) {
        result.error = unreadableChapterMessage(chapter);
        return result;
    }
    ChapterTest test = decodeRecord(record);
    // A right answer outside 1 to 4 would leave the question without a right answer to show.
    for (int q = 1; q <= kQuestions; ++q) {
        // Checks all ten questions and stops at the first bad one, so the message names the lowest
        // damaged question.
        if (test.rightAnswer(q) < 1 || test.rightAnswer(q) > kAnswers) {
            result.error = damagedChapterMessage(chapter, q);
            return result;
        }
    }
    result.test = std::move(test);
    return result;
}

// Records go out in vector order, index i as chapter i + 1. On an encoding error the earlier
// records are already written to `out` and the later ones are not.
std::string writeQuestionBank(std::ostream& out, const std::vector<ChapterTest>& chapters) {
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const EncodedRecord record = encodeRecord(chapters[i]);
        if (!record.error.empty()) return "tema " + std::to_string(i + 1) + ", " + record.error;
        out.write(record.bytes.data(), static_cast<std::streamsize>(record.bytes.size()));
    }
    // Stream failure flags persist, so one check after the loop reports a failure of any earlier
    // write.
    return out ? std::string() : std::string("no se pudo escribir el fichero");
}

// Only trailing blanks are removed and leading ones stay. A field of only blanks gives "".
std::string withoutPadding(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string missingBankMessage() {
    return "No se encuentra el fichero de preguntas KUESTA.DAT. Vuelva a instalar el programa.";
}

std::string unreadableChapterMessage(int chapter) {
    return "No se pueden leer las preguntas del tema " + std::to_string(chapter) +
           " en el fichero KUESTA.DAT. Vuelva a instalar el programa.";
}

std::string damagedChapterMessage(int chapter, int question) {
    return "El fichero KUESTA.DAT está dañado: la pregunta " + std::to_string(question) + " del tema " +
           std::to_string(chapter) + " no tiene una respuesta correcta de 1 a 4. Vuelva a instalar el programa.";
}

}  // namespace vendora::quiz
