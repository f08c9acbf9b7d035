// SPDX-License-Identifier: GPL-3.0-or-later
// Where installed data files are found: the working directory first, then the data directory.
#include "core/DataFiles.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

namespace fs = std::filesystem;

fs::path makeDir(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

void touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

TEST(DataLocations, TheWorkingDirectoryComesBeforeTheDataDirectoryAndUserFilesGoApart) {
    const fs::path working = makeDir("trabajo");
    const fs::path installed = makeDir("datos");
    const fs::path user = makeDir("usuario");
    ASSERT_FALSE(working.empty() || installed.empty() || user.empty());
    DataLocations locations{working, installed, user / "vendora"};
    touch(installed / "glosario.dat");
    touch(installed / "KUESTA.DAT");
    touch(working / "KUESTA.DAT");

    EXPECT_EQ(locations.findInstalled("KUESTA.DAT"), working / "KUESTA.DAT");
    EXPECT_EQ(locations.findInstalled("glosario.dat"), installed / "glosario.dat");
    EXPECT_EQ(locations.findInstalled("SEG.TAB"), std::nullopt);

    // Asking where a file lives creates nothing; asking to write it makes its folder.
    EXPECT_EQ(locations.userFile("MUS.DAT"), user / "vendora" / "MUS.DAT");
    EXPECT_FALSE(fs::exists(user / "vendora"));
    EXPECT_EQ(locations.userFileForWriting("MUS.DAT"), user / "vendora" / "MUS.DAT");
    EXPECT_TRUE(fs::is_directory(user / "vendora"));
    for (const fs::path& dir : {working, installed, user}) fs::remove_all(dir);
}

}  // namespace
}  // namespace vendora::core
