// The real binary, run headless: start-up, the frame limit, screenshots, record and replay, bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RunGame.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// A data directory of links to the real files, less `left out`; returns its path.
fs::path linkedDataDirectory(const RunGame& game, const fs::path& leftOut)
{
    // Lies inside the run's own directory, so each RunGame can have only one: linking a name a
    // second time would fail.
    const fs::path data = fs::path(game.directory()) / "data";
    fs::create_directories(data);
    // The iterator gives a directory before what is in it, so the folder for a link such as
    // fonts/DurizaZodo.ttf exists by the time the link is made. The path left out is compared
    // relative to the data directory.
    for (const auto& entry : fs::recursive_directory_iterator(buildPaths::dataDir)) {
        const fs::path relative = fs::relative(entry.path(), buildPaths::dataDir);
        if (entry.is_directory()) {
            fs::create_directories(data / relative);
        } else if (relative != leftOut) {
            fs::create_symlink(entry.path(), data / relative);
        }
    }
    return data;
}

}  // namespace

TEST(Foundation, HeadlessRunWritesItsScreenshotAndSettings)
{
    RunGame game;
    // The later frame is asked for first: the order of the options need not be the order of the
    // frames.
    const GameRun run = game.run({"--frames", "120", "--screenshot", "120:f.png", "--screenshot", "1:first.png"});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_TRUE(run.exists("f.png"));
    EXPECT_TRUE(run.exists("first.png"));
    // Skips the first byte of a PNG file, which is not a letter.
    EXPECT_EQ(run.file("f.png").substr(1, 3), "PNG");
    EXPECT_EQ(run.file("ovix.ini"),
              "fullscreen:0\r\nmusicVolume:0.500000000\r\nsfxVolume:0.500000000\r\nvoiceVolume:0.500000000\r\n");
}

// The first run is driven by a script and records itself, the second is driven by that record. If
// input or clock were recorded a frame off, the pictures at frame 60 could differ.
TEST(Foundation, ReplayReproducesARecordedRun)
{
    RunGame game;
    const std::string script = "OVIX replay 1\nclock 123456\n"
                               "3 move 400 300\n10 move 420 310\n20 buttondown 1\n22 buttonup 1\n"
                               "30 keydown P\n31 keyup P\n40 keydown P\n41 keyup P\n50 move 100 100\n";
    const GameRun scripted = game.run({"--frames", "60", "--screenshot", "60:a.png", "--record", game.directory() + "rec.txt"}, script);
    ASSERT_EQ(scripted.exitStatus, 0) << scripted.output;
    const GameRun replayed = game.run({"--frames", "60", "--screenshot", "60:b.png", "--replay", game.directory() + "rec.txt"});
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.output;
    // Without this, two missing pictures would count as equal.
    ASSERT_FALSE(scripted.file("a.png").empty());
    EXPECT_EQ(scripted.file("a.png"), replayed.file("b.png"));
}

// An unknown option, a number that is none, a screenshot without a file name and an option without
// its value. Status 2 sets these apart from a failed start-up, which gives 1.
TEST(Foundation, BadOptionsPrintUsageAndExitTwo)
{
    RunGame game;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--nonsense"}, {"--frames", "ten"}, {"--screenshot", "7"}, {"--save-dir"}}) {
        const GameRun run = game.run(args);
        EXPECT_EQ(run.exitStatus, 2) << args[0] << run.output;
        EXPECT_NE(run.output.find("usage: ovix"), std::string::npos) << args[0];
    }
    EXPECT_EQ(game.run({"--help"}).exitStatus, 0);
    EXPECT_EQ(game.run({"--version"}).exitStatus, 0);
}

TEST(Foundation, MissingAssetIsNamedAndStopsStartUp)
{
    // A picture of the catalogue, and one of its fonts.
    for (const std::string file : {"pod.png", "fonts/DurizaZodo.ttf"}) {
        // A new game for each asset, as the links of the round before would be in the way.
        RunGame game;
        const fs::path data = linkedDataDirectory(game, file);
        const GameRun run = game.run({"--data-dir", data.string(), "--frames", "5"});
        EXPECT_EQ(run.exitStatus, 1) << file << run.output;
        EXPECT_NE(run.output.find(file), std::string::npos) << run.output;
    }
}

