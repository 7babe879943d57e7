// A desktop install: `cmake --install` into a temporary prefix, the installed game run from elsewhere and
// after its prefix moved, and the menu entry and metainfo checked by the desktop's own validators.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunGame.h"
#include "BuildPaths.h"
#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

// The installed desktop entry, metainfo and icons are all named after this id, and so is the
// metainfo source under dist/, so it can only change together with those files.
constexpr const char* appId = "org.ovixgame.Ovix";

// Installs the build into DIR/prefix and returns the prefix, ending with '/'.
std::string install(const RunGame& game)
{
    const std::string prefix = game.directory() + "prefix/";
    const GameRun run = game.runProgram({buildPaths::cmake, "--install", buildPaths::buildDir, "--prefix", prefix});
    // A failed install is recorded but does not stop the calling test: ASSERT_ macros cannot be
    // used in a function that returns a value.
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    return prefix;
}

// Width and height from a PNG file's header; 0 when it is not a PNG.
std::pair<int, int> pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the two sizes: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20. A shorter file fails the read and gives {0, 0}.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
        return {0, 0};
    }
    // PNG stores numbers big-endian. The bytes are unsigned so that 128, stored as 00 00 00 80,
    // does not turn negative.
    const auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    return {word(16), word(20)};
}

// The first program of that name on the PATH; empty when there is none.
std::string onPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With "/a:/b" the passes take "/a" from 0 to 2 and "/b" from 3 to 5; start then becomes 6,
    // past the size of 5, and the loop ends. The min() turns "no more colons" into the end of the
    // string.
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (fs::exists(candidate)) {
            return candidate.string();
        }
        start = end + 1;
    }
    return "";
}

// The first match of PATTERN's group in FILE of the source tree; empty when there is none.
std::string firstMatch(const std::string& file, const std::string& pattern)
{
    std::ifstream in(fs::path(buildPaths::sourceDir) / file);
    std::stringstream text;
    text << in.rdbuf();
    // The match refers into this string, so it must be a named variable that outlives the search.
    // A file that cannot be opened leaves it empty, and the function then returns "".
    const std::string content = text.str();
    std::smatch match;
    return std::regex_search(content, match, std::regex(pattern)) ? match[1].str() : "";
}

}  // namespace

