// Every game is recorded level by level into the save folder's recordings/; `ovix --watch FILE` plays a
// level's recording from the level's start and ends where the level ended, in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "PictureCompare.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "SavedGames.h"
#include "core/SaveGame.h"
#include "core/objLevelRecording.h"
#include "platform/Sprite.h"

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

// The run's recordings of levels that ended as `outcome`.
std::vector<objLevelRecording> recordingsEnded(const GameRun& run, objLevelRecording::Outcome outcome,
                                               std::vector<std::string>* paths = nullptr)
{
    std::vector<objLevelRecording> found;
    for (const std::string& file : recordingsIn(run)) {
        objLevelRecording level;
        std::string error;
        EXPECT_TRUE(level.load(file, error)) << error;
        if (level.outcome == outcome) {
            found.push_back(level);
            if (paths != nullptr) {
                paths->push_back(file);
            }
        }
    }
    return found;
}

// The first pod's flight towards the pad up to frame 980, saved in the first slot; returns the slot's game.
SaveGame aFlightSaved(RunGame& game, std::string& slot)
{
    const GameRun saved = game.run(
        {"--frames", "1100"},
        toTheFirstLaunch().hold("Left", 70, 310).hold("Right", 310, 550).saveAs(980, place::firstSlot, "Flight"));
    EXPECT_EQ(saved.exitStatus, 0) << saved.output;
    slot = saved.savedSlot();
    SaveGame save;
    std::string why;
    EXPECT_TRUE(save.parse(saved.file(slot), 1.01f, why)) << why;
    return save;
}

