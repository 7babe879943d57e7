#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <array>
#include <string>
#include <string_view>

#include "BuildPaths.h"

// Only the platform layer may talk to SDL, OpenGL, OpenAL and the file-format libraries, so that every
// rule of the game runs headless; and the game reaches the platform layer only through its game-facing
// headers.
TEST(PlatformBoundary, OnlyThePlatformIncludesPlatformHeaders)
{
    const std::filesystem::path source = std::filesystem::path(buildPaths::sourceDir) / "src";
    const std::array<std::string_view, 11> platformHeaders = {"SDL", "GL/", "epoxy/", "AL/", "png.h", "jpeglib.h",
                                                              "ft2build.h", "freetype/", "vorbis/", "ogg/", "X11/"};
    // The platform layer's headers that game code may include; the rest (the renderer, the frame record and
    // planner, sprite storage, the calls between platform pieces...) are its own business.
    constexpr std::string_view platformDirectory = "platform/";
    const std::array<std::string_view, 10> gameFacing = {"Audio.h", "Clock.h",      "Display.h",  "Draw.h",
                                                          "Files.h", "Input.h",      "InputEvent.h", "Platform.h",
                                                          "Sprite.h", "Translate.h"};
    // The header named by an include line, or nothing.
    auto includedHeader = [](const std::string& line) -> std::string_view {
        const std::size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos) {
            return {};
        }
        const std::size_t open = line.find_first_of("<\"", hash);
        return open == std::string::npos ? std::string_view() : std::string_view(line).substr(open + 1);
    };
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
            const std::string_view header = includedHeader(line);
            for (const std::string_view platformHeader : platformHeaders) {
                EXPECT_FALSE(header.substr(0, platformHeader.size()) == platformHeader)
                    << relative.string() << ":" << number << ": " << line;
            }
            // Of the platform layer's own headers, only those that face the game.
            if (header.substr(0, platformDirectory.size()) == platformDirectory) {
                const std::string_view name = header.substr(platformDirectory.size(), header.find('"') - platformDirectory.size());
                EXPECT_NE(std::find(gameFacing.begin(), gameFacing.end(), name), gameFacing.end())
                    << relative.string() << ":" << number << ": " << line << " (inside the platform layer)";
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
