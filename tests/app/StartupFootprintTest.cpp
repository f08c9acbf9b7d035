// SPDX-License-Identifier: GPL-3.0-or-later
// What the program holds at rest on its startup window, on a real X server (the test runs under
// Xvfb): the offscreen platform would never show the graphics stack. The browser's engine runs
// in a process of its own and the sound libraries wait for the first sound, so none of them, nor
// an OpenGL driver with its render threads, is in the program at rest.
//
// libQt6Gui itself links the GL vendor-neutral dispatchers (libGLX, libEGL, libOpenGL,
// libGLdispatch, a few kB each); they stay. What must not load is a driver: Mesa's libraries,
// a DRI module, LLVM, or Qt's OpenGL module.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct AtRest {
    int threads = -1;
    std::vector<std::string> libraries;
    std::string report;
};

// vendora-mapwait starts the program, waits for its window to be mapped and for it to rest.
AtRest measure() {
    AtRest rest;
    const std::string command =
        "'" VENDORA_TEST_MAPWAIT "' --settle 1500 --libraries -- '" VENDORA_TEST_PROGRAM "' 2>&1";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) rest.report.append(buffer, n);
        ::pclose(pipe);
    }
    std::istringstream lines(rest.report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("mapped_ms=", 0) == 0) {
            const auto at = line.find("threads=");
            if (at != std::string::npos) rest.threads = std::stoi(line.substr(at + 8));
        } else if (!line.empty() && line[0] == '/') {
            rest.libraries.push_back(line);
        }
    }
    return rest;
}

TEST(StartupFootprint, AtRestOnARealDisplayNoGraphicsDriverEngineOrSoundAndFewThreads) {
    const AtRest rest = measure();
    ASSERT_GT(rest.threads, 0) << rest.report;
    EXPECT_LE(rest.threads, 4) << rest.report;
    const char* forbidden[] = {
        "libGLX_mesa", "libEGL_mesa", "_dri.so", "libgallium", "libglapi", "libLLVM", "libQt6OpenGL",
        "WebEngine", "libQt6Multimedia", "libQt6Network", "libfluidsynth", "libpulse", "libSDL2", "libjack",
    };
    for (const std::string& library : rest.libraries)
        for (const char* name : forbidden) EXPECT_EQ(library.find(name), std::string::npos) << library;
}

}  // namespace
