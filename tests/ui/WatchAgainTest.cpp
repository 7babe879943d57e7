// Watch again at the end of a level: once the level's file is written, the completed panel and the lost and
// win screens offer it, and the mouse, W, the keys' focus and the pad all start the watch of that file. A
// watch that cannot start says why; either way the screen stays as it was, Continue and Play Again still
// there. W is left alone while a game key has it, and nothing is offered before a level has ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "core/objGameRecorder.h"
#include "core/objLevelRecording.h"
#include "ui/objLostScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objMessagePanel.h"
#include "ui/objResultScreen.h"
#include "ui/objTouchControls.h"
#include "ui/objWatchAgain.h"
#include "ui/objWinScreen.h"

namespace {

std::vector<std::string> started;
bool watchStarts = true;

bool standInWatch(const std::string& file, std::string& notice)
{
    started.push_back(file);
    if (!watchStarts) {
        notice = "not here";
    }
    return watchStarts;
}

class WatchAgain : public ::testing::Test, protected ScreenSteps {
protected:
    WatchAgain()
    {
        objWatchAgain::setStarter(standInWatch);
        started.clear();
        watchStarts = true;
        gameState = objGame::normal;
        isPaused = 0;
        level = 1;
    }
    ~WatchAgain() override
    {
        touchControls = objTouchControls();
        objGameRecorder::instance().finish();
        objWatchAgain::setStarter(nullptr);
        controls.restoreDefaults();
        if (const auto screen = objMainScreen::instance()) {
            screen->messagePanel->visibility = 0;
        }
    }

    const TestGame& scriptHome() const override { return test; }

    // One frame as the main loop runs it, the recorder's turn at its end.
    void recordedFrame()
    {
        frame();
        objGameRecorder::instance().frameDone();
    }

    // Level 1 begun from its briefing and played a few frames.
    void beginALevel()
    {
        ui->switchScreen(ScreenId::Game);
        objGameRecorder::instance().levelBegins(true);
        for (int i = 0; i < 3; ++i) {
            recordedFrame();
        }
    }

    // Then the panel ends it (Continue meaning `continueId`), and the recorder writes its file.
    std::string endTheLevel(int continueId)
    {
        objMessagePanel::continueButton->id = continueId;
        panel().visibility = 1;
        recordedFrame();
        return objGameRecorder::instance().endedFile();
    }

    objMessagePanel& panel() { return *objMainScreen::instance()->messagePanel; }

    // Input as replay lines, the frames after them run too; fingers are read as the main loop reads them.
    void act(const std::string& events, int framesRun)
    {
        script(events);
        for (int i = 0; i < framesRun; ++i) {
            input->next();
            touchControls.update();
            ui->update();
            ui->render();
        }
    }

    UiGame test;
};

struct Way {
    const char* how;
    const char* events;
};

}  // namespace

