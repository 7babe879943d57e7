// The soak's restless player (soakgen) and the level saves it plays from (ovix --write-level-saves): its
// scripts are replays the game reads, never press a button that ends the program as the screens lay them
// out today, leave no key held, and put the game into play on the level slot asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "BuildPaths.h"
#include "RunGame.h"
#include "core/SaveGame.h"
#include "platform/Replay.h"
#include "ui/objIntroScreen.h"
#include "ui/objResultScreen.h"

namespace {

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

struct Rect {
    int x, y, width, height;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The buttons that end the program, where the screens put them: title Exit, lost Exit, win Exit.
std::vector<Rect> quitButtons()
{
    std::vector<Rect> rects;
    const auto collect = [&](const ElementList& elements, int exitId) {
        elements.forEach([&](const std::shared_ptr<objUIbase>& e) {
            if (e->id == exitId) {
                rects.push_back({e->x, e->y, e->width, e->height});
            }
        });
    };
    collect(std::dynamic_pointer_cast<objIntroScreen>(screens[ScreenId::Title])->elementList, objIntroScreen::exitId);
    collect(std::dynamic_pointer_cast<objResultScreen>(screens[ScreenId::Lost])->elementList, objResultScreen::exitId);
    collect(std::dynamic_pointer_cast<objResultScreen>(screens[ScreenId::Win])->elementList, objResultScreen::exitId);
    return rects;
}

// One frame of a line of a script, and the rest of the line.
bool splitEvent(const std::string& line, long& frame, std::string& event)
{
    std::istringstream in(line);
    if (!(in >> frame)) {
        return false;
    }
    std::getline(in >> std::ws, event);
    return true;
}

}  // namespace

TEST(SoakPlayer, ScriptsReplayAndNeverPressAQuitButtonOrLeaveAKeyHeld)
{
    std::vector<Rect> quits;
    {
        UiGame game;
        quits = quitButtons();
    }
    ASSERT_EQ(quits.size(), 3u);
    constexpr long frames = 216000;
    RunGame runner;
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameRun made = runner.runProgram(
            {buildPaths::soakgen, std::to_string(seed), std::to_string(frames), std::to_string(seed % 10)});
        ASSERT_EQ(made.exitStatus, 0) << made.output;
        const std::vector<std::string> lines = splitLines(made.output);
        Replay replay;
        std::string error;
        ASSERT_TRUE(replay.parse(lines, "soakgen", error)) << error;

        int cursorX = 0;
        int cursorY = 0;
        long lastFrame = 0;
        // The keys down, with the frame each went down.
        std::vector<std::pair<std::string, long>> held;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            long frame = 0;
            std::string event;
            ASSERT_TRUE(splitEvent(lines[i], frame, event)) << lines[i];
            ASSERT_GE(frame, lastFrame) << lines[i];
            ASSERT_LE(frame, frames) << lines[i];
            lastFrame = frame;
            if (event.starts_with("move ")) {
                std::istringstream(event.substr(5)) >> cursorX >> cursorY;
            } else if (event == "buttondown 1") {
                for (const Rect& quit : quits) {
                    ASSERT_FALSE(quit.contains(cursorX, cursorY))
                        << "frame " << frame << " presses at " << cursorX << "," << cursorY;
                }
            } else if (event.starts_with("keydown ")) {
                held.emplace_back(event.substr(8), frame);
            } else if (event.starts_with("keyup ")) {
                const auto it = std::find_if(held.begin(), held.end(),
                                             [&](const auto& down) { return down.first == event.substr(6); });
                ASSERT_NE(it, held.end()) << lines[i];
                held.erase(it);
            }
        }
        // Only a key pressed in the last seconds may still be down when the script ends.
        for (const auto& [key, frame] : held) {
            EXPECT_GT(frame, frames - 300) << key << " pressed at frame " << frame << " is never released";
        }
    }
}

