// Files are written whole or reported as failed: a full disk, a file size
// limit or a device that takes nothing never leaves a cut file that looks
// written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zorvia_write_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FileWriteTest, WritesAWholeFileAndReplacesAnOldOne) {
    const fs::path target = dir_ / "shot.png";
    std::string why;
    ASSERT_TRUE(zv::writeWholeFile(target.string(), "first", why)) << why;
    ASSERT_TRUE(zv::writeWholeFile(target.string(), "second, longer", why)) << why;
    EXPECT_EQ(contentOf(target), "second, longer");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no partial file is left";
}

// A write that runs out of room (here the process's file size limit, as a
// full disk would) fails, keeps the file that was there and leaves nothing
// cut beside it.
TEST_F(FileWriteTest, AWriteThatRunsOutOfRoomFailsAndKeepsTheOldFile) {
    const fs::path target = dir_ / "shot.png";
    std::string why;
    ASSERT_TRUE(zv::writeWholeFile(target.string(), "the old picture", why)) << why;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = zv::writeWholeFile(target.string(), std::string(100000, 'x'), why);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(contentOf(target), "the old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no partial file is left";
}

TEST_F(FileWriteTest, PlacesThatCannotTakeTheFileFail) {
    std::string why;
    EXPECT_FALSE(zv::writeWholeFile("/dev/full", "bytes", why));
    EXPECT_FALSE(zv::writeWholeFile(dir_.string(), "bytes", why));
    EXPECT_FALSE(zv::writeWholeFile((dir_ / "no" / "such" / "folder.png").string(), "bytes", why));
    // A device is written through, not replaced.
    EXPECT_TRUE(zv::writeWholeFile("/dev/null", "bytes", why)) << why;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileWriteTest, AReadPastItsLimitIsRefused) {
    std::string bytes, why;
    EXPECT_EQ(zv::readWholeFile("/dev/zero", bytes, why, 1 << 20), zv::FileRead::TooLarge);
    EXPECT_TRUE(bytes.empty());
    const fs::path file = dir_ / "script";
    std::ofstream(file) << std::string(2000, 'x');
    EXPECT_EQ(zv::readWholeFile(file.string(), bytes, why, 1999), zv::FileRead::TooLarge);
    EXPECT_EQ(zv::readWholeFile(file.string(), bytes, why, 2000), zv::FileRead::Read);
    EXPECT_EQ(bytes.size(), 2000u);
}

}  // namespace
