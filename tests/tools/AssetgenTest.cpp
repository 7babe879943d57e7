// The data generator is deterministic: a second run writes the same bytes as the build's own run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    const pid_t child = fork();
    if (child == 0) {
        execl(OVIX_ASSETGEN, OVIX_ASSETGEN, out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(OVIX_DATA_DIR)) {
        const fs::path relative = fs::relative(entry.path(), OVIX_DATA_DIR);
        if (!entry.is_regular_file() || relative.filename() == ".generated") {
            continue;
        }
        ASSERT_TRUE(fs::exists(out / relative)) << relative;
        EXPECT_TRUE(contents(entry.path()) == contents(out / relative)) << relative << " differs";
        ++compared;
    }
    // 110 game files and the two font licences.
    EXPECT_EQ(compared, 112);
    std::error_code ignored;
    fs::remove_all(out, ignored);
}
