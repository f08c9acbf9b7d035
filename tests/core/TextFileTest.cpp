// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vendora::core {
namespace {

namespace fs = std::filesystem;

// Builds all 256 byte values in order and checks three things. Each byte becomes exactly one UTF-8
// character, giving 256 in all. The strict reverse conversion gives back the same bytes. The lossy
// reverse conversion does too. So no byte, defined in the code page or not, is lost or merged with
// another.
TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8Length(utf8), 256u);
    const auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(utf8ToCp1252Lossy(utf8), all);
}

// Each case pairs one code-page byte with its UTF-8 form and checks both directions. The five
// undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D become the C1 control of the same value, encoded
// as C2 followed by the byte. That mapping is what lets the 256-byte round trip above succeed.
TEST(Cp1252, BytesMapToTheirCharacters) {
    const struct {
        const char* name;
        const char* byte;
        const char* utf8;
    } cases[] = {
        {"euro", "\x80", "€"},
        {"n with tilde", "\xF1", "ñ"},
        {"inverted question mark", "\xBF", "¿"},
        {"inverted exclamation mark", "\xA1", "¡"},
        {"masculine ordinal of Nº", "\xBA", "º"},
        {"capital A acute", "\xC1", "Á"},
        {"left double quotation mark", "\x93", "“"},
        {"guillemet of the simulator caption", "\xAB", "«"},
        {"Y with diaeresis", "\x9F", "Ÿ"},
        {"cent sign of the media messages", "\xA2", "¢"},
        {"undefined 0x81 kept as a C1 control", "\x81", "\xC2\x81"},
        {"undefined 0x8D", "\x8D", "\xC2\x8D"},
        {"undefined 0x8F", "\x8F", "\xC2\x8F"},
        {"undefined 0x90", "\x90", "\xC2\x90"},
        {"undefined 0x9D", "\x9D", "\xC2\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.byte), c.utf8) << c.name;
        // value_or turns a refused conversion into a text that equals no single byte, so a failure
        // shows up in the message instead of reading an empty optional.
        EXPECT_EQ(utf8ToCp1252(c.utf8).value_or("<none>"), c.byte) << c.name;
    }
}

// Every input here must be refused by the strict conversion and have each bad character replaced
// by one '?' in the lossy one. U+0080 (C2 80) is refused because its byte, 0x80, is taken by the
// euro, so only the undefined bytes' controls map back. A malformed sequence also yields a single
// '?': a stray 0xFF, a lead byte cut off at the end, the overlong C0 AF or an encoded surrogate.
// So does a four-byte character.
TEST(Cp1252, CharactersOutsideTheCodePageAreRefusedOrReplaced) {
    const struct {
        const char* name;
        std::string utf8;
        const char* lossy;
    } cases[] = {
        {"CJK character", "a日b", "a?b"},
        {"Greek letter", "αβ", "??"},
        {"C1 control that is a defined byte's place", "\xC2\x80", "?"},
        {"character beyond the BMP", "x\xF0\x9F\x98\x80", "x?"},
        {"invalid lead byte",
         "a\xFF"
         "b",
         "a?b"},
        {"truncated sequence at the end", "a\xC3", "a?"},
        {"overlong slash", "\xC0\xAF", "?"},
        {"surrogate", "\xED\xA0\x80", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(utf8ToCp1252(c.utf8).has_value()) << c.name;
        EXPECT_EQ(utf8ToCp1252Lossy(c.utf8), c.lossy) << c.name;
    }
}

TEST(TextLineReader, ReadsCrLfLfAndALastLineWithoutEnd) {
    // The input holds a CRLF ending, a bare LF ending, an empty CRLF line and a last line with no
    // ending. Either ending is stripped, and the code-page bytes F1 and BF come back as ñ and ¿.
    std::istringstream in(std::string("uno\r\ndos\n\r\nA\xF1o \"\xBF?\""));
    TextLineReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"uno", "dos", "", "Año \"¿?\""}));
    // lineNumber counts the lines returned, so the final failing call to next leaves it at 4.
    EXPECT_EQ(reader.lineNumber(), 4);
}

