// The screen manager: the order of a switch, what it forgets, the per-frame update and the pause notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "audio/objSoundMan.h"
#include "core/objGame.h"
#include "flight/objPointsText.h"
#include "platform/Input.h"
#include "ui/objMainScreen.h"
#include "ui/objUI_button.h"

namespace {

// Each test drives one objUI over a full set of spy screens that write their hooks to the shared
// hookLog, along with the flags they see at that moment. The log, the screens and the current and
// previous screen outlive a test, so the fixture sets them afresh each time. A test either
// compares the log, which proves order, or moves scripted input on with next() before an update
// and reads the result. The pause tests put a real main screen in the Game place.
std::vector<std::string> hookLog;

// Writes down each hook with the screen's flags as the hook sees them.
class HookedScreen : public SpyScreen {
public:
    explicit HookedScreen(int number) : number(number) {}

    void switchIn() override { note("in"); }
    void switchOut() override { note("out"); }
    void update() override
    {
        // Noted before the base update runs, so the entry holds the flags as the manager left
        // them.
        note("update");
        SpyScreen::update();
    }

    int number;

private:
    void note(const std::string& hook)
    {
        // Screen 8 entered while hidden and active gives "8 in v0 a1".
        hookLog.push_back(std::to_string(number) + " " + hook + " v" + std::to_string(visibility) + " a" +
                          std::to_string(isActive));
    }
};

class ScreenManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        hookLog.clear();
        ui = std::make_shared<objUI>();
        for (int i = 0; i < screenCount; ++i) {
            // The number equals the index, so the first figure of a log entry is the ScreenId.
            screens[i] = std::make_shared<HookedScreen>(i);
        }
        currentScreen = ScreenId::Title;
        previousScreen = ScreenId::Title;
    }
    void TearDown() override
    {
        // Runs before the member test is destroyed, so the manager and the screens go while the
        // test game still stands.
        ui.reset();
        screens = {};
    }

    TestGame test;
};

}  // namespace

TEST_F(ScreenManager, SwitchLeavesThenEntersWithTheFlagsInOrder)
{
    ui->switchScreen(ScreenId::Splash);
    EXPECT_EQ(hookLog, (std::vector<std::string>{"0 out v0 a1", "8 in v0 a1"}));
    EXPECT_EQ(screens[ScreenId::Title]->isActive, 0);
    EXPECT_EQ(screens[ScreenId::Splash]->visibility, 1);
    EXPECT_EQ(screens[ScreenId::Splash]->isActive, 1);
    EXPECT_EQ(currentScreen, 8);
    EXPECT_EQ(previousScreen, 0);

    hookLog.clear();
    ui->switchScreen(ScreenId::Settings);
    ui->switchScreen(ScreenId::Settings);
    // Screen 8 was visible, yet its out hook sees v0: visibility is cleared before switchOut and
    // isActive after it. The last entry shows a0 because both flags are set only after switchIn;
    // the earlier "4 in" shows a1 because a fresh screen starts active. Switching to the current
    // screen is not skipped.
    EXPECT_EQ(hookLog, (std::vector<std::string>{"8 out v0 a1", "4 in v0 a1", "4 out v0 a1", "4 in v0 a0"}));
    EXPECT_EQ(previousScreen, 4);
    EXPECT_EQ(screens[ScreenId::Settings]->visibility, 1);
    EXPECT_EQ(screens[ScreenId::Settings]->isActive, 1);
}

TEST_F(ScreenManager, SwitchForgetsKeysClicksAndTypedCharacters)
{
    ScriptedInput input(test, "1 keydown Escape\n1 buttondown 1\n1 text ab\n1 move 30 40\n");
    input.next();
    ui->switchScreen(ScreenId::Briefing);
    // The script never releases the key or the button and no further frame is read, so only the
    // switch can have cleared them.
    EXPECT_EQ(keyPresses(Key::Escape), 0);
    EXPECT_FALSE(isKeyDown(Key::Escape));
    EXPECT_EQ(buttonClicks(1), 0);
    EXPECT_FALSE(isButtonDown(1));
    EXPECT_EQ(nextTypedChar(), 0);
}

TEST_F(ScreenManager, UpdateReadsThePointerAndDropsAClickNobodyTook)
{
    auto& screen = static_cast<HookedScreen&>(*screens[ScreenId::Title]);
    const auto button = objUI_button::newButton(&screen, 100, 100, 100, 50, nullptr, 1, "");
    screen.elementList.append(button);
    // A click over empty space, then the pointer moves onto the button.
    ScriptedInput input(test, "1 move 20 20\n1 buttondown 1\n2 buttonup 1\n2 move 150 120\n");
    input.next();
    ui->update();
    EXPECT_EQ(cursorX, 20);
    EXPECT_EQ(cursorY, 20);
    input.next();
    ui->update();
    EXPECT_EQ(cursorX, 150);
    // Had the click of the first frame been kept, the button would have taken it now that the
    // pointer is over it.
    EXPECT_TRUE(screen.events.empty());
    EXPECT_EQ(screen.reports.back(), std::make_pair(1, 1));
    EXPECT_EQ(hookLog, (std::vector<std::string>{"0 update v0 a1", "0 update v0 a1"}));
}

TEST_F(ScreenManager, PauseNoticeMutesOnlyOnTheGameScreen)
{
    screens[ScreenId::Game] = objMainScreen::newScreen();
    isPaused = 1;
    // The current screen is set directly, so no switch hook runs and only render can change the
    // mute.
    for (const int screen : {0, 2, 4, 5, 6}) {
        currentScreen = screen;
        ui->render();
        EXPECT_EQ(isMuted, 0) << screen;
    }
    currentScreen = ScreenId::Game;
    ui->render();
    EXPECT_EQ(isMuted, 1);
    // The stored volumes stay; only the channels go quiet.
    EXPECT_EQ(musicVolume, 0.5f);
    EXPECT_EQ(sfxVolume, 0.5f);
    EXPECT_EQ(channelVolume(objSoundMan::channels[0]), 0.0f);
    EXPECT_EQ(channelVolume(objSoundMan::channels[10]), 0.0f);
}

TEST_F(ScreenManager, NotPausedNoMute)
{
    // The same set-up as the test before, so the pause flag alone makes the difference.
    screens[ScreenId::Game] = objMainScreen::newScreen();
    isPaused = 0;
    currentScreen = ScreenId::Game;
    ui->render();
    EXPECT_EQ(isMuted, 0);
}

TEST_F(ScreenManager, ScoreTextsRiseAndExpireOnAMenuScreen)
{
    ui->switchScreen(ScreenId::Settings);
    const auto early = objPointsText::createNew(100, 300, "+5");
    ui->update();
    const auto late = objPointsText::createNew(200, 300, "+10");
    ui->update();
    // A text rises 1.5 pixels an update: two updates take early from 300 to 297, one takes late to
    // 298.5.
    EXPECT_FLOAT_EQ(early->y, 297.0f);
    EXPECT_FLOAT_EQ(late->y, 298.5f);
    // With the two updates above, early reaches 200 and late 199. A text lasts exactly 200
    // updates, so late needs one more.
    for (int frame = 3; frame <= 200; ++frame) {
        ui->update();
    }
    // The first has run out and left the list during the walk; the one behind it carries on.
    ASSERT_EQ(pointsTextList.size(), 1u);
    EXPECT_EQ(pointsTextList.first()->value, late);
    ui->update();
    EXPECT_TRUE(pointsTextList.empty());
}
