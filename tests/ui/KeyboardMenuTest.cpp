// Menus with the keyboard alone: the focus each screen starts on, arrows, Tab and Shift+Tab, Return and
// Space, sliders and the save-slot list, the Options page, and the frame that only keys and pads show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "audio/objSoundMan.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Input.h"
#include "ui/objControlsScreen.h"
#include "ui/objIntroScreen.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objOptionsScreen.h"
#include "ui/objPadNavigator.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_TextBox.h"

namespace {

class KeyboardMenus : public ::testing::Test {
protected:
    // No game under way, whatever a test before left: the menus as the title shows them.
    KeyboardMenus()
    {
        gameState = objGame::notPlaying;
        isPaused = 0;
    }

    // Each step is one frame with the keys pressed, then one with them released.
    void keys(const std::vector<std::string>& steps)
    {
        std::string events;
        long at = 1;
        for (const std::string& step : steps) {
            if (step == "wait") {
            } else if (step.rfind("move ", 0) == 0 || step.rfind("text ", 0) == 0) {
                events += std::to_string(at) + " " + step + "\n";
            } else if (step == "Shift+Tab") {
                events += std::to_string(at) + " keydown Shift\n" + std::to_string(at) + " keydown Tab\n" +
                          std::to_string(at + 1) + " keyup Tab\n" + std::to_string(at + 1) + " keyup Shift\n";
            } else {
                events += std::to_string(at) + " keydown " + step + "\n" + std::to_string(at + 1) + " keyup " + step + "\n";
            }
            at += 2;
        }
        input = std::make_unique<ScriptedInput>(test, events);
    }

    // The next step of the script.
    void step()
    {
        frame();
        frame();
    }

    void frame()
    {
        input->next();
        ui->update();
        ui->render();
    }

    // The middle of the element with the shown focus; (-1, -1) while no focus is shown.
    std::pair<int, int> focus() const
    {
        const auto element = objUI::navigator().focused();
        if (!element) {
            return {-1, -1};
        }
        const objUIbase::Box box = element->focusBox();
        return {box.x + box.w / 2, box.y + box.h / 2};
    }

    static std::pair<int, int> button(int x, int y) { return {x + 51, y + 20}; }

    UiGame test;
    std::unique_ptr<ScriptedInput> input;
};

}  // namespace

TEST_F(KeyboardMenus, TitleToPlayWithArrowsTabAndReturn)
{
    ui->switchScreen(ScreenId::Title);
    keys({"wait", "Down", "Down", "Tab", "Shift+Tab", "Up", "Return", "wait", "Return"});
    step();
    // Nothing is framed until a key is used; the first one shows New Game without moving on.
    EXPECT_EQ(focus(), std::make_pair(-1, -1));
    step();
    EXPECT_EQ(focus(), button(250, 375));
    EXPECT_EQ(std::make_pair(cursorX, cursorY), button(250, 375));
    step();
    EXPECT_EQ(focus(), button(250, 425));
    step();
    EXPECT_EQ(focus(), button(250, 475));
    step();
    EXPECT_EQ(focus(), button(250, 425));
    step();
    EXPECT_EQ(focus(), button(250, 375));
    step();
    ASSERT_EQ(currentScreen, 2);
    // The briefing starts framed on Start, as the keys are in use.
    step();
    EXPECT_EQ(focus(), button(170, 542));
    step();
    EXPECT_EQ(currentScreen, 1);
}

TEST_F(KeyboardMenus, ReturnPassesTheBriefingHelpAndSplashWithoutFirstShowingTheFocus)
{
    const int expected[][2] = {{2, 1}, {6, 0}, {8, 0}};
    for (const auto& c : expected) {
        previousScreen = ScreenId::Title;
        ui->switchScreen(ScreenId::Title);
        if (c[0] == 2) {
            game->startGame();
        } else {
            ui->switchScreen(c[0]);
        }
        ASSERT_EQ(currentScreen, c[0]);
        keys({"wait", "Return"});
        step();
        step();
        EXPECT_EQ(currentScreen, c[1]) << "from screen " << c[0];
    }
}

