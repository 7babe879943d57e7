#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

// Only the platform layer may talk to SDL, OpenGL, OpenAL and the file-format libraries, so that every
// rule of the game runs headless.
TEST(PlatformBoundary, OnlyThePlatformIncludesPlatformHeaders)
{
    const std::filesystem::path source = std::filesystem::path(OVIX_SOURCE_DIR) / "src";
    const std::regex platformInclude(
        R"(^\s*#\s*include\s*[<"](SDL|GL/|epoxy/|AL/|png\.h|jpeglib\.h|ft2build\.h|freetype/|vorbis/|ogg/))");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), source);
        if (*relative.begin() == "platform") {
            continue;
        }
        std::ifstream file(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(file, line)) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, platformInclude)) << relative.string() << ":" << number << ": " << line;
        }
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
