// The real binary played with the keyboard alone, from the title to a landed pod and back to the title,
// and a replay that brings the options it was recorded with.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "RunGame.h"

namespace {

// The flight of the pad test's keyboard run: the pod lands on the pad at about frame 1075.
const std::string flight = "70 keydown Left\n310 keyup Left\n310 keydown Right\n550 keyup Right\n";

// Splash, title, briefing and launch by mouse, as the other end-to-end runs do.
const std::string byMouse = "OVIX replay 1\n"
                            "5 move 400 300\n6 buttondown 1\n7 buttonup 1\n"
                            "20 move 300 395\n21 buttondown 1\n22 buttonup 1\n"
                            "40 move 220 562\n41 buttondown 1\n42 buttonup 1\n"
                            "60 move 415 50\n61 buttondown 1\n62 buttonup 1\n" +
                            flight + "985 keydown Up\n1075 keyup Up\n";

// The same with keys alone: Return skips the splash, presses New Game and Start, where the focus starts; L
// launches. After the landing, Escape opens the load/save screen (on Save), Shift+Tab goes back round to
// Quit, Return quits to the title.
const std::string byKeys = "OVIX replay 1\n"
                           "6 keydown Return\n7 keyup Return\n"
                           "21 keydown Return\n22 keyup Return\n"
                           "41 keydown Return\n42 keyup Return\n"
                           "61 keydown L\n62 keyup L\n" +
                           flight + "985 keydown Up\n1075 keyup Up\n";

const std::string backToTitle = "1300 keydown Escape\n1301 keyup Escape\n"
                                "1302 keydown Shift\n1303 keydown Tab\n1304 keyup Tab\n1305 keyup Shift\n"
                                "1306 keydown Return\n1307 keyup Return\n";

// The line of a state dump that starts with `name`.
std::string stateLine(const std::string& dump, const std::string& name)
{
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(name + " ", 0) == 0) {
            return line.substr(0, line.find_last_not_of('\r') + 1);
        }
    }
    return "";
}

}  // namespace

TEST(KeyboardPlay, FromTheTitleToALandedPodAndBackWithKeysAlone)
{
    const std::string script = byKeys + backToTitle;
    ASSERT_EQ(script.find(" move "), std::string::npos);
    ASSERT_EQ(script.find(" button"), std::string::npos);
    RunGame game;
    const std::vector<std::string> landing = {"--frames", "1200", "--dump-state", game.directory() + "landed.txt"};
    const GameRun mouse = game.run(landing, byMouse);
    ASSERT_EQ(mouse.exitStatus, 0) << mouse.output;
    const std::string byMouseLanded = mouse.file("landed.txt");
    const GameRun keys = game.run(landing, byKeys);
    ASSERT_EQ(keys.exitStatus, 0) << keys.output;
    const std::string byKeysLanded = keys.file("landed.txt");
    // The same landing, colonists and points as with the mouse.
    EXPECT_EQ(stateLine(byKeysLanded, "screen"), "screen 1 2");
    EXPECT_NE(stateLine(byKeysLanded, "colonists"), "colonists 0 0 0");
    EXPECT_NE(stateLine(byKeysLanded, "colonists"), "");
    EXPECT_EQ(stateLine(byKeysLanded, "colonists"), stateLine(byMouseLanded, "colonists"));
    EXPECT_EQ(stateLine(byKeysLanded, "score"), stateLine(byMouseLanded, "score"));

    const GameRun back = game.run({"--frames", "1400", "--dump-state", game.directory() + "end.txt"}, script);
    ASSERT_EQ(back.exitStatus, 0) << back.output;
    const std::string end = back.file("end.txt");
    EXPECT_EQ(stateLine(end, "screen"), "screen 0 5") << end;
    EXPECT_EQ(stateLine(end, "level").substr(0, 8), "level 1 ") << end;
}

// A run recorded with the toggle engine carries it and the keys it was played with: replayed elsewhere,
// where another key drives the retro engine, it plays the same, and the same input without the option
// line plays with the default hold, whatever options.ini says.
TEST(KeyboardPlay, AReplayBringsTheOptionsItWasRecordedWith)
{
    // Two presses fire the engine for as long as the hold of the keyboard run does.
    const std::string toggled = "6 keydown Return\n7 keyup Return\n21 keydown Return\n22 keyup Return\n"
                                "41 keydown Return\n42 keyup Return\n61 keydown L\n62 keyup L\n" +
                                flight + "985 keydown Up\n986 keyup Up\n1075 keydown Up\n1076 keyup Up\n";
    RunGame recording;
    const GameRun first = recording.run({"--frames", "1200", "--record", recording.directory() + "run.txt",
                                         "--dump-state", recording.directory() + "state.txt"},
                                        "OVIX replay 1\noption retroEngine toggle\n" + toggled);
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    const std::string recorded = first.file("run.txt");
    EXPECT_NE(recorded.find("option retroEngine toggle\n"), std::string::npos) << recorded;
    const std::string firstState = first.file("state.txt");
    EXPECT_NE(stateLine(firstState, "colonists"), "colonists 0 0 0");

    EXPECT_NE(recorded.find("option key.retro Up\n"), std::string::npos) << recorded;
    RunGame elsewhere;
    elsewhere.writeFile("options.ini", "retroEngine=toggle\r\n");
    elsewhere.writeFile("controls.ini", "retro:W\r\n");
    const GameRun again = elsewhere.run({"--frames", "1200", "--dump-state", elsewhere.directory() + "state.txt"}, recorded);
    ASSERT_EQ(again.exitStatus, 0) << again.output;
    const std::string againState = again.file("state.txt");
    EXPECT_EQ(stateLine(againState, "colonists"), stateLine(firstState, "colonists"));
    EXPECT_EQ(stateLine(againState, "score"), stateLine(firstState, "score"));
    EXPECT_EQ(stateLine(againState, "random"), stateLine(firstState, "random"));
    // Without its options the same input flies another way.
    const GameRun plain = elsewhere.run({"--frames", "1200", "--dump-state", elsewhere.directory() + "plain.txt"},
                                        "OVIX replay 1\n" + toggled);
    ASSERT_EQ(plain.exitStatus, 0) << plain.output;
    EXPECT_NE(stateLine(plain.file("plain.txt"), "random"), stateLine(firstState, "random"));
}