TEST(Install, PutsEveryFileInItsPlace)
{
    RunGame game;
    const std::string prefix = install(game);
    for (const std::string& file :
         {std::string("bin/ovix"), std::string("share/ovix/fonts/GenBasB.ttf"), std::string("share/ovix/logo.png"),
          std::string("share/ovix/speech/speech_1.ogg"), "share/applications/" + std::string(appId) + ".desktop",
          "share/metainfo/" + std::string(appId) + ".metainfo.xml", std::string("share/man/man6/ovix.6")}) {
        EXPECT_TRUE(fs::is_regular_file(prefix + file)) << file;
    }
    EXPECT_FALSE(fs::exists(prefix + "share/ovix/.generated"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string edge = std::to_string(size);
        const std::string icon = prefix + "share/icons/hicolor/" + edge + "x" + edge + "/apps/" + appId + ".png";
        // pngSize() gives {0, 0} for a missing or foreign file, so this one check covers presence,
        // format and size.
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
    }
}

TEST(Install, InstalledGameFindsItsDataWhereverThePrefixMoves)
{
    RunGame game;
    const std::string prefix = install(game);
    // The run's own directory has no data/: the game must find share/ovix/ from its executable.
    ASSERT_FALSE(fs::exists(game.directory() + "data"));
    const std::vector<std::string> options = {"--headless", "--save-dir", game.directory(), "--frames", "30"};
    // The prefix is a parameter so that the same options run the game before and after the move;
    // only the extra arguments differ.
    auto runInstalled = [&](const std::string& at, std::vector<std::string> extra) {
        std::vector<std::string> args = {at + "bin/ovix"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return game.runProgram(args);
    };
    const GameRun first = runInstalled(prefix, {"--screenshot", "30:installed.png"});
    ASSERT_EQ(first.exitStatus, 0) << first.output;

    const std::string moved = game.directory() + "elsewhere/";
    // After the rename nothing is left at the path the game was installed to, so a lookup tied to
    // that path would fail here.
    fs::rename(prefix, moved);
    const GameRun relocated = runInstalled(moved, {"--screenshot", "30:moved.png"});
    ASSERT_EQ(relocated.exitStatus, 0) << relocated.output;
    // Both runs write into the same directory, so the first picture can be read through the second
    // run. It must not be empty, or two empty pictures would pass as equal.
    EXPECT_FALSE(relocated.file("installed.png").empty());
    EXPECT_EQ(relocated.file("installed.png"), relocated.file("moved.png"));

    // --data-dir still wins over the installed data.
    const GameRun overridden = runInstalled(moved, {"--data-dir", game.directory() + "nowhere"});
    // Nothing creates "nowhere", so the run has to fail and name it; falling back to the installed
    // data would end with status 0.
    EXPECT_EQ(overridden.exitStatus, 1) << overridden.output;
    EXPECT_NE(overridden.output.find("nowhere"), std::string::npos) << overridden.output;
}

TEST(Install, DesktopEntryAndMetainfoPassTheirValidators)
{
    RunGame game;
    const std::string prefix = install(game);
    const std::string desktopValidate = onPath("desktop-file-validate");
    const std::string appstreamcli = onPath("appstreamcli");
    // A missing validator fails the test rather than skipping it, so an unchecked entry cannot
    // pass unnoticed.
    ASSERT_FALSE(desktopValidate.empty()) << "desktop-file-validate is missing: run scripts/setup";
    ASSERT_FALSE(appstreamcli.empty()) << "appstreamcli is missing: run scripts/setup";

    const GameRun entry = game.runProgram({desktopValidate, prefix + "share/applications/" + appId + ".desktop"});
    EXPECT_EQ(entry.exitStatus, 0) << entry.output;
    // Stricter than the exit status: a remark that still ends with status 0 fails too.
    EXPECT_EQ(entry.output, "");
    // --no-net keeps the result independent of the network. Only the status counts here, not the
    // output.
    const GameRun metainfo = game.runProgram(
        {appstreamcli, "validate", "--no-net", prefix + "share/metainfo/" + appId + ".metainfo.xml"});
    EXPECT_EQ(metainfo.exitStatus, 0) << metainfo.output;
}

TEST(Install, VersionIsTheSameInTheGameItsPackageMetainfoAndManualPage)
{
    const std::string version = firstMatch("debian/changelog", R"re(^ovix \(([^)]+)\))re");
    // Stops here because firstMatch() returns "" on failure, and an empty version would equal the
    // empty results of the checks below.
    ASSERT_FALSE(version.empty());
    RunGame game;
    const GameRun run = game.run({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "OVIX " + version + "\n");
    const std::string metainfo = "dist/" + std::string(appId) + ".metainfo.xml";
    // The search takes the first release in the file, so the newest must stand at the top. The raw
    // string needs its "re" delimiter because the pattern itself contains a parenthesis followed
    // by a quote.
    EXPECT_EQ(firstMatch(metainfo, R"re(<release version="([^"]+)")re"), version) << "the newest metainfo release";
    EXPECT_EQ(firstMatch("dist/ovix.6", R"re(\.TH OVIX 6 "[^"]*" "OVIX ([^"]+)")re"), version) << "the manual page";
}

// The manual page names every option the game takes and its Options page; the metainfo's screenshots are
// pictures the project has.
TEST(Install, ManualPageHasEveryOptionAndMetainfoShowsPicturesThatExist)
{
    const auto read = [](const std::string& name) {
        std::ifstream in(std::string(buildPaths::sourceDir) + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The manual writes a minus as "\-".
    std::string manual = read("dist/ovix.6");
    // Turns "\-\-frames" into "--frames", the form the usage text has. The search resumes at the
    // minus just written, which cannot match again without a backslash.
    for (std::size_t at = manual.find("\\-"); at != std::string::npos; at = manual.find("\\-", at)) {
        manual.replace(at, 2, "-");
    }
    // Kept in a variable because the regex iterators point into it for the whole loop.
    const std::string usage = usageText();
    const std::regex option("--[a-z][a-z-]*");
    int options = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
        ++options;
        EXPECT_NE(manual.find(it->str()), std::string::npos) << it->str() << " is not in the manual page";
    }
    // Guards the loop itself: if the pattern stopped matching the usage text, no option would be
    // checked and the test would still pass. Repeated mentions count again.
    EXPECT_GE(options, 15);
    EXPECT_NE(manual.find(".SH OPTIONS PAGE"), std::string::npos);

    const std::string metainfo = read("dist/" + std::string(appId) + ".metainfo.xml");
    // The greedy part runs to the last slash, so only the file name is captured: "a/b/title.png"
    // gives "title.png".
    const std::regex image("<image>[^<]*/([^/<]+)</image>");
    int images = 0;
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
        ++images;
        EXPECT_TRUE(fs::exists(std::string(buildPaths::sourceDir) + "/docs/screenshots/" + (*it)[1].str()))
            << (*it)[1].str() << " is not one of docs/screenshots/";
    }
    EXPECT_GE(images, 3);
}
