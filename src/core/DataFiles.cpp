// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DataFiles.h"

#include <cstdlib>
#include <system_error>

namespace vendora::core {
namespace fs = std::filesystem;

namespace {
// An unset variable and one set to empty both give an empty string, and every caller treats both
// as absent.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

DataLocations DataLocations::fromEnvironment(const fs::path& defaultInstalledDataDir) {
    DataLocations locations;
    std::error_code ec;
    // On failure ec is set and the path stays empty, which findInstalled then skips.
    locations.workingDirectory = fs::current_path(ec);

    const std::string dataDir = environment("VENDORA_DATA_DIR");
    locations.installedDataDir = dataDir.empty() ? defaultInstalledDataDir : fs::path(dataDir);

    const std::string userData = environment("VENDORA_USER_DATA");
    // Precedence: VENDORA_USER_DATA as given, then $XDG_DATA_HOME/vendora, then
    // $HOME/.local/share/vendora, falling back to the relative ./.local/share/vendora when HOME is
    // unset or empty.
    if (!userData.empty()) {
        locations.userDataDir = userData;
    } else if (const std::string xdg = environment("XDG_DATA_HOME"); !xdg.empty()) {
        locations.userDataDir = fs::path(xdg) / "vendora";
    } else {
        const std::string home = environment("HOME");
        locations.userDataDir = fs::path(home.empty() ? "." : home) / ".local" / "share" / "vendora";
    }
    return locations;
}

std::optional<fs::path> DataLocations::findInstalled(const std::string& bareName) const {
    std::error_code ec;
    // The working directory is tried first, so a file there shadows the installed one of the same
    // name.
    for (const fs::path& dir : {workingDirectory, installedDataDir}) {
        if (dir.empty()) continue;
        const fs::path candidate = dir / bareName;
        // With an error_code, is_regular_file returns false instead of throwing, so an unreadable
        // place or a directory of that name counts as not holding the file.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

fs::path DataLocations::userFile(const std::string& bareName) const {
    return userDataDir / bareName;
}

fs::path DataLocations::userFileForWriting(const std::string& bareName) const {
    // A folder that cannot be made shows up as the write's own failure, reported there.
    std::error_code ignored;
    // create_directories also makes missing parents and does nothing when the folder already
    // exists.
    fs::create_directories(userDataDir, ignored);
    return userFile(bareName);
}

}  // namespace vendora::core
