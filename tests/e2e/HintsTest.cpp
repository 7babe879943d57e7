// A new player's first level with hints: each hint comes when its moment comes, names the key the player
// bound, and goes once the player has done what it says; the same run without hints shows none and plays
// exactly the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PictureCompare.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "platform/Sprite.h"

namespace {

// The hints, as the state dump numbers them.
enum Hint { Launch, Goal, Retro, Steer, Landing, Switch, Package };
constexpr int keyboard = 0;
constexpr int noCode = -1;
// A hint fades out over 12 frames once done; a frame or two more for the frame it is noticed in.
constexpr long goneWithin = 15;

struct Shown {
    int hint = -1;
    long from = 0;
    long to = 0;
    int device = 0;
    int code = 0;
};

std::vector<Shown> hintsOf(const std::string& dump)
{
    std::istringstream lines(dump);
    std::string line;
    std::vector<Shown> shown;
    while (std::getline(lines, line)) {
        if (line.rfind("hints", 0) != 0) {
            continue;
        }
        std::istringstream numbers(line.substr(5));
        Shown entry;
        while (numbers >> entry.hint >> entry.from >> entry.to >> entry.device >> entry.code) {
            shown.push_back(entry);
        }
    }
    return shown;
}

std::string withoutHints(const std::string& dump)
{
    std::istringstream lines(dump);
    std::string line;
    std::string rest;
    while (std::getline(lines, line)) {
        if (line.rfind("hints", 0) != 0) {
            rest += line + "\n";
        }
    }
    return rest;
}

const Shown* first(const std::vector<Shown>& shown, int hint)
{
    for (const Shown& entry : shown) {
        if (entry.hint == hint) {
            return &entry;
        }
    }
    return nullptr;
}

// The first level as a new player flies it, the retro engine bound to W: the group of one launched with
// a click in frame 61, the retro tried in 420 to 460, the pod steered over the pad from 520 to 1000 and
// set down with the retro from 1402 (it lands in frame 1492). The next group (three pods) goes with L in
// 2850; the first of them hovers on its retro from 3100 while the second comes in 3851, and Space takes
// control of it in 3950.
std::string firstLevel(bool hints)
{
    ReplayScript script;
    if (hints) {
        script.then("option hints on\n");
    }
    script.then("option key.retro W\n");
    script.click(5, place::splash).click(20, place::newGame).click(40, place::briefingStart).click(60, place::tickerLaunch);
    script.hold("W", 420, 460).hold("Left", 520, 760).hold("Right", 760, 1000).hold("W", 1402, 1452);
    script.hold("L", 2850, 2851).hold("W", 3100, 3200).hold("Space", 3950, 3951);
    return script;
}

constexpr long lastFrame = 4000;
constexpr long retroShown = 440;
constexpr long landed = 1492;

}  // namespace