// An empty stream gives no line and lineNumber stays at 0. A stream ending in CRLF gives its one
// line and then nothing, so a final line end does not make an extra empty line.
TEST(TextLineReader, EmptyStreamHasNoLineAndAFinalLineEndAddsNone) {
    std::istringstream empty("");
    TextLineReader none(empty);
    std::string line;
    EXPECT_FALSE(none.next(line));
    EXPECT_EQ(none.lineNumber(), 0);

    std::istringstream one(" 1 \r\n");
    TextLineReader reader(one);
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, " 1 ");
    EXPECT_FALSE(reader.next(line));
}

// line() converts its text to code page 1252 (ñ to F1, ¿ to BF, € to 80) and appends CRLF. With no
// argument it writes CRLF alone. text() writes without an ending and passes an embedded CRLF
// through. A character outside the code page, such as 日, becomes '?'.
TEST(TextLineWriter, WritesCodePage1252WithCrLf) {
    std::ostringstream out;
    TextLineWriter writer(out);
    writer.line("Año ¿€?");
    writer.line();
    writer.text("a\r\nb");
    writer.line("日");
    EXPECT_EQ(out.str(), "A\xF1o \xBF\x80?\r\n\r\na\r\nb?\r\n");
}

class WriteFileAtomically : public ::testing::Test {
protected:
    // Each test gets its own folder under the system temp directory, named with the process id and
    // the test name so that runs and tests never share one. It is removed first to clear anything
    // left by an earlier run.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("vendora-textfile-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner permissions are added back before removal, because AReadOnlyFolderKeepsTheOldFile
        // leaves the folder without write permission. Errors are ignored so teardown cannot fail a
        // test.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    // Reads in binary so that CRLF endings are compared byte for byte.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes the text unchanged in binary; the tests use it to plant old contents and other files.
    static void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Sorted so the tests can compare the folder's whole listing and prove that a save left no
    // temporary or stray file behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file gets the text followed by CRLF. The return value is writeFileAtomically's message,
    // which is empty on success.
    static std::string write(const fs::path& target, const std::string& text) {
        return writeFileAtomically(target, [&text](std::ostream& out) { TextLineWriter(out).line(text); });
    }

    fs::path dir_;
};

// The first call creates the file and the second replaces it. Only the target remains afterwards,
// so each save's temporary is gone.
TEST_F(WriteFileAtomically, CreatesAndReplacesTheTarget) {
    const fs::path target = dir_ / "MUS.DAT";
    EXPECT_EQ(write(target, " 1 "), "");
    EXPECT_EQ(contents(target), " 1 \r\n");
    EXPECT_EQ(write(target, " 0 "), "");
    EXPECT_EQ(contents(target), " 0 \r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"MUS.DAT"});
}

// A folder at the target's path makes the save fail with a message, and neither the folder nor its
// contents change.
TEST_F(WriteFileAtomically, ATargetThatIsADirectoryIsLeftAlone) {
    const fs::path target = dir_ / "caso.dda";
    fs::create_directory(target);
    put(target / "dentro.txt", "old");
    EXPECT_NE(write(target, "new"), "");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(contents(target / "dentro.txt"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"caso.dda"});
}

// A regular file in the place of a folder and a folder that does not exist both give an error. The
// existing file keeps its contents and no temporary appears.
TEST_F(WriteFileAtomically, AMissingFolderIsReported) {
    put(dir_ / "fichero", "old");
    EXPECT_NE(write(dir_ / "fichero" / "caso.dda", "new"), "");  // a file where a folder should be
    EXPECT_NE(write(dir_ / "no-existe" / "caso.dda", "new"), "");
    EXPECT_EQ(contents(dir_ / "fichero"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"fichero"});
}

TEST_F(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFile) {
    const fs::path target = dir_ / "caso.tab";
    put(target, "old");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser can still create files in a folder without write permission. If the probe
    // succeeds, the failure cannot be produced, so the test is skipped.
    if (std::ofstream(dir_ / "probe")) {
        fs::remove(dir_ / "probe");
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    EXPECT_NE(write(target, "new"), "");
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"caso.tab"});
}

