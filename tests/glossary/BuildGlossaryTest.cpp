// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "glossary/GlossaryFile.h"

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef GLOSSARY_BUILD_PROGRAM
#error "GLOSSARY_BUILD_PROGRAM must name the glossary-build executable"
#endif

namespace vendora::glossary {
namespace {
namespace fs = std::filesystem;

// status holds the tool's exit code, or −1 if it did not exit normally.
struct ToolRun {
    int status = -1;
    std::string output;  // standard output and standard error
};

class BuildGlossary : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent test processes apart; the directory is wiped first so
        // files left by an earlier run cannot leak in.
        dir_ = fs::temp_directory_path() / ("glossary-build-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path source(const std::string& name, const std::string& text) {
        // Written in binary so the newlines reach the tool unchanged; the temporary stream is
        // closed at the end of the statement, before the path is used.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }

    // Runs the tool with the output path first, then the sources. The paths are single-quoted for
    // the shell, but sources is passed as given, so callers quote it. Standard error is merged
    // into the captured text.
    ToolRun build(const std::string& sources) {
        ToolRun run;
        const std::string command =
            std::string("'") + GLOSSARY_BUILD_PROGRAM + "' '" + output().string() + "' " + sources + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        const int status = pipe ? ::pclose(pipe) : -1;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    fs::path output() const { return dir_ / "glosario.dat"; }

    fs::path dir_;
};

// Sources hold "= term" lines followed by definition lines, with a blank line between entries. The
// two files must merge into one sorted file of exactly four fixed-size records and nothing else.
TEST_F(BuildGlossary, MergesAndSortsTheSources) {
    const fs::path first = source("a.txt", "= Zona\nÁrea.\n\n= Punto muerto\nUmbral de\nrentabilidad.\n");
    const fs::path second = source("b.txt", "= Ámbito\nCampo.\n\n= mercado\nCompradores.\n");
    const ToolRun run = build("'" + first.string() + "' '" + second.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream in(output(), std::ios::binary);
    GlossaryFile file(in);
    ASSERT_EQ(file.count(), 4);
    EXPECT_EQ(fs::file_size(output()), 4 * kRecordSize);
    // Spanish order: the accented initial among its letter, case aside.
    const char* order[] = {"Ámbito", "mercado", "Punto muerto", "Zona"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(file.record(k).termText(), order[k - 1]) << k;
    // Records are numbered from 1; the definition's two lines are joined with a single space.
    EXPECT_EQ(file.record(3).definitionTrimmed(), "Umbral de rentabilidad.");
}

TEST_F(BuildGlossary, RefusesNamingFileAndLine) {
    const fs::path first = source("a.txt", "= Precio\nValor.\n\n= Zona\nÁrea.\n");
    // Each refusal must exit with 1, name the file and line, and leave no output file. A duplicate
    // is found regardless of case and points back to its first occurrence in the other file.
    struct Case {
        const char* name;
        std::string second;
        std::string message;
    } cases[] = {
        {"duplicate in upper case", "= Mercado\nCompradores.\n\n= PRECIO\nOtro valor.\n",
         "b.txt:4: el término «PRECIO» está repetido (ya está en " + (dir_ / "a.txt").string() + ":1)"},
        {"character outside code page 1252", "= Canal\nFabricante → consumidor.\n",
         "b.txt:2: el carácter «→» (U+2192) no existe en la página de códigos 1252"},
        {"over-long term", "= " + std::string(61, 'T') + "\nDefinición.\n",
         "b.txt:1: el término «" + std::string(61, 'T') + "» ocupa 61 bytes en la página de códigos 1252 y caben 60"},
    };
    for (const Case& c : cases) {
        // Only b.txt changes between cases; a.txt stays the same.
        const fs::path second = source("b.txt", c.second);
        const ToolRun run = build("'" + first.string() + "' '" + second.string() + "'");
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
        EXPECT_FALSE(fs::exists(output())) << c.name;
    }
}

}  // namespace
}  // namespace vendora::glossary