TEST_F(KeyboardMenus, TheMouseTakesTheFrameAwayUntilTheNextKey)
{
    ui->switchScreen(ScreenId::Title);
    keys({"Down", "move 600 100", "Down", "Down"});
    step();
    EXPECT_EQ(focus(), button(250, 375));
    step();
    EXPECT_EQ(focus(), std::make_pair(-1, -1));
    // The next key shows the focus where it was, the one after moves it.
    step();
    EXPECT_EQ(focus(), button(250, 375));
    step();
    EXPECT_EQ(focus(), button(250, 425));
}

TEST_F(KeyboardMenus, SlidersMoveWithLeftAndRightAndTheOptionsPageStepsItsRows)
{
    game->setMusicVolume(0.5f);
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Settings);
    const float before = sfxVolume;
    // OK first, then the three sliders, Controls and Options in the order they were made.
    keys({"Tab", "Tab", "Right", "Right", "Left", "Down", "Tab", "Tab", "Tab", "Return", "Return", "Right", "Right",
          "Left", "Down", "Space", "Escape"});
    step();
    EXPECT_EQ(focus(), button(350, 520));
    step();
    step();
    EXPECT_FLOAT_EQ(musicVolume, 0.55f);
    step();
    EXPECT_FLOAT_EQ(musicVolume, 0.6f);
    step();
    EXPECT_FLOAT_EQ(musicVolume, 0.55f);
    // Down leaves the slider for the next one below; its value stays.
    step();
    EXPECT_FLOAT_EQ(sfxVolume, before);
    step();
    step();
    step();
    EXPECT_EQ(focus(), button(660, 297));
    step();
    ASSERT_EQ(currentScreen, ScreenId::Options);
    // The page starts on its first row; Return and Right step forward, Left back, round and round.
    const int firstRow = objOptionsScreen::firstRowY + (objOptionsScreen::rowHeight - 10) / 2;
    EXPECT_EQ(focus(), std::make_pair(60 + 340, firstRow));
    step();
    EXPECT_EQ(gameOptions.shake, Shake::Reduced);
    step();
    EXPECT_EQ(gameOptions.shake, Shake::Off);
    step();
    EXPECT_EQ(gameOptions.shake, Shake::Full);
    step();
    EXPECT_EQ(gameOptions.shake, Shake::Off);
    step();
    step();
    EXPECT_TRUE(gameOptions.reduceFlashing);
    EXPECT_EQ(test.readFile(objOptions::fileName), "shake=off\r\nreduceFlashing=on\r\nretroEngine=hold\r\nsubtitles=off\r\n"
                                                  "hints=on\r\nlanguage=system\r\n");
    step();
    EXPECT_EQ(currentScreen, ScreenId::Settings);
    gameOptions = objOptions();
}