TEST_F(WriteFileAtomically, AFailedWriteKeepsTheOldFile) {
    const fs::path target = dir_ / "caso.pos";
    put(target, "old");
    // The writer leaves the stream in a bad state after partial output. The save must report an
    // error and keep "old" rather than install "half".
    const std::string error = writeFileAtomically(target, [](std::ostream& out) {
        out << "half";
        out.setstate(std::ios::badbit);
    });
    EXPECT_NE(error, "");
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"caso.pos"});
}

TEST_F(WriteFileAtomically, AThrowingWriterLeavesNothingBehind) {
    const fs::path target = dir_ / "caso.tte";
    put(target, "old");
    // The writer's exception comes out of writeFileAtomically unchanged, and the partly written
    // temporary is gone afterwards.
    EXPECT_THROW(writeFileAtomically(target,
                                     [](std::ostream& out) {
                                         out << "half";
                                         throw std::runtime_error("interrupted");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"caso.tte"});
}

TEST_F(WriteFileAtomically, AReplacedFileKeepsItsPermissions) {
    const fs::path target = dir_ / "caso.plm";
    put(target, "old");
    // Mode 0640 is set on the old file. The replacement must carry that mode rather than the one a
    // newly created file would get.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(write(target, "new"), "");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}


TEST_F(WriteFileAtomically, PlantedLinksAtTheNamesASaveUsesAreNeverFollowed) {
    // A victim outside the folder, linked from the old predictable name and from a name of the
    // temporary pattern: neither link may carry the save to it.
    const fs::path victimDir = dir_ / "otra";
    fs::create_directory(victimDir);
    const fs::path victim = victimDir / "victima";
    put(victim, "victim");
    const fs::path target = dir_ / "caso.tte";
    put(target, "old");
    // One link sits at the target name plus ".tmp" and the process id. The other sits at the
    // temporary prefix plus a six-character suffix. Both point at a file in another folder.
    fs::create_symlink(victim, dir_ / ("caso.tte.tmp" + std::to_string(::getpid())));
    fs::create_symlink(victim, dir_ / (temporaryNamePrefix("caso.tte") + "AAAAAA"));
    EXPECT_EQ(write(target, "new"), "");
    // The linked file keeps its text and stays a regular file, and the target is a regular file
    // with the new text. So the save neither wrote through either link nor renamed onto one.
    EXPECT_EQ(contents(victim), "victim");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(victim)));
}

