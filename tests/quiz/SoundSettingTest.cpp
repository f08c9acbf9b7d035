#include "quiz/SoundSetting.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::quiz {
namespace {

TEST(SoundSetting, ReadsTheNumberOnTheFirstLine) {
    struct Case {
        const char* name;
        std::string file;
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
        std::istringstream in(c.file);
        EXPECT_EQ(readSoundSetting(in), c.setting) << c.name;
    }
}

TEST(SoundSetting, WritesAPlainPrintOfTheNumber) {
    for (const auto& [setting, file] : {std::pair{1, " 1 \r\n"}, std::pair{0, " 0 \r\n"}}) {
        std::ostringstream out;
        writeSoundSetting(out, setting);
        EXPECT_EQ(out.str(), file);
        std::istringstream back(out.str());
        EXPECT_EQ(readSoundSetting(back), setting);
    }
}

}  // namespace
}  // namespace vendora::quiz