// Screen rows 0 to 12 of Watch again's button at (x, y) over a result screen's picture, as drawn.
bool watchAgainShown(const Sprite& shot, const std::string& picture, int x, int y)
{
    return picture::distance(shot, {{picture}, {"button1.png", x, y}}, {x, y, 103, 12}) < picture::matching;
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

// A completed level's file is written whole in the frame its panel shows: watched, it ends in the state the
// level ended in, and what the player does on the panel afterwards (unpausing the game behind it, flying,
// clicking) changes nothing of it.
TEST(WatchLevel, ACompletedLevelIsWrittenAtItsPanelAndWatchedEndsThere)
{
    RunGame game;
    std::string slot;
    SaveGame save = aFlightSaved(game, slot);
    ASSERT_FALSE(slot.empty());
    // Air a little short of the goal and a package sinking onto the pad after the pod has landed.
    save = withAnAirPackageOnThePad(save);
    game.writeFile(slot, joinFileLines(save.lines()));

    // Play resumes in frame 62; the panel is up well before frame 1790. Then P unpauses the game behind it,
    // a thruster fires and the sky is clicked.
    const ReplayScript toTheEnd = toTheFirstSlot().move(63, {700, 580}).hold("Up", 67, 157);
    ReplayScript onAfter = toTheEnd;
    onAfter.hold("P", 1795, 1796).hold("Left", 1800, 1860).click(1870, {120, 120}).hold("Up", 1880, 1950);
    const GameRun after = game.run({"--frames", "2000", "--screenshot", "1790:won.png"}, onAfter);
    ASSERT_EQ(after.exitStatus, 0) << after.output;
    EXPECT_TRUE(picture::messagePanelShown(loadSprite(after.directory + "won.png")));
    std::vector<std::string> paths;
    std::vector<objLevelRecording> completed = recordingsEnded(after, objLevelRecording::Outcome::Completed, &paths);
    ASSERT_EQ(completed.size(), 1u) << after.output;
    objLevelRecording level = completed[0];
    EXPECT_FALSE(level.fromBriefing);
    EXPECT_EQ(level.completedAfter, level.frames);
    const long end = level.startFrame + level.frames;
    EXPECT_GT(level.frames, 100);
    EXPECT_LT(end, 1790);
    const std::string copy = game.directory() + "completed.ovixrun";
    std::filesystem::copy_file(paths[0], copy);

    // The same play stopped in the frame the panel came: the same file, the game's name aside.
    const GameRun atEnd = game.run({"--frames", std::to_string(end), "--dump-state", "live.txt"}, toTheEnd);
    ASSERT_EQ(atEnd.exitStatus, 0) << atEnd.output;
    completed = recordingsEnded(atEnd, objLevelRecording::Outcome::Completed);
    ASSERT_EQ(completed.size(), 2u);
    objLevelRecording stopped = completed[0].game == level.game ? completed[1] : completed[0];
    stopped.game = level.game;
    EXPECT_EQ(stopped.lines(), level.lines());

    const GameRun watched = game.run({"--watch", copy, "--dump-state", "watched.txt"});
    ASSERT_EQ(watched.exitStatus, 0) << watched.output;
    EXPECT_EQ(watched.output.find("does not go as recorded"), std::string::npos) << watched.output;
    EXPECT_EQ(withoutFrame(watched.file("watched.txt")), withoutFrame(atEnd.file("live.txt")));
}

// The level that ends the game is offered on the lost screen (the air runs out) and on the win screen (the
// last level's goals met): its file written at the panel, Watch again beside the screen's buttons.
TEST(WatchLevel, TheLostAndWinScreensOfferTheLevelThatEndedTheGame)
{
    struct Case {
        const char* name;
        int level;
        float supplies;
        int colonists;
        objLevelRecording::Outcome outcome;
        const char* picture;
        int x;
        int y;
    };
    const Case cases[] = {
        {"lost", 1, 0.5f, 2, objLevelRecording::Outcome::Lost, "lost.png", 288, 500},
        {"won", 10, 402.0f, 260, objLevelRecording::Outcome::Completed, "finalwin.png", 116, 542},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunGame game;
        std::string slot;
        SaveGame save = aFlightSaved(game, slot);
        ASSERT_FALSE(slot.empty());
        save.main.level = c.level;
        save.main.air = c.supplies;
        save.main.water = std::max(c.supplies, 300.0f);
        save.main.food = std::max(c.supplies, 300.0f);
        save.main.manCount = c.colonists;
        save.main.womanCount = c.colonists;
        game.writeFile(slot, joinFileLines(save.lines()));
        // Play goes on in frame 62, the panel comes soon after, and Continue leads to the screen.
        const GameRun run = game.run({"--frames", "260", "--screenshot", "190:panel.png", "--screenshot", "250:screen.png"},
                                     toTheFirstSlot().click(200, place::messageContinue).move(230, {790, 20}));
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        std::vector<std::string> paths;
        const std::vector<objLevelRecording> ended = recordingsEnded(run, c.outcome, &paths);
        ASSERT_EQ(ended.size(), 1u) << run.output;
        EXPECT_EQ(ended[0].level, c.level);
        EXPECT_LT(ended[0].startFrame + ended[0].frames, 190);
        const GameRun verified = game.run({"--verify", paths[0]});
        EXPECT_EQ(verified.exitStatus, 0) << verified.output;

        const Sprite panel = loadSprite(run.directory + "panel.png");
        const Sprite screen = loadSprite(run.directory + "screen.png");
        ASSERT_TRUE(panel && screen);
        EXPECT_TRUE(picture::messagePanelShown(panel));
        EXPECT_LT(picture::distance(screen, {{c.picture}}, {0, 0, 800, 100}), picture::matching);
        EXPECT_TRUE(watchAgainShown(screen, c.picture, c.x, c.y));
    }
}

namespace {

bool haveTool(const std::string& name)
{
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

// A watch in a real window on a private X server, its bar's buttons clicked with the mouse as a viewer
// clicks them (window pixels are the picture's: the window is 800 x 600). The arguments after the file are
// "X Y" pairs clicked, or "key NAME" pressed, a second apart from a second after the watch begins.
const char* const clickedWatchScript = R"script(
dir=$1; file=$2; shift 2
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$dir/display" 2>/dev/null &
server=$!
for i in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"
# The watch makes its own save folder as it begins: gone now, its coming back says the watch has begun.
rm -rf "$dir/recordings/watching"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null timeout -s KILL 90 "$OVIX" --windowed --data-dir "$DATA" --save-dir "$dir" \
    --watch "$file" --dump-state "$dir/window.txt" > "$dir/stdout" 2> "$dir/stderr" &
game=$!
# The window shows before the watch begins: a click that early would be the game's own, and lost.
for i in $(seq 600); do [ -d "$dir/recordings/watching" ] && break; sleep 0.1; done
sleep 1
# The loading window has the game's name too, until the game's window shows its first frame: the clicks
# go to the one window left.
for i in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^OVIX$' 2>/dev/null)
  [ "$(printf '%s\n' "$window" | grep -c .)" = 1 ] && break
  sleep 0.1
done
while [ $# -gt 0 ]; do
  if [ "$1" = key ]; then xdotool key --window "$window" "$2"; else xdotool mousemove --window "$window" "$1" "$2" click 1; fi
  shift 2
  sleep 1
done
wait "$game"; echo $? > "$dir/status"
kill "$server" 2>/dev/null
exit 0
)script";

}  // namespace

// The same buttons pressed by the real mouse in a window: the clicks go to the viewer, never to the watched
// game. Skipped where Xvfb or xdotool is missing.
TEST(WatchLevel, InAWindowTheMousesClicksOnTheBarAreTheViewersOnly)
{
    if (!haveTool("Xvfb") || !haveTool("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    RunGame game;
    const GameRun played = game.run({"--frames", "900"}, toTheFirstLaunch().hold("Right", 420, 500));
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::vector<std::string> files = recordingsIn(played);
    ASSERT_EQ(files.size(), 1u) << played.output;
    const std::string copy = game.directory() + "level.ovixrun";
    std::filesystem::copy_file(files[0], copy);
    const GameRun plain = game.run({"--watch", copy, "--dump-state", "plain.txt"});
    ASSERT_EQ(plain.exitStatus, 0) << plain.output;
    game.writeFile("clicked.sh", clickedWatchScript);
    const auto watchClicking = [&](const std::string& clicks) {
        const std::string command = std::string("LANGUAGE=en OVIX='") + buildPaths::game + "' DATA='" + buildPaths::dataDir +
                                    "' sh '" + game.directory() + "clicked.sh' '" + game.directory() + "' '" + copy + "' " + clicks;
        EXPECT_EQ(std::system(command.c_str()), 0);
        GameRun run;
        run.directory = game.directory();
        EXPECT_EQ(run.file("status"), "0\n") << run.file("stderr");
        return run.file("window.txt");
    };
    // A click on the game, pause, a click on the sky, play, F, the speed: the watch ends as a plain one.
    EXPECT_EQ(watchClicking("400 300 40 111 600 200 40 111 key f 118 111"), plain.file("plain.txt"));
    // Leave: the watch ends at once, long before its end.
    const std::string left = watchClicking("188 111");
    ASSERT_EQ(left.rfind("frame ", 0), 0u) << left.substr(0, 40);
    EXPECT_LT(std::stol(left.substr(6)), std::stol(plain.file("plain.txt").substr(6)) - 120);
}