TEST_F(KeyboardMenus, TheSlotListMovesWithUpAndDownReturnPicksAndSpaceTypesInTheName)
{
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::LoadSave);
    const auto screen = std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    ASSERT_TRUE(screen);
    keys({"Down", "Down", "Return", "text Ann", "Space", "Up", "Up", "Up", "Return"});
    // From the title the focus starts on the list, on its first row, not yet picked.
    step();
    EXPECT_EQ(screen->textBox->visibility, 0);
    EXPECT_EQ(objUI::navigator().focused(), screen->listBox);
    EXPECT_EQ(screen->listBox->focusRow, 0);
    // Down moves along the rows without picking; Return picks the row and loads it: this slot holds no
    // game, said so, and the screen stays.
    step();
    EXPECT_EQ(screen->textBox->visibility, 0);
    const objUIbase::Box row = screen->listBox->focusBox();
    EXPECT_EQ(focus(), std::make_pair(row.x + row.w / 2, row.y + row.h / 2));
    step();
    EXPECT_EQ(screen->listBox->index, 1);
    EXPECT_EQ(screen->textBox->visibility, 1);
    EXPECT_EQ(currentScreen, ScreenId::LoadSave);
    EXPECT_GT(screen->messageTimer, 0);
    // Where a name is typed, Space presses nothing (a typed blank comes as text); the empty slot's name
    // is typed over.
    step();
    step();
    EXPECT_EQ(screen->textBox->value, "Ann");
    // Up over the rows and out of the list at its top reaches Load, keeping the picked slot and the name.
    step();
    step();
    EXPECT_EQ(focus(), button(442, 160));
    EXPECT_EQ(screen->listBox->index, 1);
    EXPECT_EQ(screen->textBox->value, "Ann");
    // Up again reaches the name box, where Return loads too.
    step();
    ASSERT_EQ(objUI::navigator().focused(), screen->textBox);
    screen->messageTimer = 0;
    step();
    EXPECT_EQ(currentScreen, ScreenId::LoadSave);
    EXPECT_GT(screen->messageTimer, 0);
}

TEST_F(KeyboardMenus, TheCreditsAreAFocusStopOfTheTitle)
{
    ui->switchScreen(ScreenId::Title);
    keys({"Down", "Down", "Down", "Down", "Right", "Return"});
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(focus(), std::make_pair(494 + 127 / 2, 487 + 66 / 2));
    step();
    frame();
    const auto title = std::dynamic_pointer_cast<objIntroScreen>(screens[ScreenId::Title]);
    EXPECT_EQ(title->creditFadeIn, 1);
}

TEST_F(KeyboardMenus, BackFromAScreenTheFocusIsOnTheElementThatOpenedIt)
{
    ui->switchScreen(ScreenId::Title);
    // Title's Settings; there Options (the last stop in Tab order) and back with Escape, Controls the same
    // way; back to the title, and into the settings again.
    keys({"Down", "Down", "Down", "Return", "Shift+Tab", "Return", "Escape", "Shift+Tab", "Return", "Escape",
          "Escape", "Return"});
    for (int i = 0; i < 4; ++i) {
        step();
    }
    ASSERT_EQ(currentScreen, ScreenId::Settings);
    step();
    const auto options = focus();
    EXPECT_EQ(options, button(660, 297));
    step();
    ASSERT_EQ(currentScreen, ScreenId::Options);
    step();
    ASSERT_EQ(currentScreen, ScreenId::Settings);
    EXPECT_EQ(focus(), options);
    step();
    const auto controlsButton = focus();
    EXPECT_EQ(controlsButton, button(660, 247));
    step();
    ASSERT_EQ(currentScreen, ScreenId::Controls);
    step();
    ASSERT_EQ(currentScreen, ScreenId::Settings);
    EXPECT_EQ(focus(), controlsButton);
    // The title has the focus back on its Settings; a new visit of the settings starts on OK.
    step();
    ASSERT_EQ(currentScreen, ScreenId::Title);
    EXPECT_EQ(focus(), button(250, 475));
    step();
    ASSERT_EQ(currentScreen, ScreenId::Settings);
    EXPECT_EQ(focus(), button(350, 520));
}

TEST_F(KeyboardMenus, AKeyForTheControlsScreenIsNotTakenByTheFocus)
{
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Controls);
    keys({"Tab", "Tab", "Tab", "Return", "Down", "Escape"});
    step();
    step();
    step();
    const auto row = focus();
    step();
    ASSERT_EQ(objControlsScreen::instance()->waitingFor, 0);
    step();
    EXPECT_EQ(controls.key(Action::Retro), Key::Down);
    EXPECT_EQ(focus(), row);
    step();
    EXPECT_EQ(currentScreen, ScreenId::Settings);
    controls.restoreDefaults();
}