TEST_F(WatchAgain, TheCompletedPanelOffersTheLevelsFileByMouseKeyFocusAndPad)
{
    beginALevel();
    EXPECT_TRUE(objWatchAgain::offered().empty());
    const std::string file = endTheLevel(objMainScreen::levelWonId);
    ASSERT_FALSE(file.empty());
    objLevelRecording written;
    std::string error;
    ASSERT_TRUE(written.load(file, error)) << error;
    EXPECT_EQ(written.outcome, objLevelRecording::Outcome::Completed);
    EXPECT_EQ(written.completedAfter, written.frames);
    frame();
    const objUI_button& button = *panel().watchAgain->button;
    EXPECT_EQ(button.visibility, 1);
    // Right of Continue, inside the panel, clear of it.
    EXPECT_GE(button.x, objMessagePanel::continueButton->x + objMessagePanel::continueButton->width + 8);
    EXPECT_LE(button.x + button.width, panel().x + panel().width);

    const int cx = button.x + button.width / 2;
    const int cy = button.y + button.height / 2;
    const std::string at = std::to_string(cx) + " " + std::to_string(cy) + "\n";
    const std::string click = "1 move " + at + "2 buttondown 1\n3 buttonup 1\n";
    const std::string finger = "1 touchdown 0 " + at + "3 touchup 0 " + at;
    // A fingertip landing just right of the button, off the panel, takes it.
    const std::string beside = std::to_string(button.x + button.width + 12) + " " + std::to_string(cy) + "\n";
    const std::string nearMiss = "1 touchdown 0 " + beside + "3 touchup 0 " + beside;
    const Way ways[] = {
        {"mouse", click.c_str()},
        {"finger", finger.c_str()},
        {"finger beside it", nearMiss.c_str()},
        {"W", "1 keydown W\n2 keyup W\n"},
        // The first arrow shows the focus on Continue, the second moves it, Return presses.
        {"keys", "1 keydown Right\n2 keyup Right\n3 keydown Right\n4 keyup Right\n5 keydown Return\n6 keyup Return\n"},
        {"pad", "1 paddown DpadRight\n2 padup DpadRight\n3 paddown DpadRight\n4 padup DpadRight\n5 paddown A\n6 padup A\n"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        started.clear();
        act(way.events, 8);
        EXPECT_EQ(started, std::vector<std::string>{file});
        // The player is still at the panel, and Continue still continues the game.
        EXPECT_EQ(currentScreen, ScreenId::Game);
        EXPECT_EQ(panel().visibility, 1);
        EXPECT_EQ(objMessagePanel::continueButton->id, objMainScreen::levelWonId);
        // The mouse away again: the next way starts without the focus shown.
        act("1 move 700 100\n", 2);
    }

    // A watch that cannot start says why, under the panel's words; the panel stays.
    watchStarts = false;
    act("1 keydown W\n2 keyup W\n", 3);
    EXPECT_EQ(panel().watchAgain->notice, "not here");
    EXPECT_EQ(panel().visibility, 1);
}

TEST_F(WatchAgain, WBelongsToTheGameWhileAGameKeyHasIt)
{
    controls.bind(Action::Retro, objWatchAgain::key);
    beginALevel();
    ASSERT_FALSE(endTheLevel(objMainScreen::levelWonId).empty());
    act("1 keydown W\n2 keyup W\n", 4);
    EXPECT_TRUE(started.empty());
    // A W pressed in flight (free then) watches nothing once the panel shows.
    controls.restoreDefaults();
    panel().visibility = 0;
    frame();
    beginALevel();
    act("1 keydown W\n2 keyup W\n", 3);
    const std::string file = endTheLevel(objMainScreen::levelWonId);
    frames(3);
    EXPECT_TRUE(started.empty());
    act("1 keydown W\n2 keyup W\n", 3);
    EXPECT_EQ(started, std::vector<std::string>{file});
}

TEST_F(WatchAgain, TheLostAndWinScreensOfferTheLastLevelAndNothingBeforeOneEnded)
{
    struct Case {
        int screen;
        int continueId;
        // From the first focus (Play Again) to Watch again.
        const char* keys;
    };
    const Case cases[] = {
        {ScreenId::Lost, objMainScreen::missionFailedId,
         "1 keydown Left\n2 keyup Left\n3 keydown Left\n4 keyup Left\n5 keydown Left\n6 keyup Left\n"},
        {ScreenId::Win, objMainScreen::levelWonId, "1 keydown Down\n2 keyup Down\n3 keydown Right\n4 keyup Right\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        beginALevel();
        ui->switchScreen(c.screen);
        frames(2);
        const auto screen = std::dynamic_pointer_cast<objResultScreen>(screens[static_cast<std::size_t>(c.screen)]);
        ASSERT_TRUE(screen && screen->watchAgain);
        // The level under way has not ended: nothing to watch, W does nothing.
        EXPECT_EQ(screen->watchAgain->button->visibility, 0);
        act("1 keydown W\n2 keyup W\n", 3);
        EXPECT_TRUE(started.empty());

        ui->switchScreen(ScreenId::Game);
        const std::string file = endTheLevel(c.continueId);
        panel().visibility = 0;
        ui->switchScreen(c.screen);
        frames(2);
        EXPECT_EQ(screen->watchAgain->button->visibility, 1);
        act(std::string(c.keys) + "9 keydown Return\n10 keyup Return\n", 12);
        EXPECT_EQ(started, std::vector<std::string>{file});
        // The mouse moved away and back to the pad: its first press shows the focus where it was, A presses.
        act("1 move 700 100\n", 2);
        act("1 paddown DpadUp\n2 padup DpadUp\n3 paddown A\n4 padup A\n", 6);
        EXPECT_EQ(started, (std::vector<std::string>{file, file}));
        EXPECT_EQ(currentScreen, c.screen);
        started.clear();
    }
}
