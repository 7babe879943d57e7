// The data generator is deterministic: a second run writes the same bytes as the build's own run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(Assetgen, SecondRunWritesIdenticalFiles)
{
    std::string pattern = (fs::temp_directory_path() / "ovix-assetgen-XXXXXX").string();
    const fs::path out = mkdtemp(pattern.data());
    // The catalogs come from the build (msgfmt), and the generator draws and speaks each language with them.
    fs::copy(fs::path(buildPaths::dataDir) / "locale", out / "locale", fs::copy_options::recursive);
    const pid_t child = fork();
    if (child == 0) {
        execl(buildPaths::assetgen, buildPaths::assetgen, out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(buildPaths::dataDir)) {
        const fs::path relative = fs::relative(entry.path(), buildPaths::dataDir);
        if (!entry.is_regular_file() || relative.filename() == ".generated") {
            continue;
        }
        ASSERT_TRUE(fs::exists(out / relative)) << relative;
        EXPECT_TRUE(contents(entry.path()) == contents(out / relative)) << relative << " differs";
        ++compared;
    }
    // 111 game files (the game's 110 and the low-supply alarm), the two font licences and the fallback face;
    // then for each language its catalog, 18 pictures with words and 27 radio clips.
    int languages = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(buildPaths::dataDir) / "locale")) {
        languages += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(languages, 3);
    EXPECT_EQ(compared, 114 + languages * (1 + 18 + 27));
    std::error_code ignored;
    fs::remove_all(out, ignored);
}
