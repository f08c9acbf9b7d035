// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test runs offscreen at scale 1, finds the data files the build made, and keeps the files
// the program writes for itself in its own folder of the build tree (never in the user's home).
// A variable already set in the environment wins.

#include <cstdlib>
#include <filesystem>

namespace vendora::test {

inline void prepareTestEnvironment() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("VENDORA_SCALE", "1", 0);
    ::setenv("VENDORA_DATA_DIR", VENDORA_TEST_DATA_DIR, 0);
    ::setenv("VENDORA_USER_DATA", VENDORA_TEST_USER_DATA, 0);
    ::setenv("VENDORA_PLUGIN_DIR", VENDORA_TEST_PLUGIN_DIR, 0);
}

// The data files the build made (or the folder named by VENDORA_DATA_DIR).
inline std::filesystem::path builtDataDir() {
    const char* dir = std::getenv("VENDORA_DATA_DIR");
    return dir ? dir : VENDORA_TEST_DATA_DIR;
}

}  // namespace vendora::test
