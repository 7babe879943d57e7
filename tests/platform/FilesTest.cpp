#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Files.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string and holds the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "ovix-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test takes away write permission on the directory, and without it remove_all could
        // not delete the entries. Errors are collected instead of thrown, so cleanup cannot raise
        // an exception.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    void writeRaw(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the bytes
        // can be read back at once.
        std::ofstream(dir + name, std::ios::binary) << bytes;
    }
    std::string readRaw(const std::string& name) const
    {
        std::ifstream in(dir + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::vector<std::string> readLines(const std::string& name) const
    {
        std::vector<std::string> lines;
        const TextFile file = openForReading(dir + name);
        EXPECT_TRUE(file);
        // The end must be asked for before each read: readTextLine gives an empty string both for
        // a blank line and past the end, so its result cannot stop the loop.
        while (!atEnd(file)) {
            lines.push_back(readTextLine(file));
        }
        EXPECT_TRUE(closeFile(file));
        return lines;
    }
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string dir;
};

}  // namespace

TEST_F(FilesTest, WritesEveryLineWithCarriageReturnAndLineFeed)
{
    const TextFile file = openForWriting(dir + "out.txt");
    ASSERT_TRUE(file);
    writeTextLine(file, "first line");
    writeTextLine(file, "");
    writeTextLine(file, "3.14");
    ASSERT_TRUE(closeFile(file));
    // The raw bytes prove the line endings; reading by lines would not, since it drops the
    // carriage return.
    EXPECT_EQ(readRaw("out.txt"), "first line\r\n\r\n3.14\r\n");
    EXPECT_EQ(readLines("out.txt"), (std::vector<std::string>{"first line", "", "3.14"}));
    EXPECT_EQ(leftovers(), std::vector<std::string>{"out.txt"});
}

TEST_F(FilesTest, LinesEndAtLineFeedZeroByteOrEndOfFile)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Strings holding a zero byte are built with an explicit length, as a plain literal would stop
    // at the zero. A final terminator opens no further line: "one\ntwo\n" gives two lines, not
    // three. Carriage returns vanish wherever they stand, so "x\ry\r\r\n" gives "xy".
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {std::string("a\0b\nc", 5), {"a", "b", "c"}},
        {"\n\n", {"", ""}},
        {"x\ry\r\r\n", {"xy"}},
        {std::string("\0", 1), {""}},
    };
    for (const Case& c : cases) {
        writeRaw("in.txt", c.bytes);
        EXPECT_EQ(readLines("in.txt"), c.lines) << "bytes \"" << c.bytes << "\"";
    }
}

// Lines and their ends wherever they fall against the 64 KiB cap and the reader's blocks.
TEST_F(FilesTest, LongLinesAndTheirEndsAcrossTheCap)
{
    const std::size_t cap = 64 * 1024;
    const std::string a(cap, 'a');
    std::string crs;
    for (int i = 0; i < 40000; ++i) {
        crs += "x\r";
    }
    std::string shortLines;
    for (int i = 0; i < 50000; ++i) {
        shortLines += "ab\n";
    }
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF split at the cap", a.substr(1) + "\r\nb", {a.substr(1), "b"}},
        {"a line exactly the cap", a + "\nb", {a, "b"}},
        {"a zero byte past the cap", a + "aa" + std::string("\0b", 2), {a, "b"}},
        {"a line over the first block's end", "c\n" + std::string(cap, 'd') + "\ne", {"c", std::string(cap, 'd'), "e"}},
        {"carriage returns do not count", crs + "\n", {std::string(40000, 'x')}},
        {"many short lines", shortLines, std::vector<std::string>(50000, "ab")},
        {"a long line with no end", std::string(3 * cap + 5, 'z'), {std::string(cap, 'z')}},
    };
    for (const Case& c : cases) {
        writeRaw("in.txt", c.bytes);
        EXPECT_TRUE(readLines("in.txt") == c.lines) << c.name;
    }
}

TEST_F(FilesTest, AHugeLineIsCutAndTheRestOfItSkipped)
{
    writeRaw("huge.txt", std::string(1000000, 'x') + "\nnext\n");
    const std::vector<std::string> lines = readLines("huge.txt");
    ASSERT_EQ(lines.size(), 2u);
    // Of the 1,000,000 characters, 65,536 are kept. The other 934,464 are consumed up to the line
    // feed, otherwise they would come back as further lines before "next".
    EXPECT_EQ(lines[0].size(), 64u * 1024u);
    EXPECT_EQ(lines[1], "next");
}

TEST_F(FilesTest, ReadingPastTheEndGivesEmptyLines)
{
    writeRaw("one.txt", "only\n");
    const TextFile file = openForReading(dir + "one.txt");
    EXPECT_EQ(readTextLine(file), "only");
    // The end is reported as soon as the last line feed is consumed, without a failed read first.
    EXPECT_TRUE(atEnd(file));
    EXPECT_EQ(readTextLine(file), "");
    EXPECT_TRUE(atEnd(file));
}