TEST(Hints, ANewPlayersFirstLevelIsTaughtStepByStepWithTheirOwnKeys)
{
    RunGame withHints;
    const GameRun on = withHints.run({"--frames", std::to_string(lastFrame), "--dump-state", "state.txt",
                                      "--screenshot", std::to_string(retroShown) + ":hint.png"},
                                     firstLevel(true));
    ASSERT_EQ(on.exitStatus, 0) << on.output;
    const std::string dump = on.file("state.txt");
    const std::vector<Shown> shown = hintsOf(dump);
    ASSERT_FALSE(shown.empty()) << dump;

    // Each hint in turn, from the moment it helps until the player has done what it says.
    struct Case {
        int hint;
        long notBefore;
        long goneBy;
        int code;
    };
    const Case cases[] = {
        // Play begins in frame 41: launching comes first, and goes with the click on the ticker.
        {Launch, 41, 62 + goneWithin, 'L'},
        // What the level asks, while the pod comes down behind the top panel (it is in sight from 270).
        {Goal, 62, 270 + goneWithin, noCode},
        // The retro engine once the pod is in sight, named by the key the player bound.
        {Retro, 270, 460 + goneWithin, 'W'},
        // The side thrusters once the retro is known: taught by 20 frames of thrust.
        {Steer, 460, 540 + goneWithin, 37},
        // What a good landing needs, low over the ground, until the pod is down.
        {Landing, 1000, landed + goneWithin, noCode},
        // Two pods of the second group in flight: Space passes control on.
        {Switch, 3851, 3950 + goneWithin, ' '},
    };
    long previousFrom = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const Shown* entry = first(shown, c.hint);
        ASSERT_NE(entry, nullptr) << dump;
        EXPECT_GE(entry->from, c.notBefore);
        EXPECT_GT(entry->to, entry->from);
        EXPECT_LE(entry->to, c.goneBy);
        EXPECT_GE(entry->from, previousFrom);
        EXPECT_EQ(entry->device, keyboard);
        EXPECT_EQ(entry->code, c.code);
        previousFrom = entry->from;
    }
    // Packages are explained while they fall, one kind at a time (level 1 drops air and fuel).
    bool air = false;
    bool fuel = false;
    for (const Shown& entry : shown) {
        EXPECT_NE(entry.to, -1) << "hint " << entry.hint << " is still shown at the end";
        if (entry.hint == Package) {
            air = air || entry.code == 0;
            fuel = fuel || entry.code == 3;
            EXPECT_LE(entry.to - entry.from, 420 + goneWithin);
        }
    }
    EXPECT_TRUE(air && fuel) << dump;
    // One at a time: each goes before the next comes.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].from, shown[i - 1].to);
    }
    // Taught once: a hint done does not come back.
    for (const int hint : {Launch, Retro, Steer, Landing, Switch}) {
        int times = 0;
        for (const Shown& entry : shown) {
            times += entry.hint == hint ? 1 : 0;
        }
        EXPECT_EQ(times, 1) << "hint " << hint;
    }

    // Without hints nothing is shown, and the game is the same to the last number.
    RunGame withoutThem;
    const GameRun off = withoutThem.run({"--frames", std::to_string(lastFrame), "--dump-state", "state.txt",
                                         "--screenshot", std::to_string(retroShown) + ":plain.png"},
                                        firstLevel(false));
    ASSERT_EQ(off.exitStatus, 0) << off.output;
    const std::string plainDump = off.file("state.txt");
    EXPECT_TRUE(hintsOf(plainDump).empty()) << plainDump;
    EXPECT_NE(plainDump.find("\nhints\r\n"), std::string::npos) << plainDump;
    EXPECT_EQ(withoutHints(dump), withoutHints(plainDump));

    // The hint is drawn in its band above the bottom panel and nowhere else.
    const Sprite hint = loadSprite(on.directory + "hint.png");
    const Sprite plain = loadSprite(off.directory + "plain.png");
    ASSERT_TRUE(hint && plain) << lastLoadError();
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool differs = readPixel(hint, 0, x, y) != readPixel(plain, 0, x, y);
            const bool inBand = x >= 190 && x < 790 && y >= 430 && y < 537;
            (inBand ? inside : outside) += differs ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 5000);
}

// The help screen writes the key the player bound into its column: with the retro engine on W, only the
// first row's cap differs from the help of a player with the original keys.
TEST(Hints, TheHelpShowsTheKeyThePlayerBound)
{
    const auto helpFrom = [](const std::string& options) {
        ReplayScript script;
        script.then(options);
        // The briefing's Help button.
        script.click(5, place::splash).click(20, place::newGame).click(40, {50, 562}).move(50, {790, 590});
        return std::string(script);
    };
    RunGame original;
    const GameRun plain = original.run({"--frames", "60", "--screenshot", "60:help.png"}, helpFrom(""));
    RunGame rebound;
    const GameRun onW = rebound.run({"--frames", "60", "--screenshot", "60:help.png"}, helpFrom("option key.retro W\n"));
    ASSERT_EQ(plain.exitStatus, 0) << plain.output;
    ASSERT_EQ(onW.exitStatus, 0) << onW.output;
    const Sprite before = loadSprite(plain.directory + "help.png");
    const Sprite after = loadSprite(onW.directory + "help.png");
    ASSERT_TRUE(before && after) << lastLoadError();
    int inFirstRow = 0;
    int elsewhere = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool differs = readPixel(before, 0, x, y) != readPixel(after, 0, x, y);
            const bool firstRow = x >= 36 && x < 380 && y >= 128 && y < 128 + 32;
            (firstRow ? inFirstRow : elsewhere) += differs ? 1 : 0;
        }
    }
    EXPECT_GT(inFirstRow, 30);
    EXPECT_EQ(elsewhere, 0);
}
