// SPDX-License-Identifier: GPL-3.0-or-later
// A save must reach the disk in order: the new bytes first, then the name that points to them.
// This test binary puts its own fsync() in front of the C library's, so each call the save makes
// is seen with what the folder held at that moment.

#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SyncCall {
    bool directory = false;
    ino_t inode = 0;
    std::string targetAtThatMoment;  // what the saved name held when the call was made
};

std::vector<SyncCall> calls;
fs::path watched;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !watched.empty())
        calls.push_back({S_ISDIR(info.st_mode), info.st_ino, contents(watched)});
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}

TEST(AtomicSaveSync, TheFileIsSyncedBeforeItsNameAndTheFolderAfter) {
    const fs::path dir = fs::temp_directory_path() / ("vendora-sync-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    watched = dir / "caso.tte";
    std::ofstream(watched, std::ios::binary) << "viejo";

    const std::string problem = vendora::core::writeFileAtomically(watched, [](std::ostream& out) { out << "nuevo"; });
    const fs::path target = watched;
    watched.clear();

    EXPECT_EQ(problem, "");
    ASSERT_EQ(calls.size(), 2u);
    // The written file: synced while the name still shows the old text.
    EXPECT_FALSE(calls[0].directory);
    EXPECT_EQ(calls[0].targetAtThatMoment, "viejo");
    // Then the folder, once the name shows the new file.
    struct stat folder {};
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    EXPECT_TRUE(calls[1].directory);
    EXPECT_EQ(calls[1].inode, folder.st_ino);
    EXPECT_EQ(calls[1].targetAtThatMoment, "nuevo");
    EXPECT_EQ(contents(target), "nuevo");
    fs::remove_all(dir);
}