TEST_F(FilesTest, MissingFilesAndDirectoriesGiveNullHandles)
{
    std::filesystem::create_directory(dir + "sub");
    EXPECT_FALSE(openForReading(dir + "missing.txt"));
    EXPECT_FALSE(openForReading(dir + "sub"));
    EXPECT_FALSE(openForWriting(dir + "sub"));
    EXPECT_FALSE(openForWriting(dir + "no/such/dir/file.txt"));
    // Operations on a null handle do nothing and report the end.
    const TextFile none;
    EXPECT_EQ(readTextLine(none), "");
    writeTextLine(none, "ignored");
    EXPECT_TRUE(atEnd(none));
    EXPECT_FALSE(closeFile(none));
}

TEST_F(FilesTest, TheOldFileStaysUntilTheNewOneIsClosed)
{
    writeRaw("save.txt", "old\r\n");
    const TextFile file = openForWriting(dir + "save.txt");
    ASSERT_TRUE(file);
    writeTextLine(file, "new");
    // The written line does not show under the final name yet; closeFile is the step that replaces
    // the old content.
    EXPECT_EQ(readRaw("save.txt"), "old\r\n");
    ASSERT_TRUE(closeFile(file));
    EXPECT_EQ(readRaw("save.txt"), "new\r\n");
    // A handle can be closed once; a second close reports false.
    EXPECT_FALSE(closeFile(file));
}

TEST_F(FilesTest, AnAbandonedWriteLeavesTheOldFileAndNoTemporary)
{
    writeRaw("save.txt", "old\r\n");
    {
        // The only handle dies with this block without closeFile, which discards the write.
        const TextFile file = openForWriting(dir + "save.txt");
        ASSERT_TRUE(file);
        writeTextLine(file, "half");
    }
    EXPECT_EQ(readRaw("save.txt"), "old\r\n");
    EXPECT_EQ(leftovers(), std::vector<std::string>{"save.txt"});
}

TEST_F(FilesTest, AFailedReplaceReportsFalseAndLeavesNoTemporary)
{
    const TextFile file = openForWriting(dir + "target");
    ASSERT_TRUE(file);
    writeTextLine(file, "data");
    // Something else took the name in the meantime: a directory with content cannot be replaced.
    std::filesystem::create_directories(dir + "target/inside");
    // The name was free when the file was opened, so the failure can only surface here, and the
    // caller learns of it from the return value alone.
    EXPECT_FALSE(closeFile(file));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "target/inside"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{"target"});
}

TEST_F(FilesTest, AReadOnlyDirectoryKeepsItsFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the super-user";
    }
    writeRaw("save.txt", "old\r\n");
    // Read and execute still allow existing files to be opened, but no new entry can be created.
    // Opening for writing therefore fails at once, although save.txt itself is still writable.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(openForWriting(dir + "save.txt"));
    EXPECT_EQ(readRaw("save.txt"), "old\r\n");
}

TEST_F(FilesTest, MakeDirectoriesCreatesParentsAndAcceptsExistingOnes)
{
    EXPECT_TRUE(makeDirectories(dir + "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "a/b/c"));
    EXPECT_TRUE(makeDirectories(dir + "a/b/c"));
    writeRaw("plain", "x");
    // A regular file stands where a parent directory is needed.
    EXPECT_FALSE(makeDirectories(dir + "plain/sub"));
    EXPECT_TRUE(fileExists(dir + "plain"));
    // Directories count as existing too, not just regular files.
    EXPECT_TRUE(fileExists(dir + "a/b"));
    EXPECT_FALSE(fileExists(dir + "nothing"));
}

TEST(GameDirectories, ExecutableDirectoryHoldsTheRunningProgram)
{
    const std::string directory = executableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    EXPECT_EQ(directory.front(), '/');
    // This holds only while the test program is named ovix_tests.
    EXPECT_TRUE(fileExists(directory + "ovix_tests"));
}

TEST(GameDirectories, UserDataDirectoryFollowsXdgDataHomeThenHome)
{
    struct Case {
        const char* dataHome;  // null: unset
        const char* home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME wins, with or without a trailing slash, and the result has a
    // single slash at the join. Relative, empty and unset values fall back to HOME.
    const Case cases[] = {
        {"/data/home", "/home/pilot", "/data/home/ovix/"},
        {"/data/home/", "/home/pilot", "/data/home/ovix/"},
        {"relative/dir", "/home/pilot", "/home/pilot/.local/share/ovix/"},
        {"", "/home/pilot", "/home/pilot/.local/share/ovix/"},
        {nullptr, "/home/pilot", "/home/pilot/.local/share/ovix/"},
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    // The values are copied because setenv may invalidate the pointers getenv returned; afterwards
    // savedData serves only to tell unset from set.
    const std::string oldData = savedData != nullptr ? savedData : "";
    const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        if (c.dataHome != nullptr) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        setenv("HOME", c.home, 1);
        // A non-fatal check, so a wrong case still reaches the code below that restores the
        // environment.
        EXPECT_EQ(userDataDirectory(), c.expected) << (c.dataHome != nullptr ? c.dataHome : "(unset)");
    }
    if (savedData != nullptr) {
        setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", oldHome.c_str(), 1);
}
