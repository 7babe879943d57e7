// Every game is recorded level by level into the save folder's recordings/; `ovix --watch FILE` plays a
// level's recording from the level's start and ends where the level ended, in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "RunGame.h"
#include "core/objLevelRecording.h"

namespace {

std::vector<std::string> recordingsIn(const GameRun& run)
{
    std::vector<std::string> files;
    const std::filesystem::path folder = run.directory + "recordings";
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The state dump without its first line, the frame number: a watch counts its frames from its own start.
std::string withoutFrame(const std::string& dump)
{
    EXPECT_EQ(dump.rfind("frame ", 0), 0u);
    return dump.substr(dump.find('\n') + 1);
}

int lineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(WatchLevel, APlayedLevelWatchedEndsInTheSameState)
{
    RunGame game;
    // A pod flown down, landed and lowered into the pad, the game saved, a second group launched and flown
    // a while.
    const std::string script = landTheFirstPod()
                                   .saveAs(2420, place::firstSlot, "Alpha")
                                   .click(2550, place::tickerLaunch)
                                   .hold("Right", 2580, 2700)
                                   .hold("Up", 2700, 2740);
    const GameRun played = game.run({"--frames", "2900", "--dump-state", "live.txt"}, script);
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::vector<std::string> files = recordingsIn(played);
    ASSERT_EQ(files.size(), 1u) << played.output;
    EXPECT_NE(files[0].find("-level-01.ovixrun"), std::string::npos) << files[0];

    objLevelRecording level;
    std::string error;
    ASSERT_TRUE(level.load(files[0], error)) << error;
    EXPECT_EQ(level.level, 1);
    EXPECT_TRUE(level.fromBriefing);
    // Play began with the briefing's Start in frame 41; the run ended after frame 2900.
    EXPECT_EQ(level.startFrame, 41);
    EXPECT_EQ(level.frames, 2900 - 41);
    EXPECT_EQ(level.outcome, objLevelRecording::Outcome::Left);
    EXPECT_EQ(level.landed(), 10);
    EXPECT_EQ(level.podsLost, 0);
    EXPECT_FALSE(level.readings.empty()) << "the launches read the clock";

    const std::string copy = game.directory() + "level.ovixrun";
    std::filesystem::copy_file(files[0], copy);
    // The watched game saves too, but not over the player's games.
    ASSERT_NE(played.file("gamelist.txt").find("Alpha"), std::string::npos) << played.output;
    for (const auto& entry : std::filesystem::directory_iterator(game.directory())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("safeGame_", 0) == 0 || name == "gamelist.txt" || name == "ovix.ini") {
            game.writeFile(name, "the player's own " + name);
        }
    }
    const GameRun watched = game.run({"--watch", copy, "--dump-state", "watched.txt"});
    ASSERT_EQ(watched.exitStatus, 0) << watched.output;
    EXPECT_EQ(withoutFrame(watched.file("watched.txt")), withoutFrame(played.file("live.txt")));
    for (const auto& entry : std::filesystem::directory_iterator(game.directory())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("safeGame_", 0) == 0 || name == "gamelist.txt" || name == "ovix.ini") {
            EXPECT_EQ(watched.file(name), "the player's own " + name);
        }
    }
    // Watching records nothing and leaves nothing of its own saves behind.
    EXPECT_EQ(recordingsIn(watched).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(game.directory() + "recordings/watching"));

    // Watched without video and stopped early, as a replay can be.
    const GameRun part = game.run({"--video=null", "--watch", copy, "--frames", "500"});
    EXPECT_EQ(part.exitStatus, 0) << part.output;
}

TEST(WatchLevel, ALevelLostIsRecordedSoAndGoesTheSameWhenChecked)
{
    RunGame game;
    // Nothing is delivered: the air runs out after about 14,300 frames and the mission has failed.
    const GameRun played = game.run({"--video=null", "--frames", "15000"}, toPlay());
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::vector<std::string> files = recordingsIn(played);
    ASSERT_EQ(files.size(), 1u);
    objLevelRecording level;
    std::string error;
    ASSERT_TRUE(level.load(files[0], error)) << error;
    EXPECT_EQ(level.outcome, objLevelRecording::Outcome::Lost);
    EXPECT_EQ(level.completedAfter, -1);
    const GameRun verified = game.run({"--verify", files[0]});
    EXPECT_EQ(verified.exitStatus, 0) << verified.output;
    EXPECT_TRUE(verified.output.empty()) << verified.output;
}

