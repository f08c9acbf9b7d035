// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's files are. Installed data files (questions, glossary, sample, sounds, help)
// are looked up in the current directory first, then in the program's data directory. Files the
// program writes for itself (the sound setting, the simulator's state) live in the user's data
// directory.

#include <filesystem>
#include <optional>
#include <string>

namespace vendora::core {

struct DataLocations {
    std::filesystem::path workingDirectory;  // searched first
    std::filesystem::path installedDataDir;  // searched second
    std::filesystem::path userDataDir;       // where the program's own files are written

    // From the environment: VENDORA_DATA_DIR overrides the installed data directory and
    // VENDORA_USER_DATA the user's data directory (tests set both); otherwise the data directory
    // is given by the caller (derived from the program's location) and the user's data directory
    // is $XDG_DATA_HOME/vendora or ~/.local/share/vendora.
    static DataLocations fromEnvironment(const std::filesystem::path& defaultInstalledDataDir);

    // The installed data file of that bare name, or nothing when neither place holds it.
    std::optional<std::filesystem::path> findInstalled(const std::string& bareName) const;

    // The path of a file the program keeps for itself (nothing is created).
    std::filesystem::path userFile(const std::string& bareName) const;
    // The same path, for writing the file: the user's data directory is created when missing.
    std::filesystem::path userFileForWriting(const std::string& bareName) const;
};

}  // namespace vendora::core
