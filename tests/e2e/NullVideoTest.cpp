// A run without video is the same game: the same replay, drawn offscreen or not drawn at all, ends in the
// same state, number for number, and writes the same settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayScript.h"
#include "RunGame.h"

namespace {

// Splash, intro, briefing, then a pod from the ticker flown down onto the pad (touchdown near frame 1114,
// exhaust and dust on the way), a pause and a look at the help screen while it is parked, and after the
// group is over (frame 2530, the pause and the help screen held the parking up) a second pod from the ticker, steered right and still in flight at the end.
const std::string busyPlay = landTheFirstPod().then(
                             "1300 keydown P\n1301 keyup P\n1360 keydown P\n1361 keyup P\n"
                             "1500 keydown H\n1501 keyup H\n1560 keydown Escape\n1561 keyup Escape\n"
                             "2620 move 415 50\n2621 buttondown 1\n2622 buttonup 1\n"
                             "2630 keydown Right\n2720 keyup Right\n2720 keydown Up\n2760 keyup Up\n");

}  // namespace

TEST(NullVideo, SameReplayEndsInTheSameStateWithAndWithoutDrawing)
{
    RunGame drawn;
    RunGame undrawn;
    const GameRun a = drawn.run({"--frames", "2800", "--dump-state", "state.txt"}, busyPlay);
    const GameRun b = undrawn.run({"--video=null", "--frames", "2800", "--dump-state", "state.txt"}, busyPlay);
    ASSERT_EQ(a.exitStatus, 0) << a.output;
    ASSERT_EQ(b.exitStatus, 0) << b.output;
    const std::string state = a.file("state.txt");
    // The run got somewhere: a second pod in flight, colonists of the first one at the base.
    EXPECT_NE(state.find("\r\npod "), std::string::npos) << state;
    EXPECT_NE(state.find("frame 2801\r\n"), std::string::npos) << state.substr(0, 200);
    EXPECT_EQ(state, b.file("state.txt"));
    EXPECT_EQ(a.file("ovix.ini"), b.file("ovix.ini"));
}

TEST(NullVideo, RefusesScreenshotsAndUnknownVideo)
{
    RunGame game;
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {{{"--video=null", "--screenshot", "5:a.png"}, "--video=null draws none"},
                          {{"--video=vulkan"}, "--video must be gl or null"}};
    for (const Case& c : cases) {
        const GameRun run = game.run(c.arguments);
        EXPECT_EQ(run.exitStatus, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(run.exists("a.png"));
    }
}
