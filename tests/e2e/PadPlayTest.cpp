// The real binary played with a gamepad alone: the same landing as the keyboard-and-mouse run, frame for
// frame, and a pad session recorded and replayed.
#include <gtest/gtest.h>

#include <string>

#include "ReplayScript.h"
#include "RunGame.h"

namespace {

// Splash, New Game, Start and the ticker by mouse, then the landing by keys, as the flight test flies it.
const std::string byKeys = landTheFirstPod();

// The same with a pad: any button skips the splash; the d-pad finds New Game and Start, A presses them; Y
// launches the group on the ticker; the stick, the d-pad and the right trigger fly. The pointer is moved
// where the mouse left it only so that both pictures show the cursor in one place.
const std::string byPad = "OVIX replay 1\n"
                          "6 paddown X\n7 padup X\n"
                          "19 paddown DpadDown\n20 padup DpadDown\n21 paddown A\n22 padup A\n"
                          "39 paddown DpadDown\n40 padup DpadDown\n41 paddown A\n42 padup A\n"
                          "61 paddown Y\n62 padup Y\n"
                          "70 paddown StickLeft\n310 padup StickLeft\n310 paddown DpadRight\n550 padup DpadRight\n"
                          "985 paddown RightTrigger\n1075 padup RightTrigger\n"
                          "1100 move 415 50\n";

}  // namespace

TEST(PadPlay, APadLandsThePodExactlyAsTheKeysDo)
{
    RunGame game;
    const std::vector<std::string> shots = {"--frames", "1201", "--screenshot", "1200:settled.png"};
    const GameRun keys = game.run(shots, byKeys);
    ASSERT_EQ(keys.exitStatus, 0) << keys.output;
    const std::string keysSettled = keys.file("settled.png");
    const GameRun pad = game.run(shots, byPad);
    ASSERT_EQ(pad.exitStatus, 0) << pad.output;
    ASSERT_FALSE(keysSettled.empty());
    EXPECT_EQ(pad.file("settled.png"), keysSettled);
}

TEST(PadPlay, ARecordedPadSessionReplaysExactly)
{
    RunGame game;
    const std::vector<std::string> shots = {"--frames", "700", "--screenshot", "699:end.png"};
    std::vector<std::string> recording = shots;
    recording.insert(recording.end(), {"--record", game.directory() + "pad.txt"});
    const GameRun first = game.run(recording, byPad);
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    const std::string recorded = first.file("pad.txt");
    EXPECT_NE(recorded.find("paddown StickLeft"), std::string::npos) << recorded;
    const std::string firstEnd = first.file("end.png");

    std::vector<std::string> replaying = shots;
    replaying.insert(replaying.end(), {"--replay", game.directory() + "pad.txt"});
    const GameRun again = game.run(replaying);
    ASSERT_EQ(again.exitStatus, 0) << again.output;
    ASSERT_FALSE(firstEnd.empty());
    EXPECT_EQ(again.file("end.png"), firstEnd);
}