TEST_F(WriteFileAtomically, ALinkedTargetIsSavedThroughItsLink) {
    const fs::path realDir = dir_ / "real";
    fs::create_directory(realDir);
    put(realDir / "caso.pos", "old");
    fs::create_symlink(fs::path("real") / "caso.pos", dir_ / "enlace.pos");  // relative, as users make them
    // The relative link resolves against its own folder. The file it points at is rewritten, the
    // link stays a link, and the real folder holds only caso.pos afterwards, so no temporary is
    // left beside the real file.
    EXPECT_EQ(write(dir_ / "enlace.pos", "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir_ / "enlace.pos"));
    EXPECT_EQ(contents(realDir / "caso.pos"), "new\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"enlace.pos", "real"}));
    EXPECT_EQ(fs::directory_iterator(realDir)->path().filename(), "caso.pos");

    // A link to a file still to be made makes that file.
    fs::create_symlink(realDir / "nuevo.pos", dir_ / "pendiente.pos");
    // A link whose target file does not exist yet is still followed, and the save creates the file
    // it names.
    EXPECT_EQ(write(dir_ / "pendiente.pos", "made"), "");
    EXPECT_TRUE(fs::is_symlink(dir_ / "pendiente.pos"));
    EXPECT_EQ(contents(realDir / "nuevo.pos"), "made\r\n");

    // A loop of links is refused in Spanish.
    fs::create_symlink("bucle2", dir_ / "bucle1");
    fs::create_symlink("bucle1", dir_ / "bucle2");
    // The two links point at each other. The message is the fixed Spanish prefix, the path as
    // given, and the reason for too many symbolic links.
    EXPECT_EQ(write(dir_ / "bucle1", "x"),
              "No se puede escribir el fichero " + (dir_ / "bucle1").string() +
                  ": hay demasiados enlaces simbólicos en la ruta");
}

TEST_F(WriteFileAtomically, AReadOnlyTargetIsRefusedAndUnchanged) {
    // Checked on the mode bits, so it holds for the superuser too.
    const fs::path target = dir_ / "caso.plm";
    put(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(write(target, "new"),
              "No se puede escribir el fichero " + target.string() + ": el fichero es de sólo lectura");
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"caso.plm"});
}

// Names of 250 and 255 bytes are created and then replaced. The temporary name, which is the
// prefix plus six characters, has to fit as well.
TEST_F(WriteFileAtomically, LongNamesSave) {
    for (const std::size_t length : {250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".tab";
        EXPECT_EQ(write(dir_ / name, "x"), "") << length;
        EXPECT_EQ(contents(dir_ / name), "x\r\n") << length;
        EXPECT_EQ(write(dir_ / name, "y"), "") << length;  // replacing as well as creating
        EXPECT_EQ(entries(), std::vector<std::string>{name}) << length;
        fs::remove(dir_ / name);
    }
    // Accented names are shortened on a character boundary.
    std::string accented;
    // 120 two-byte ñ plus ".tab" make a 244-byte name. The prefix must still leave room for six
    // characters within 255 bytes and keep its ".vendora-" ending.
    for (int i = 0; i < 120; ++i) accented += "ñ";
    const std::string prefix = temporaryNamePrefix(accented + ".tab");
    EXPECT_LE(prefix.size() + 6, 255u);
    EXPECT_EQ(prefix.substr(prefix.size() - 9), ".vendora-");
    EXPECT_EQ(write(dir_ / (accented + ".tab"), "z"), "");
}

TEST_F(WriteFileAtomically, TheNextSaveRemovesATemporaryAKilledSaveLeft) {
    const fs::path target = dir_ / "caso.dda";
    put(target, "old");
    // This temporary has the target's own prefix with a six-character suffix. The save removes it,
    // while a temporary under another file's name is kept. The last check shows the prefix form: a
    // dot, the file name, then ".vendora-".
    const std::string stale = temporaryNamePrefix("caso.dda") + "k1LLed";
    put(dir_ / stale, "half");
    put(dir_ / ".otro.dda.vendora-k1LLed", "not ours");  // another file's temporary stays
    EXPECT_EQ(write(target, "new"), "");
    EXPECT_EQ(entries(), (std::vector<std::string>{".otro.dda.vendora-k1LLed", "caso.dda"}));
    EXPECT_EQ(stale, ".caso.dda.vendora-k1LLed");
}

// Each message is "No se puede escribir el fichero", then the path as given, then a reason chosen
// by the kind of failure. The fixture's own folder serves as a target that is a folder, and
// /dev/null as one that is not a regular file.
TEST_F(WriteFileAtomically, RefusalsAreInSpanish) {
    struct Case {
        const char* name;
        fs::path target;
        const char* reason;
    } cases[] = {
        {"missing folder", dir_ / "no-existe" / "caso.dda", "la carpeta no existe"},
        {"a file as a folder", dir_ / "fichero" / "caso.dda", "una parte de la ruta no es una carpeta"},
        {"a folder as the target", dir_, "es una carpeta"},
        {"a device", "/dev/null", "no es un fichero normal"},
    };
    put(dir_ / "fichero", "old");
    for (const Case& c : cases)
        EXPECT_EQ(write(c.target, "x"), "No se puede escribir el fichero " + c.target.string() + ": " + c.reason)
            << c.name;
    EXPECT_EQ(systemErrorText(ENOSPC), "no queda espacio en el disco");
    EXPECT_EQ(systemErrorText(EACCES), "no tiene permiso para escribir en esa carpeta");
    // An errno value with no text of its own falls back to a generic text that contains the
    // number.
    EXPECT_EQ(systemErrorText(12345), "error del sistema (código 12345)");
}

}  // namespace
}  // namespace vendora::core
