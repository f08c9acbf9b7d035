// SPDX-License-Identifier: GPL-3.0-or-later
// The class list reader and the seeds of the personal cases.
#include "core/CaseRandom.h"
#include "core/ClassList.h"

#include <gtest/gtest.h>

#include <set>

namespace vendora::core {
namespace {

TEST(CaseRandom, FixedAlgorithmsGiveTheirPublishedValues) {
    // FNV-1a 64 and SplitMix64 reference values: the same seeds on any machine and library.
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
    // Two successive draws check that the state advances between calls, not only the first output.
    CaseRandom random(0);
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4ULL);
}

// The three parts must stay separate inside the seed. Moving a character across the two strings,
// or a digit between the number and the id, must change the result, while equal parts must give
// equal seeds.
TEST(CaseRandom, SeedsSeparateTheirParts) {
    EXPECT_NE(personalSeed("ab", 1, "c"), personalSeed("a", 1, "bc"));
    EXPECT_NE(personalSeed("demand", 1, "11"), personalSeed("demand", 11, "1"));
    EXPECT_EQ(personalSeed("demand", 7, "ana"), personalSeed("demand", 7, "ana"));
}

// After 2000 draws over seven possible values, each one must have appeared and none may fall
// outside [-3, 3], so between includes both ends.
TEST(CaseRandom, DrawsStayInRangeAndCoverIt) {
    CaseRandom random(42);
    std::set<long long> seen;
    for (int i = 0; i < 2000; ++i) {
        const long long value = random.between(-3, 3);
        ASSERT_TRUE(value >= -3 && value <= 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Five distinct values from 1 to 5 can only be all of them, and the expected vector shows them
    // returned in ascending order.
    const std::vector<long long> distinct = random.distinct(5, 1, 5);
    EXPECT_EQ(distinct, (std::vector<long long>{1, 2, 3, 4, 5}));
    // The permutation is sorted before the check, so only its contents are tested: 0 to 5, each
    // once.
    std::vector<int> order = random.permutation(6);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ClassList, ReadsEitherSeparatorQuotesAndAByteOrderMark) {
    const ReadResult<ClassList> semicolon =
        parseClassList("\xEF\xBB\xBFgrupo;Nombre;ID\r\nA;\"Pérez; Ana\";a-01\r\n\r\nB;Luis \"Lu\";b_2\r\n");
    ASSERT_TRUE(semicolon.ok()) << semicolon.problem().message;
    ASSERT_EQ(semicolon->students.size(), 2u);
    EXPECT_EQ(semicolon->students[0].id, "a-01");
    EXPECT_EQ(semicolon->students[0].name, "Pérez; Ana");
    EXPECT_EQ(semicolon->students[1].name, "Luis \"Lu\"");
    EXPECT_EQ(semicolon->students[1].line, 4);

    // Commas also work as the separator, and the quotes let the name keep its comma.
    const ReadResult<ClassList> comma = parseClassList("id,nombre\nx1,\"García, Eva\"\n");
    ASSERT_TRUE(comma.ok());
    EXPECT_EQ(comma->students[0].name, "García, Eva");
}

TEST(ClassList, RefusesNamingTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"nombre;grupo\nAna;1\n", 1, "«id»"},
        {"id;grupo\na;1\n", 1, "«nombre»"},
        {"id;nombre\na;Ana\na;Otra\n", 3, "repetido"},
        {"id;nombre\na b;Ana\n", 2, "no vale"},
        {"id;nombre\n;Ana\n", 2, "no vale"},
        {"id;nombre\nñu;Ana\n", 2, "no vale"},
        {"id;nombre\nabcdefghijabcdefghijabcdefghijabcdefghijk;Ana\n", 2, "no vale"},
        {"id;nombre\na;\"Ana\n", 2, "comillas"},
        {"id;nombre\nb;Ana\na\n", 3, "faltan campos"},
        {"id;nombre\nb;\xff\xfe\n", 2, "UTF-8"},
        {"id;nombre\n", 1, "ningún alumno"},
        {"", 1, "vacía"},
    };
    for (const Case& c : cases) {
        const ReadResult<ClassList> read = parseClassList(c.text);
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.problem().line, c.line) << c.text;
        EXPECT_NE(read.problem().message.find(c.says), std::string::npos) << read.problem().message;
    }
}

}  // namespace
}  // namespace vendora::core
