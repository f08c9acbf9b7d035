// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: the input as a stream, a scratch folder of the process's own for
// readers that take a file name, and a check that stops the run when a rule is broken.

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vendora::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline std::istringstream stream(const std::uint8_t* data, std::size_t size) {
    return std::istringstream(text(data, size), std::ios::binary);
}

// A folder of this process's own under the system's temporary folder, made once and removed when
// the process ends.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vendora-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    // Registered once the folder exists, so it runs before the path itself is destroyed.
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
            std::filesystem::remove_all(scratchFolder(), ignored);
        }) == 0;
    }();
    (void)removedAtExit;
    return folder;
}

// The input written to a file of the scratch folder, for readers that open a file by name.
inline std::filesystem::path inputFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const std::filesystem::path path = scratchFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    return path;
}

// A rule the program relies on does not hold: stop with the reason, so the input is kept.
inline void require(bool condition, const char* rule) {
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", rule);
        std::abort();
    }
}

}  // namespace vendora::fuzz
