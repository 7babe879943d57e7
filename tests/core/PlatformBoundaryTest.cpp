#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <array>
#include <set>
#include <sstream>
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
    const std::array<std::string_view, 11> gameFacing = {"Audio.h", "Clock.h",      "Display.h",  "Draw.h",
                                                          "Files.h", "Input.h",      "InputEvent.h", "Platform.h",
                                                          "Share.h", "Sprite.h", "Translate.h"};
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

namespace {

// The functions a folder's sources define outside their files' own namespaces, by name ("Class::member" for
// members), from the lines that start a definition at the left margin.
std::set<std::string> definedIn(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream file(entry.path());
        std::string line;
        bool ownNamespace = false;
        while (std::getline(file, line)) {
            if (line.rfind("namespace {", 0) == 0) {
                ownNamespace = true;
                continue;
            }
            if (line.rfind("}  // namespace", 0) == 0) {
                ownNamespace = false;
                continue;
            }
            const std::size_t open = line.find('(');
            if (ownNamespace || line.empty() || open == std::string::npos || line.back() == ';'
                || !(std::isalpha(static_cast<unsigned char>(line[0])) != 0) || line.rfind("static ", 0) == 0
                || line.rfind("namespace", 0) == 0 || line.rfind("struct", 0) == 0 || line.rfind("class", 0) == 0) {
                continue;
            }
            std::size_t start = open;
            while (start > 0 && (std::isalnum(static_cast<unsigned char>(line[start - 1])) != 0
                                 || line[start - 1] == '_' || line[start - 1] == ':' || line[start - 1] == '~')) {
                --start;
            }
            if (start < open) {
                names.insert(line.substr(start, open - start));
            }
        }
    }
    return names;
}

}  // namespace

// Backend.h lists everything a back end provides: whatever both back ends define is in it, and whatever it
// declares both define (the browser's is not built here, so this is where it is seen to lag behind).
TEST(PlatformBoundary, BackendListsWhatBothBackEndsDefineAndNothingElse)
{
    const std::filesystem::path platform = std::filesystem::path(buildPaths::sourceDir) / "src" / "platform";
    std::set<std::string> desktop = definedIn(platform / "sdl");
    desktop.merge(definedIn(platform));
    const std::set<std::string> browser = definedIn(platform / "web");
    std::ifstream file(platform / "Backend.h");
    std::stringstream text;
    text << file.rdbuf();
    const std::string list = text.str();
    int both = 0;
    for (const std::string& name : browser) {
        if (desktop.count(name) == 0) {
            continue;
        }
        ++both;
        // A member is named in its class's section.
        const std::size_t colons = name.rfind("::");
        const std::string className = colons == std::string::npos ? "" : name.substr(0, colons);
        const std::string member = colons == std::string::npos ? name : name.substr(colons + 2);
        if (member == className || member == "~" + className) {
            continue;
        }
        const bool listed = colons == std::string::npos
                                ? list.find(" " + name + "(") != std::string::npos
                                : list.find(className) != std::string::npos && list.find(member) != std::string::npos;
        EXPECT_TRUE(listed) << name << " is defined by both back ends but not listed in Backend.h";
    }
    EXPECT_GT(both, 40);
    // The functions Backend.h declares: a line that ends a declaration with ");".
    std::istringstream lines(list);
    std::string line;
    int declared = 0;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find('(');
        if (line.empty() || line.rfind("//", 0) == 0 || open == std::string::npos || line.find(");") == std::string::npos) {
            continue;
        }
        const std::size_t start = line.rfind(' ', open) + 1;
        const std::string name = line.substr(start, open - start);
        ++declared;
        EXPECT_EQ(desktop.count(name), 1u) << name << " is not defined by the desktop";
        EXPECT_EQ(browser.count(name), 1u) << name << " is not defined by the browser";
    }
    EXPECT_GT(declared, 30);
}
