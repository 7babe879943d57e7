/*
 * Drives the mothership and the pod-count ticker frame by frame and checks when pods launch, which
 * pod is under control, and how a group begins and ends. A test makes a FlightWorld first, then
 * acts on the global mothership, pod list and screen and reads the outcome from the same globals.
 * Since that state is shared, tests that run several cases build a new world for each one. The
 * ticker tests call its update directly, so that they can count the frames between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "core/SaveGame.h"
#include "supply/objMothership.h"
#include "ui/objMainScreen.h"

namespace {

// Frames (1 = the first after launchGroup) on which a pod was launched, over `frames` frames of play.
std::vector<int> launchFrames(int frames)
{
    std::vector<int> launched;
    // The count is read before the first update, so pods launched earlier aren't reported. A
    // launch is noticed as a change of the count across one update.
    int groupCount = objMothership::groupCount;
    for (int frame = 1; frame <= frames; ++frame) {
        mothership->update();
        if (objMothership::groupCount != groupCount) {
            launched.push_back(frame);
            groupCount = objMothership::groupCount;
        }
    }
    return launched;
}

}  // namespace

TEST(Mothership, LaunchScheduleOfAGroup)
{
    FlightWorld world;
    mothership->launchGroup(3);
    EXPECT_TRUE(soundMan->isPlaying(9));
    // Launches are 1000 frames apart. Running 3500 frames goes past 3001, where a fourth pod would
    // appear if the group didn't stop at three.
    EXPECT_EQ(launchFrames(3500), (std::vector<int>{1, 1001, 2001}));
    EXPECT_EQ(podList.size(), 3u);
    EXPECT_EQ(objMothership::podCount, 3);
    // The first pod took control; the others fall with their engines off.
    EXPECT_EQ(activePod, podList.first()->value);
}

TEST(Mothership, GroupsThatDoNotStart)
{
    struct Case {
        int count;
        bool alreadyActive;
    };
    // Zero and negative counts are refused even when no group flies, and a good count is refused
    // while one does.
    const Case cases[] = {{0, false}, {-1, false}, {2, true}};
    for (const Case& c : cases) {
        FlightWorld world;
        objMothership::groupIsActive = c.alreadyActive ? 1 : 0;
        // One pod of one launched: a full group, so nothing is due. Had the refused call been
        // accepted, maxPod would change, or a pod would launch within the ten frames as one does
        // on frame 1 of a new group.
        objMothership::maxPod = 1;
        objMothership::groupCount = 1;
        mothership->launchGroup(c.count);
        EXPECT_FALSE(soundMan->isPlaying(9)) << c.count;
        EXPECT_EQ(objMothership::maxPod, 1) << c.count;
        EXPECT_TRUE(launchFrames(10).empty()) << c.count;
    }
}

TEST(Mothership, EveryPodCarriesTenColonistsFromAboveTheScreen)
{
    FlightWorld world;
    // The checks on load and place are bounds, not exact values, so the launch is repeated to meet
    // more than one outcome.
    for (int i = 0; i < 30; ++i) {
        mothership->luanchPod();
        const auto pod = podList.last()->value;
        EXPECT_EQ(pod->manCount + pod->womanCount + pod->childCount, 10);
        EXPECT_LE(pod->womanCount, 8);
        EXPECT_FLOAT_EQ(pod->y, 600.0f);
        EXPECT_GE(pod->x, 0.0f);
        EXPECT_LE(pod->x, 700.0f);
        // Height grows upward in flight, so a negative speed means the pod falls from the top edge
        // at 600.
        EXPECT_EQ(pod->physics->speed.y, -0.5);
        EXPECT_GE(pod->fuel, 10.0f);
        EXPECT_LE(pod->air, 40.0f);
    }
}

TEST(Mothership, SpaceCyclesControlAndLeavesTheOthersDrifting)
{
    FlightWorld world;
    const auto a = FlightWorld::podAt(100.0f, 500.0f, 0.0, -0.5);
    const auto b = FlightWorld::podAt(300.0f, 500.0f, 0.0, -0.5);
    const auto c = FlightWorld::podAt(500.0f, 500.0f, 0.0, -0.5);
    ASSERT_EQ(activePod, a);
    std::vector<std::shared_ptr<objPod>> order;
    for (int i = 0; i < 3; ++i) {
        // The keys are made anew in each pass, so each pass acts as one press of Space and moves
        // control on by one pod.
        HeldKeys keys({"Space", "Up"});
        mothership->update();
        // The new pod is flown in the same frame; the one left behind has every engine off.
        order.push_back(activePod);
        EXPECT_EQ(activePod->retro->isOn, 1);
    }
    // Control starts at a, so three presses visit b and c and wrap round to a. b and c each had
    // the retro on during their turn, so finding it off below shows that the handover switched it
    // off.
    EXPECT_EQ(order, (std::vector<std::shared_ptr<objPod>>{b, c, a}));
    EXPECT_EQ(b->retro->isOn, 0);
    EXPECT_EQ(c->retro->isOn, 0);
}

TEST(Mothership, ControlPassesOnWhenTheActivePodGoes)
{
    struct Case {
        const char* name;
        int leaving;  // index of the pod that leaves
        int active;   // index of the active pod before
        int expected; // index of the active pod after
    };
    const Case cases[] = {
        {"active first leaves", 0, 0, 1},
        {"active last leaves: back to the first", 2, 2, 0},
        {"another pod leaves", 1, 0, 0},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        std::vector<std::shared_ptr<objPod>> pods;
        for (int i = 0; i < 3; ++i) {
            pods.push_back(FlightWorld::podAt(100.0f + 200.0f * static_cast<float>(i), 500.0f, 0.0, -0.5));
        }
        // Ends because nextPod goes round the whole list, so the wanted pod comes up within three
        // steps.
        while (activePod != pods[static_cast<std::size_t>(c.active)]) {
            mothership->nextPod();
        }
        mothership->removePod(pods[static_cast<std::size_t>(c.leaving)]);
        EXPECT_EQ(activePod, pods[static_cast<std::size_t>(c.expected)]) << c.name;
        EXPECT_EQ(podList.size(), 2u) << c.name;
    }
}

TEST(Mothership, LandingHandsControlToTheNextPod)
{
    FlightWorld world;
    // Starts 0.02 above the touching height and falls by 0.05 a frame, so a single update brings
    // it down, slowly enough to count as a landing.
    const auto lander = FlightWorld::podAt(50.0f, FlightWorld::padTouchHeight() + 0.02f, 0.0, -0.05);
    const auto other = FlightWorld::podAt(500.0f, 500.0f, 0.0, -0.5);
    ASSERT_EQ(activePod, lander);
    objPhysics::updateWorld();
    ASSERT_EQ(lander->landed, 1);
    EXPECT_EQ(activePod, other);
    // The landed pod left podList (the pad holds it) but stays in play until parked.
    EXPECT_EQ(podList.size(), 1u);
    EXPECT_EQ(objMothership::podCount, 2);
}

// When the last pod of a fully launched group is gone, the ticker offers the next group.
TEST(Mothership, GroupEndReenablesTheTicker)
{
    FlightWorld world;
    const auto screen = objMainScreen::instance();
    // Launches through the screen, as a click does. The ticker of a new world shows 1, so the
    // group has a single pod, and its loss below ends the group.
    screen->event(objMainScreen::launchId);
    ASSERT_EQ(objMothership::groupIsActive, 1);
    EXPECT_EQ(screen->countTicker->isActive, 0);
    // The click only starts the group; the pod itself appears in the next frame.
    FlightWorld::frame();
    ASSERT_EQ(podList.size(), 1u);
    const auto pod = podList.first()->value;
    // A second click while the group flies changes nothing.
    screen->event(objMainScreen::launchId);
    EXPECT_EQ(objMothership::maxPod, 1);
    pod->explode();
    EXPECT_EQ(objMothership::groupIsActive, 0);
    EXPECT_EQ(objMothership::podCount, 0);
    EXPECT_EQ(screen->countTicker->isActive, 1);
    EXPECT_EQ(activePod, nullptr);
    // Losing every pod of a group doesn't end the game.
    EXPECT_EQ(gameState, objGame::normal);
}

TEST(Mothership, ResetClearsThePods)
{
    FlightWorld world;
    mothership->launchGroup(2);
    // Run for its updates alone: frame 1001 launches the second pod, so the reset finds both in
    // the lists.
    launchFrames(1001);
    // Set by hand because no pod was rescued here, and a counter already at zero would prove
    // nothing.
    mothership->rescuedPod = 4;
    mothership->reset();
    EXPECT_TRUE(podList.empty());
    EXPECT_EQ(activePod, nullptr);
    EXPECT_EQ(objMothership::groupIsActive, 0);
    EXPECT_EQ(objMothership::podCount, 0);
    EXPECT_EQ(mothership->rescuedPod, 0);
    // The reset takes the pods out of this list too but must leave the three elements that aren't
    // pods.
    EXPECT_EQ(gameElementList.size(), 3u);
}

TEST(Ticker, ReelStepsEveryFiftyFramesUnlessPaused)
{
    FlightWorld world;
    const auto ticker = objMainScreen::instance()->countTicker;
    EXPECT_EQ(ticker->getCount(), 1);
    // One update short of a step, so the copy taken next shows the reel just before it moves.
    for (int i = 0; i < 49; ++i) {
        ticker->update();
    }
    const auto before = ticker->countArray;
    ticker->update();
    // A step moves each number one place on, drops the last and puts a new one from 1 to 4 at
    // index 0.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ticker->countArray[static_cast<std::size_t>(i + 1)], before[static_cast<std::size_t>(i)]);
    }
    EXPECT_GE(ticker->countArray[0], 1);
    EXPECT_LE(ticker->countArray[0], 4);
    EXPECT_EQ(ticker->dTimer, 50);
    // A new number reaches the middle four steps after it enters.
    const int entered = ticker->countArray[0];
    // Four steps of fifty frames bring it from index 0 to index 4, the middle of nine.
    for (int i = 0; i < 200; ++i) {
        ticker->update();
    }
    EXPECT_EQ(ticker->getCount(), entered);
    isPaused = 1;
    const auto frozen = ticker->countArray;
    // As many frames as moved the reel four places above, so a pause that failed to hold would
    // show.
    for (int i = 0; i < 200; ++i) {
        ticker->update();
    }
    EXPECT_EQ(ticker->countArray, frozen);
    // The flag is global and would otherwise stay set after this test.
    isPaused = 0;
}

TEST(Ticker, SavesAndLoadsItsSection)
{
    FlightWorld world;
    const auto ticker = objMainScreen::instance()->countTicker;
    ticker->countArray = {1, 2, 3, 4, 1, 2, 3, 4, 4};
    ticker->dTimer = 17;
    // Leaves isActive at 0 and isPlaying at 1, so that a mix-up of the two in the saved lines
    // would show.
    ticker->disable();
    ticker->play();
    SaveGame save;
    ticker->saveData(save.ticker);
    // The screens' section starts after the main, mothership, pad and station sections of an empty game.
    const std::vector<std::string> lines = save.lines();
    // The six lines are picked by position, so a line added to any section before this one shifts
    // them and the 40 and 46 have to follow.
    const std::vector<std::string> section(lines.begin() + 40, lines.begin() + 46);
    EXPECT_EQ(section, (std::vector<std::string>{"******Screen=0", "isActive:0", "isPlaying:1", "dCount:50",
                                                 "dTimer:17", "countArray:1,2,3,4,1,2,3,4,4,"}));
    // A separate ticker, so the values checked below can only have come through the saved section.
    const auto copy = objPodCountTicker::init(0, 0);
    copy->loadData(save.ticker);
    EXPECT_EQ(copy->countArray, ticker->countArray);
    EXPECT_EQ(copy->dTimer, 17);
    EXPECT_EQ(copy->isActive, 0);
    EXPECT_EQ(copy->isPlaying, 1);
}