TEST(WatchLevel, ADamagedOrForeignRecordingIsRefusedWithOneLine)
{
    RunGame game;
    const GameRun played = game.run({"--frames", "300"}, toTheFirstLaunch());
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::vector<std::string> files = recordingsIn(played);
    ASSERT_EQ(files.size(), 1u);
    std::string text = played.file("recordings/" + std::filesystem::path(files[0]).filename().string());
    const std::size_t click = text.find("buttondown 1");
    ASSERT_NE(click, std::string::npos) << text;
    text[click + 11] = '3';
    game.writeFile("altered.ovixrun", text);
    game.writeFile("script.ovixrun", toTheFirstLaunch().text());
    for (const char* name : {"altered.ovixrun", "script.ovixrun", "missing.ovixrun"}) {
        const GameRun refused = game.run({"--watch", game.directory() + name});
        EXPECT_EQ(refused.exitStatus, 1) << name << ": " << refused.output;
        EXPECT_EQ(lineCount(refused.output), 1) << name << ": " << refused.output;
        EXPECT_NE(refused.output.find(name), std::string::npos) << refused.output;
    }
}

// The viewer's controls: faster (2x, 4x, back to 1x) and pauses change how the watch is shown, never what
// the watched game does; leaving ends the run early without touching the player's settings.
TEST(WatchLevel, TheViewersControlsChangeTheShowingNotTheGame)
{
    RunGame game;
    const std::string script = landTheFirstPod().click(2550, place::tickerLaunch).hold("Right", 2580, 2700);
    const GameRun played = game.run({"--frames", "2800"}, script);
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::vector<std::string> files = recordingsIn(played);
    ASSERT_EQ(files.size(), 1u) << played.output;
    const std::string copy = game.directory() + "level.ovixrun";
    std::filesystem::copy_file(files[0], copy);
    game.writeFile("ovix.ini", "the player's own ovix.ini");

    const GameRun plain = game.run({"--watch", copy, "--dump-state", "plain.txt"});
    ASSERT_EQ(plain.exitStatus, 0) << plain.output;
    // Faster at 2x over the pod's flight, 4x over its landing, a pause at 4x and one at 1x, 2x from then on,
    // and a last pause that nothing resumes (without a window it ends at once).
    const GameRun steered = game.run({"--watch", copy, "--dump-state", "steered.txt", "--watch-controls",
                                      "100:faster,300:faster,350:pause,420:pause,500:faster,"
                                      "700:pause,701:pause,900:faster,1000:pause"});
    ASSERT_EQ(steered.exitStatus, 0) << steered.output;
    EXPECT_EQ(steered.output.find("does not go as recorded"), std::string::npos) << steered.output;
    EXPECT_EQ(steered.file("steered.txt"), plain.file("plain.txt"));

    const GameRun left = game.run({"--watch", copy, "--dump-state", "left.txt", "--watch-controls", "50:faster,300:leave"});
    ASSERT_EQ(left.exitStatus, 0) << left.output;
    EXPECT_EQ(left.output.find("does not go as recorded"), std::string::npos) << left.output;
    // 49 shown frames at 1x, then 250 at 2x: the watch's own frame numbers count from 1 in its first.
    const std::string dump = left.file("left.txt");
    EXPECT_EQ(dump.substr(0, dump.find_first_of("\r\n")), "frame " + std::to_string(49 + 2 * 250 + 1)) << dump.substr(0, 40);
    EXPECT_EQ(left.file("ovix.ini"), "the player's own ovix.ini");
    EXPECT_TRUE(std::filesystem::is_empty(game.directory() + "recordings/watching"));

    // The same by the bar's buttons, in English: Pause at (16, 99), 64 x 26, then 1x and Leave beside it,
    // Copy file path below. A click pauses and one resumes, a click on the speed and a finger just above it
    // go 2x and 4x, a click on the game and a finger far from the buttons do nothing, a finger on Copy
    // file path copies the file's absolute path (named here as the run's folder holds it).
    const GameRun pressed = game.run({"--watch", "level.ovixrun", "--dump-state", "pressed.txt", "--watch-controls",
                                      "100:click:40:110,150:click:40:110,200:click:110:110,250:tap:118:92,"
                                      "300:click:400:300,310:tap:300:112,320:tap:40:140"});
    ASSERT_EQ(pressed.exitStatus, 0) << pressed.output;
    EXPECT_EQ(pressed.output.find("does not go as recorded"), std::string::npos) << pressed.output;
    EXPECT_EQ(pressed.file("pressed.txt"), plain.file("plain.txt"));
    const std::string copied = "OVIX: copied " + std::filesystem::canonical(copy).string() + "\n";
    EXPECT_NE(pressed.output.find(copied), std::string::npos) << pressed.output;
    // 99 shown frames at 1x, then 50 paused (one game frame, the one that shows the pause), 50 at 1x, 50 at
    // 2x and 50 at 4x; a finger on Leave ends the watch.
    const GameRun shortened = game.run({"--watch", copy, "--dump-state", "shortened.txt", "--watch-controls",
                                        "100:click:40:110,150:click:40:110,200:click:110:110,250:tap:118:92,"
                                        "300:tap:188:112"});
    ASSERT_EQ(shortened.exitStatus, 0) << shortened.output;
    const std::string end = shortened.file("shortened.txt");
    EXPECT_EQ(end.substr(0, end.find_first_of("\r\n")), "frame " + std::to_string(99 + 1 + 50 + 2 * 50 + 4 * 50 + 1))
        << end.substr(0, 40);
}
