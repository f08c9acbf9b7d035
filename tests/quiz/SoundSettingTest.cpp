// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SoundSetting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::quiz {
namespace {

// Each row feeds a whole file text to readSoundSetting. Only the first line decides: blanks and a
// CR LF around a number are accepted, and a first line with no number gives no value at all.
TEST(SoundSetting, ReadsTheNumberOnTheFirstLine) {
    struct Case {
        const char* name;
        std::string file;
        // An empty optional marks text that readSoundSetting must reject; a value is the exact
        // number expected, negatives included.
        std::optional<int> setting;
    };
    const Case cases[] = {
        {"as written", " 1 \r\n", 1},
        {"off", " 0 \r\n", 0},
        {"no blanks, no line end", "1", 1},
        {"another number", " 2 \r\n", 2},
        {"negative", "-1 \r\n", -1},
        {"empty file", "", std::nullopt},
        {"blank line", "   \r\n", std::nullopt},
        {"not a number", "SI\r\n", std::nullopt},
        {"only the first line counts", "\r\n1\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh stream for each row keeps one row's fail or end-of-file state out of the next.
        std::istringstream in(c.file);
        EXPECT_EQ(readSoundSetting(in), c.setting) << c.name;
    }
}

TEST(SoundSetting, WritesAPlainPrintOfTheNumber) {
    // Each pair is a setting and the exact bytes expected: a blank on each side of the digit and a
    // CR LF line end.
    for (const auto& [setting, file] : {std::pair{1, " 1 \r\n"}, std::pair{0, " 0 \r\n"}}) {
        std::ostringstream out;
        writeSoundSetting(out, setting);
        EXPECT_EQ(out.str(), file);
        // Reading the written text back checks that writer and reader agree, not only that the
        // bytes match.
        std::istringstream back(out.str());
        EXPECT_EQ(readSoundSetting(back), setting);
    }
}

// MUS.DAT goes through the bounded reading of every file: whatever is there, the answer is on or
// off at once, and anything but a sound setting means on.
TEST(SoundSetting, ADamagedOrSpecialFileMeansSoundOn) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps runs going at the same time off each other's file.
    const fs::path dir = fs::temp_directory_path() / ("vendora-mus-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / kSoundFileName;
    // Each put truncates and rewrites the whole file in binary, so the CR LF bytes land as given.
    // The temporary stream closes at the end of the statement, so the bytes are flushed before the
    // load.
    const auto put = [&file](const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    // Unlike the reader, the loader answers only kSoundOn or kSoundOff here: 2 comes back off, and
    // the huge row, a valid off line padded with 100000 blanks, comes back on.
    struct Case {
        const char* name;
        std::string bytes;
        int setting;
    } cases[] = {
        {"off", " 0 \r\n", kSoundOff},
        {"on", " 1 \r\n", kSoundOn},
        {"another number is off", " 2 \r\n", kSoundOff},
        {"damaged", "\x01\x02garbage", kSoundOn},
        {"empty", "", kSoundOn},
        {"huge", " 0 \r\n" + std::string(100000, ' '), kSoundOn},
    };
    for (const Case& c : cases) {
        put(c.bytes);
        EXPECT_EQ(loadSoundSetting(file), c.setting) << c.name;
    }
    // A control byte before the first line spoils the whole file, so shuffling stays off even with
    // a valid second line.
    put("\x01 1 \r\n 1 \r\n");
    EXPECT_FALSE(loadQuizSettings(file).shuffleAnswers) << "a damaged file: the option off";
    put(" 0 \r\n 1 \r\n");
    EXPECT_TRUE(loadQuizSettings(file).shuffleAnswers);
    EXPECT_EQ(loadQuizSettings(file).sound, kSoundOff);
    fs::remove(file);
    EXPECT_EQ(loadSoundSetting(file), kSoundOn) << "missing";
    // ASSERT because the FIFO check below means nothing if mkfifo failed. Opening a FIFO with no
    // writer would block, and the load must return at once.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(loadSoundSetting(file), kSoundOn) << "a FIFO with no writer is not waited on";
    fs::remove(file);
    // The link points at an endless source; the load must answer on rather than keep reading.
    fs::create_symlink("/dev/zero", file);
    EXPECT_EQ(loadSoundSetting(file), kSoundOn) << "/dev/zero is never read";
    fs::remove_all(dir);
}

// The answers' order rides on a second line: an older one-line file, or a second line that is not
// 1, leaves it off; the sound is read from the first line as before.
TEST(SoundSetting, TheAnswersOrderIsOnTheSecondLine) {
    struct Case {
        const char* name;
        std::string file;
        // Nothing is expected when the first line is missing, even if the second line is valid.
        std::optional<QuizSettings> settings;
    };
    const Case cases[] = {
        {"one line, as older copies wrote it", " 1 \r\n", QuizSettings{kSoundOn, false}},
        {"random order on", " 0 \r\n 1 \r\n", QuizSettings{kSoundOff, true}},
        {"random order off", " 1 \r\n 0 \r\n", QuizSettings{kSoundOn, false}},
        {"a damaged second line is off", " 1 \r\nSI\r\n", QuizSettings{kSoundOn, false}},
        {"another number is off", " 1 \r\n 2 \r\n", QuizSettings{kSoundOn, false}},
        {"no first line", "\r\n 1 \r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.file);
        const std::optional<QuizSettings> read = readQuizSettings(in);
        // ASSERT stops the row before c.settings or read is dereferenced when only one of them
        // holds a value.
        ASSERT_EQ(read.has_value(), c.settings.has_value()) << c.name;
        if (!read) continue;
        EXPECT_EQ(read->sound, c.settings->sound) << c.name;
        EXPECT_EQ(read->shuffleAnswers, c.settings->shuffleAnswers) << c.name;
    }
    // Written: the option off leaves the file as it always was; on, a second line.
    for (const auto& [settings, file] : {std::pair{QuizSettings{kSoundOn, false}, " 1 \r\n"},
                                         std::pair{QuizSettings{kSoundOff, true}, " 0 \r\n 1 \r\n"}}) {
        std::ostringstream out;
        // With shuffling off the output is the single sound line, the same bytes writeSoundSetting
        // gives.
        writeQuizSettings(out, settings);
        EXPECT_EQ(out.str(), file);
        std::istringstream back(out.str());
        const auto read = readQuizSettings(back);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->sound, settings.sound);
        EXPECT_EQ(read->shuffleAnswers, settings.shuffleAnswers);
    }
}

}  // namespace
}  // namespace vendora::quiz