TEST(Foundation, BrokenAssetIsNamedAndStopsStartUp)
{
    // Pictures are checked at start-up, not decoded: a picture cut short must still be found there.
    std::ifstream in(fs::path(buildPaths::dataDir) / "explosion.png", std::ios::binary);
    // Read as raw bytes, so that half of it is a true cut: the beginning is intact and a look at
    // the file's header alone would not notice.
    const std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        std::string file;
        std::string content;
    };
    const Case cases[] = {
        {"explosion.ogg", "this is not a sound"},
        {"explosion.png", picture.substr(0, picture.size() / 2)},
    };
    for (const Case& c : cases) {
        RunGame game;
        // The file is left out of the links before it is written. Otherwise the write would follow
        // the link and overwrite the real asset.
        const fs::path data = linkedDataDirectory(game, c.file);
        game.writeFile("data/" + c.file, c.content);
        const GameRun run = game.run({"--data-dir", data.string(), "--frames", "5"});
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
    }
}

TEST(Foundation, NoSoundDeviceMeansASilentGame)
{
    RunGame game;
    // OpenAL Soft takes its list of back ends from this variable; a name it does not know leaves
    // it without a device. The game has to run its frames all the same.
    game.setEnv("ALSOFT_DRIVERS", "nowhere");
    const GameRun run = game.run({"--frames", "30"});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
}

// Unlike sound, a display is required: SDL finds no video driver of this name, and the run must
// end with status 1 and say something instead of ending silently.
TEST(Foundation, NoDisplayIsReportedClearly)
{
    RunGame game;
    game.setEnv("SDL_VIDEODRIVER", "nonexistent");
    const GameRun run = game.run({"--frames", "5"});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_FALSE(run.output.empty());
}

// On a machine with no screen, SDL would fall back to a driver that draws nowhere: a windowed run refuses
// it in one line, while a headless run, or one that names the driver, plays on.
TEST(Foundation, NoScreenIsSaidUnlessTheRunIsHeadlessOrNamesTheDriver)
{
    struct Case {
        const char* name;
        bool headless;
        const char* driver;  // SDL_VIDEODRIVER, or nullptr for none
        int status;
    };
    const Case cases[] = {
        {"windowed, no driver named", false, nullptr, 1},
        {"windowed, offscreen named", false, "offscreen", 0},
        {"headless, no driver named", true, nullptr, 0},
        {"headless, offscreen named", true, "offscreen", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunGame game;
        game.unsetEnv("DISPLAY");
        game.unsetEnv("WAYLAND_DISPLAY");
        if (c.driver != nullptr) {
            game.setEnv("SDL_VIDEODRIVER", c.driver);
        } else {
            game.unsetEnv("SDL_VIDEODRIVER");
        }
        std::vector<std::string> args = {buildPaths::game, "--data-dir", buildPaths::dataDir, "--save-dir",
                                         game.directory(), "--frames", "5"};
        if (c.headless) {
            args.push_back("--headless");
        }
        const GameRun run = game.runProgram(args);
        EXPECT_EQ(run.exitStatus, c.status) << run.output;
        if (c.status == 1) {
            EXPECT_NE(run.output.find("no screen found"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
            // One line of the game's own (the window system's libraries may add theirs).
            std::size_t lines = 0;
            for (std::size_t at = run.output.find("OVIX:"); at != std::string::npos; at = run.output.find("OVIX:", at + 1)) {
                ++lines;
            }
            EXPECT_EQ(lines, 1u) << run.output;
        }
    }
}

// Every sanitized program of the build runs with the same sanitizer options, whoever starts it: the tests
// themselves, the game they start, and the soak's player. Leak detection stays on; glibc's dynamic
// thread-local blocks are not followed (LeakSanitizer's tracer crashes on some of them).
TEST(Foundation, SanitizedProgramsShareOneSetOfOptions)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "not a sanitized build";
#endif
    const auto value = [](const std::string& help, const std::string& flag) {
        const std::size_t at = help.find("\t" + flag + "\n");
        const std::size_t current = help.find("(Current Value: ", at);
        if (at == std::string::npos || current == std::string::npos) {
            return std::string("missing");
        }
        const std::size_t start = current + 16;
        return help.substr(start, help.find(')', start) - start);
    };
    // Each program with arguments that end it at once (this test program runs none of its tests).
    const std::vector<std::vector<std::string>> programs = {
        {buildPaths::game, "--version"}, {buildPaths::soakgen, "--help"}, {"/proc/self/exe", "--gtest_filter=-*"}};
    for (const std::vector<std::string>& program : programs) {
        SCOPED_TRACE(program[0]);
        RunGame game;
        game.setEnv("ASAN_OPTIONS", "help=1");
        const GameRun run = game.runProgram(program);
        EXPECT_EQ(value(run.output, "detect_leaks"), "true") << run.output;
        EXPECT_EQ(value(run.output, "intercept_tls_get_addr"), "false") << run.output;
        EXPECT_EQ(value(run.output, "abort_on_error"), "true") << run.output;
    }
}
