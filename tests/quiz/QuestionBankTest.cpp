// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/ChapterList.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionExplanations.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::quiz {
namespace {

// chapterNumber reads the item's leading one- or two-digit number. chapterTitle returns everything
// after the period, keeping the blank that follows it.
TEST(ChapterList, NumbersAndTitlesComeFromTheItems) {
    struct Case {
        const char* name;
        std::string item;
        int number;
        std::string title;
    };
    const Case cases[] = {
        {"first item, leading blank", " 1. INTRODUCCION Y CONCEPTOS BASICOS", 1, " INTRODUCCION Y CONCEPTOS BASICOS"},
        {"title keeps its leading blank", " 4. LA DEMANDA", 4, " LA DEMANDA"},
        {"ninth item", " 9. DECISIONES SOBRE EL PRODUCTO (1): CONCEPTO DE PRODUCTO Y MARCA", 9,
         " DECISIONES SOBRE EL PRODUCTO (1): CONCEPTO DE PRODUCTO Y MARCA"},
        {"two digits", "10. DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO", 10,
         " DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO"},
        {"last item", "22. MACROMARKETING", 22, " MACROMARKETING"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chapterNumber(c.item), c.number) << c.name;
        EXPECT_EQ(chapterTitle(c.item), c.title) << c.name;
    }
}

TEST(ChapterList, EveryItemNamesItsOwnChapter) {
    const auto& items = chapterListItems();
    ASSERT_EQ(items.size(), 22u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(chapterNumber(items[i]), static_cast<int>(i + 1)) << items[i];
        // Items 1 to 9 begin with a blank so that their numbers line up with the two-digit ones.
        EXPECT_EQ(items[i][0] == ' ', i < 9) << items[i];
    }
    EXPECT_EQ(items[15], "16. PROMOCION (2): PUBLICIDAD, RELACIONES PUBLICAS Y PROMOCION DE VENTAS");
}

// Layout shown by these numbers: ten 200-byte questions from offset 0, then the answers from 2000,
// grouped by answer number, 2000 bytes per group. The ten 2-byte keys start at 10000, and the
// record ends at 10020.
TEST(QuestionBank, OffsetsFollowTheRecordLayout) {
    EXPECT_EQ(questionOffset(1), 0u);
    EXPECT_EQ(questionOffset(10), 1800u);
    EXPECT_EQ(answerOffset(1, 1), 2000u);
    EXPECT_EQ(answerOffset(10, 1), 3800u);
    EXPECT_EQ(answerOffset(1, 2), 4000u);
    // The 26 counts the fields before this one: (3 − 1) full groups of ten answers, plus (7 − 1)
    // more.
    EXPECT_EQ(answerOffset(7, 3), 7200u);  // 2000 + 200 · 26
    EXPECT_EQ(answerOffset(10, 4), 9800u);
    EXPECT_EQ(rightAnswerOffset(1), 10000u);
    // A key's offset is 10000 + 2·(q − 1), so question 10 gives 10018.
    EXPECT_EQ(rightAnswerOffset(10), 10018u);
}

// A record written by hand: blanks everywhere, a few fields and right answers set.
std::string handMadeRecord() {
    // Starting from blanks makes every field that is not set decode as pure padding.
    std::string record(kRecordBytes, ' ');
    record.replace(0, 9, "Pregunta1");
    record.replace(1800, 10, "Pregunta10");
    record.replace(7200, 4, "Q7A3");
    // 0xBF is a single byte on disk. The decoder must return it as the two-byte UTF-8 "¿".
    record.replace(9800, 5, "\xBFQ10?");  // "¿" in code page 1252
    for (int q = 1; q <= 10; ++q) {
        // Keys cycle 1, 2, 3, 4, 1, ..., so question 10 gets 1 + 9 % 4 = 2. Each key is 16 bits
        // with its low byte first and a zero high byte.
        record[10000 + 2 * (q - 1)] = static_cast<char>(1 + (q - 1) % 4);
        record[10000 + 2 * (q - 1) + 1] = '\0';
    }
    return record;
}

TEST(QuestionBank, DecodesAHandMadeRecord) {
    const ChapterTest test = decodeRecord(handMadeRecord());
    // Decoded fields keep their padding: 9 letters plus 191 blanks make the full 200 bytes.
    EXPECT_EQ(test.question(1), "Pregunta1" + std::string(191, ' '));
    EXPECT_EQ(withoutPadding(test.question(10)), "Pregunta10");
    EXPECT_EQ(withoutPadding(test.answer(7, 3)), "Q7A3");
    EXPECT_EQ(withoutPadding(test.answer(10, 4)), "¿Q10?");
    EXPECT_EQ(withoutPadding(test.answer(7, 2)), "");
    EXPECT_EQ(test.rightAnswer(1), 1);
    EXPECT_EQ(test.rightAnswer(3), 3);
    EXPECT_EQ(test.rightAnswer(4), 4);
    EXPECT_EQ(test.rightAnswer(10), 2);
}

TEST(QuestionBank, EncodesInCodePage1252PaddedWithBlanks) {
    ChapterTest test;
    // "€" is the single byte 0x80 in code page 1252. "Precio €" therefore fills 8 bytes at 7200,
    // and the ninth is padding.
    test.answer(7, 3) = "Precio €";
    test.questions[0] = std::string(200, 'x');
    test.right.fill(1);
    test.right[2] = 4;
    // 0x0102 is written as bytes 02 01, low byte first.
    test.right[9] = 0x0102;  // shows the byte order
    const EncodedRecord record = encodeRecord(test);
    ASSERT_EQ(record.error, "");
    ASSERT_EQ(record.bytes.size(), kRecordBytes);
    EXPECT_EQ(record.bytes.substr(7200, 9), "Precio \x80 ");
    // 7208 + 192 = 7400, the end of that 200-byte answer field.
    EXPECT_EQ(record.bytes.substr(7208, 192), std::string(192, ' '));
    EXPECT_EQ(record.bytes.substr(0, 200), std::string(200, 'x'));
    // Offset 10004 holds question 3's key: 10000 + 2·2.
    EXPECT_EQ(record.bytes.substr(10004, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(record.bytes.substr(10018, 2), std::string("\x02\x01", 2));
}

// The limit applies after conversion to code page 1252, not to the UTF-8 bytes. A character with
// no form in 1252 refuses the record whatever its length.
TEST(QuestionBank, RefusesTextsThatDoNotFitTheirField) {
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    };
    const Case cases[] = {
        {"200 letters", std::string(200, 'a'), true},
        {"201 letters", std::string(201, 'a'), false},
        // 400 bytes of UTF-8, but 200 bytes once in code page 1252
        {"200 accented letters",
         [] {
             std::string s;
             for (int i = 0; i < 200; ++i) s += "é";
             return s;
         }(),
         true},
        {"an arrow", "de A → B", false},
    };
    for (const Case& c : cases) {
        ChapterTest test;
        test.right.fill(1);
        test.answer(5, 2) = c.text;
        const EncodedRecord record = encodeRecord(test);
        EXPECT_EQ(record.error.empty(), c.fits) << c.name << ": " << record.error;
        // A refused record yields no bytes at all. The error names the field as "respuesta q.a".
        EXPECT_EQ(record.bytes.size(), c.fits ? kRecordBytes : 0u) << c.name;
        if (!c.fits) {
            EXPECT_NE(record.error.find("respuesta 5.2"), std::string::npos) << c.name;
        }
    }
}

// Keys are 1 + (q + chapter) % 4, so they differ from one chapter to the next, and reading the
// wrong record would change them. For example, chapter 1, question 1 gets 3.
ChapterTest sampleTest(int chapter) {
    ChapterTest test;
    for (int q = 1; q <= 10; ++q) {
        test.questions[static_cast<std::size_t>(q - 1)] =
            "¿Pregunta " + std::to_string(q) + " del tema " + std::to_string(chapter) + "?";
        for (int a = 1; a <= 4; ++a) test.answer(q, a) = "Respuesta " + std::to_string(a) + " de " + std::to_string(q);
        test.right[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(1 + (q + chapter) % 4);
    }
    return test;
}

TEST(QuestionBank, ReadsTheChapterWrittenIntoTheBank) {
    std::vector<ChapterTest> chapters;
    for (int n = 1; n <= 22; ++n) chapters.push_back(sampleTest(n));
    std::stringstream bank;
    ASSERT_EQ(writeQuestionBank(bank, chapters), "");
    // 22 records × 10020 bytes = 220440.
    EXPECT_EQ(bank.str().size(), 220440u);

    // The first, a middle and the last chapter check that each record is found at its own place in
    // the stream.
    for (int n : {1, 13, 22}) {
        const ChapterRead read = readChapterTest(bank, n);
        ASSERT_TRUE(read.test) << n << read.error;
        for (int q = 1; q <= 10; ++q) {
            EXPECT_EQ(withoutPadding(read.test->question(q)), chapters[n - 1].question(q));
            // "¿" is one byte on disk but two in UTF-8, so the decoded, padded question is 201
            // bytes.
            EXPECT_EQ(read.test->question(q).size(), 200u + 1u) << "¿ takes two bytes of UTF-8";
            for (int a = 1; a <= 4; ++a)
                EXPECT_EQ(withoutPadding(read.test->answer(q, a)), chapters[n - 1].answer(q, a));
            EXPECT_EQ(read.test->rightAnswer(q), chapters[n - 1].rightAnswer(q));
        }
    }
}

TEST(QuestionBank, ABankThatCannotGiveTheChapterIsRefusedWithAMessage) {
    const std::string record = handMadeRecord();
    std::string badRight = record;
    // Byte 10010 = 10000 + 2·5 is the low byte of question 6's key. 5 lies outside the range 1 to
    // 4.
    badRight[10000 + 2 * 5] = 5;  // question 6
    std::string zeroRight = record;
    zeroRight[10000 + 2 * 8] = 0;  // question 9
    struct Case {
        const char* name;
        std::string bank;
        int chapter;
        std::string error;
    };
    // A missing or short record gives the unreadable message. A key outside 1 to 4 gives the
    // damaged message naming the chapter and question. Chapter 0 is also treated as unreadable.
    const Case cases[] = {
        {"empty file", "", 1, unreadableChapterMessage(1)},
        {"short record", record.substr(0, kRecordBytes - 1), 1, unreadableChapterMessage(1)},
        {"chapter beyond the file", record + record, 3, unreadableChapterMessage(3)},
        {"second record short", record + record.substr(0, 5000), 2, unreadableChapterMessage(2)},
        {"right answer 5", badRight, 1, damagedChapterMessage(1, 6)},
        {"right answer 0", record + zeroRight, 2, damagedChapterMessage(2, 9)},
        {"chapter 0", record, 0, unreadableChapterMessage(0)},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bank);
        const ChapterRead read = readChapterTest(in, c.chapter);
        EXPECT_FALSE(read.test) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
    }
    EXPECT_EQ(damagedChapterMessage(1, 6),
              "El fichero KUESTA.DAT está dañado: la pregunta 6 del tema 1 no tiene una respuesta correcta de 1 a 4. "
              "Vuelva a instalar el programa.");
    // Two whole records do give chapter 2, so each refusal above comes from its own damage and not
    // from the stream.
    std::istringstream whole(record + record);
    EXPECT_TRUE(readChapterTest(whole, 2).test);
}

TEST(QuestionBank, ABankThatIsNoRegularFileIsNeverRead) {
    // A device, a directory and a missing path all give the same unreadable message.
    for (const char* path : {"/dev/zero", "/", "/no/existe/KUESTA.DAT"}) {
        const ChapterRead read = readChapterTest(std::filesystem::path(path), 3);
        EXPECT_FALSE(read.test) << path;
        EXPECT_EQ(read.error, unreadableChapterMessage(3)) << path;
    }
}

TEST(QuestionExplanations, TheChapterReadFromTheBankFileBringsTheExplanationsBesideIt) {
    std::vector<ChapterTest> chapters;
    for (int n = 1; n <= 22; ++n) chapters.push_back(sampleTest(n));
    chapters[0].explanations[0] = "Porque el «trueque» también es intercambio: 3,50 €.";
    chapters[12].explanations[9] = "La última del tema 13.";
    chapters[21].explanations[4] = "Del tema 22.";

    // The process id in the name keeps runs that overlap from sharing the directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vendora-explanations-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream bank(dir / kBankFileName, std::ios::binary);
        ASSERT_EQ(writeQuestionBank(bank, chapters), "");
        std::ofstream explanations(dir / kExplanationsFileName, std::ios::binary);
        ASSERT_EQ(writeExplanations(explanations, chapters), "");
    }
    // When the read fails, an empty ChapterExplanations is returned so the comparisons below can
    // still index into it.
    const auto explained = [&](int chapter) {
        const ChapterRead read = readChapterTest(dir / kBankFileName, chapter);
        EXPECT_TRUE(read.test) << read.error;
        return read.test ? read.test->explanations : ChapterExplanations{};
    };
    // «, », "€" and "ú" all exist in code page 1252, so the text comes back exactly as written.
    EXPECT_EQ(explained(1)[0], chapters[0].explanation(1)) << "code page 1252 on disk, UTF-8 again when read";
    EXPECT_EQ(explained(1)[1], "") << "a question without an explanation";
    EXPECT_EQ(explained(13)[9], "La última del tema 13.") << "not taken for chapter 1's question 1";
    EXPECT_EQ(explained(22)[4], "Del tema 22.");
    EXPECT_EQ(explained(22)[0], "");

    // Damaged lines are passed over and the good ones kept; a missing file means no explanations.
    std::ofstream(dir / kExplanationsFileName, std::ios::binary)
        << "basura sin tabulador\n1.0\tcero\n1.11\tonce\nx.1\tletra\n1.\tnada\n"
        << std::string("1.3\t\x01\x81 control\r\n") << "1.4\t" << std::string(900, 'a') << "\n\xff\xfe\t\n";
    const ChapterExplanations damaged = explained(1);
    // \x01 and \x81 each become a blank. The \r before the line end is dropped.
    EXPECT_EQ(damaged[2], "   control") << "control characters shown as blanks";
    // The 900 letters are cut at kExplanationBytes, which is 500 by the next test.
    EXPECT_EQ(damaged[3], std::string(kExplanationBytes, 'a')) << "cut at the longest explanation";
    for (const std::size_t q : {0u, 1u, 4u, 9u}) EXPECT_EQ(damaged[q], "") << q;
    std::filesystem::remove(dir / kExplanationsFileName);
    // Once the explanations file is gone, even chapter 13's explanation, read a moment ago, comes
    // back empty.
    EXPECT_EQ(explained(13), ChapterExplanations{});
    std::filesystem::remove_all(dir);
}

// The error names the first bad text, counting from 1: chapters[1].explanations[6] is "tema 2,
// explicación 7". Size, encoding and line breaks are checked in turn.
TEST(QuestionExplanations, AnExplanationTheFileCannotHoldIsRefusedNamingIt) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {std::string(kExplanationBytes + 1, 'a'), "tema 2, explicación 7: el texto ocupa 501 bytes (máximo 500)"},
        {"de A → B", "tema 2, explicación 7: un carácter no cabe en la página de códigos 1252"},
        {"dos\nlíneas", "tema 2, explicación 7: el texto tiene un salto de línea"},
    };
    for (const auto& c : cases) {
        std::vector<ChapterTest> chapters(2);
        chapters[1].explanations[6] = c.text;
        std::ostringstream out;
        EXPECT_EQ(writeExplanations(out, chapters), c.error);
    }
}

}  // namespace
}  // namespace vendora::quiz