TEST(SoakPlayer, LevelSavesAreTheGamesOwnAndThePlayerStartsOnItsHomeLevel)
{
    RunGame runner;
    const GameRun written = runner.run({"--video=null", "--write-level-saves"});
    ASSERT_EQ(written.exitStatus, 0) << written.output;
    const std::vector<std::string> names = splitLines(written.file("gamelist.txt"));
    ASSERT_EQ(names.size(), 12u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        SaveGame save;
        std::string why;
        ASSERT_TRUE(save.parse(written.file("safeGame_" + std::to_string(n - 1) + ".rgf"), appVersion, why)) << why;
        EXPECT_EQ(save.main.level, n);
        EXPECT_EQ(save.main.podRemaining, 3);
        EXPECT_TRUE(save.mothership.pods.empty());
        EXPECT_EQ(names[static_cast<std::size_t>(n - 1)], "Level " + std::to_string(n));
    }

    for (const int slot : {0, 4, 9}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const GameRun made = runner.runProgram({buildPaths::soakgen, "3", "36000", std::to_string(slot)});
        ASSERT_EQ(made.exitStatus, 0) << made.output;
        // A minute in: in play on the home level.
        const GameRun played = runner.run({"--video=null", "--frames", "700", "--dump-state", "state.txt"}, made.output);
        ASSERT_EQ(played.exitStatus, 0) << played.output;
        const std::vector<std::string> state = splitLines(played.file("state.txt"));
        const auto has = [&](const std::string& line) { return std::find(state.begin(), state.end(), line) != state.end(); };
        EXPECT_TRUE(has("screen 1 5")) << played.file("state.txt").substr(0, 200);
        EXPECT_TRUE(has("level " + std::to_string(slot + 1) + " 0")) << played.file("state.txt").substr(0, 200);
    }
}

// The level starts never take a slot that holds a game unless asked to: refused with one line, nothing
// written; with --force they replace it.
TEST(SoakPlayer, LevelSavesLeaveTheSlotsOfGamesAloneUnlessForced)
{
    RunGame runner;
    const std::string players = "a game of the player's\r\n";
    runner.writeFile("safeGame_3.rgf", players);
    runner.writeFile("safeGame_9.rgf", players);
    const GameRun refused = runner.run({"--video=null", "--write-level-saves"});
    EXPECT_EQ(refused.exitStatus, 1) << refused.output;
    const std::string said = "save slots 4, 10 in " + runner.directory() + " hold games; --force overwrites them\n";
    EXPECT_NE(refused.output.find(said), std::string::npos) << refused.output;
    EXPECT_EQ(refused.file("safeGame_3.rgf"), players);
    EXPECT_EQ(refused.file("safeGame_9.rgf"), players);
    EXPECT_FALSE(refused.exists("safeGame_0.rgf"));
    EXPECT_FALSE(refused.exists("gamelist.txt"));

    const GameRun forced = runner.run({"--video=null", "--write-level-saves", "--force"});
    ASSERT_EQ(forced.exitStatus, 0) << forced.output;
    SaveGame save;
    std::string why;
    ASSERT_TRUE(save.parse(forced.file("safeGame_3.rgf"), appVersion, why)) << why;
    EXPECT_EQ(save.main.level, 4);
}

// Ten simulated minutes of the restless player under the invariant checks: they hold, and the player
// spent most of them flying, on more than one level.
TEST(SoakPlayer, TenMinutesMostlyInPlay)
{
    RunGame runner;
    ASSERT_EQ(runner.run({"--video=null", "--write-level-saves"}).exitStatus, 0);
    const GameRun made = runner.runProgram({buildPaths::soakgen, "5", "36000", "6"});
    ASSERT_EQ(made.exitStatus, 0) << made.output;
    const GameRun played = runner.run({"--video=null", "--frames", "36000", "--check-invariants"}, made.output);
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::size_t at = played.output.find("in play ", played.output.find("checks held"));
    ASSERT_NE(at, std::string::npos) << played.output;
    int percent = 0;
    char levels[64] = {};
    ASSERT_EQ(std::sscanf(played.output.c_str() + at, "in play %d%% of 36000 frames, levels %63[0-9,];", &percent, levels), 2)
        << played.output;
    EXPECT_GE(percent, 50) << played.output;
    EXPECT_NE(std::string(",").append(levels).append(",").find(",7,"), std::string::npos) << played.output;
}

// Groups of three and four: after some clicks on the ticker the player stays with the group, going round its
// pods with the pad's X and firing the retro engine, until after the fourth pod would have come.
TEST(SoakPlayer, StaysWithAGroupPastItsFourthPod)
{
    RunGame runner;
    const GameRun made = runner.runProgram({buildPaths::soakgen, "1", "216000", "1"});
    ASSERT_EQ(made.exitStatus, 0) << made.output;
    const std::vector<std::string> lines = splitLines(made.output);
    int groups = 0;
    long clicked = -1;
    long lastX = -1;
    bool clickedElsewhere = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        long frame = 0;
        std::string event;
        ASSERT_TRUE(splitEvent(lines[i], frame, event)) << lines[i];
        if (event == "move 415 50") {
            if (clicked >= 0 && !clickedElsewhere && lastX > clicked + 3002) {
                ++groups;
            }
            clicked = frame;
            clickedElsewhere = false;
        } else if (event.starts_with("move ") || event.starts_with("keydown F") || event.starts_with("keydown Escape")) {
            clickedElsewhere = true;
        } else if (event == "paddown X") {
            lastX = frame;
        }
    }
    EXPECT_GE(groups, 5);
}
