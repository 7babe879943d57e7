// The Controls screen reached from the settings, and menus driven with a gamepad alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildPaths.h"
#include "UiTestSupport.h"
#include "app/MainLoop.h"
#include "audio/objSoundMan.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objControlsScreen.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI_Slider.h"

namespace {

class ControlsFlow : public ::testing::Test {
protected:
    // One frame as the main loop runs it between the pause key and the interface.
    void frame()
    {
        input->next();
        updateGameFrame();
        ui->update();
        ui->render();
    }

    void run(const std::string& events, int frames)
    {
        input = std::make_unique<ScriptedInput>(test, events);
        for (int i = 0; i < frames; ++i) {
            frame();
        }
    }

    void clickAt(int x, int y)
    {
        run("1 move " + std::to_string(x) + " " + std::to_string(y) + "\n1 buttondown 1\n2 buttonup 1\n", 2);
    }

    void press(const std::string& key) { run("1 keydown " + key + "\n2 keyup " + key + "\n", 2); }
    void pad(const std::string& button) { run("1 paddown " + button + "\n2 padup " + button + "\n", 2); }

    // The middle of row `row` of the table.
    void clickRow(Action action)
    {
        clickAt(200, objControlsScreen::firstRowY + static_cast<int>(action) * objControlsScreen::rowHeight + 16);
    }

    std::shared_ptr<objControlsScreen> controlsScreen() { return objControlsScreen::instance(); }

    UiGame test;
    std::unique_ptr<ScriptedInput> input;
};

}  // namespace

TEST_F(ControlsFlow, ReachedFromTheSettingsAndBackToWhereTheSettingsCameFrom)
{
    ui->switchScreen(ScreenId::Help);
    ui->switchScreen(ScreenId::Settings);
    clickAt(700, 265);
    ASSERT_EQ(currentScreen, ScreenId::Controls);
    press("Escape");
    EXPECT_EQ(currentScreen, ScreenId::Settings);
    clickAt(700, 265);
    clickAt(500, 540);
    EXPECT_EQ(currentScreen, ScreenId::Settings);
    // The sliders are where they were, and OK still leads back to the help screen.
    EXPECT_EQ(objSettingsScreen::instance()->musicVol->x, 242);
    press("Escape");
    EXPECT_EQ(currentScreen, 6);
}

TEST_F(ControlsFlow, ChosenKeySwapsWithItsOwnerAndIsWrittenAtOnce)
{
    ui->switchScreen(ScreenId::Controls);
    clickRow(Action::Retro);
    EXPECT_EQ(controlsScreen()->waitingFor, static_cast<int>(Action::Retro));
    press("Space");
    EXPECT_EQ(controlsScreen()->waitingFor, -1);
    EXPECT_EQ(controls.key(Action::Retro), Key::Space);
    EXPECT_EQ(controls.key(Action::NextPod), Key::Up);
    EXPECT_NE(test.readFile("controls.ini").find("retro:Space\r\n"), std::string::npos);
    EXPECT_NE(test.readFile("controls.ini").find("nextPod:Up\r\n"), std::string::npos);

    // Escape while a key is awaited cancels the choice and stays on the screen.
    clickRow(Action::Help);
    press("Escape");
    EXPECT_EQ(currentScreen, ScreenId::Controls);
    EXPECT_EQ(controls.key(Action::Help), 'H');

    // F and P are keys like any other here: they neither switch the display nor pause.
    clickRow(Action::Help);
    press("P");
    EXPECT_EQ(isPaused, 0);
    EXPECT_EQ(controls.key(Action::Help), 'P');
    EXPECT_EQ(controls.key(Action::Pause), 'H');

    clickAt(300, 540);
    EXPECT_EQ(controls.keys, objControls().keys);
    EXPECT_NE(test.readFile("controls.ini").find("retro:Up\r\n"), std::string::npos);
    EXPECT_EQ(test.readFile("ovix.ini"), "");
}

// In German the page and its notice name the keys in German; the file keeps their fixed names.
TEST_F(ControlsFlow, TheKeysAreNamedInThePlayersLanguage)
{
    setCatalogDirectory(std::string(buildPaths::dataDir) + "locale/");
    setLanguage("de");
    ui->switchScreen(ScreenId::Controls);
    clickRow(Action::Retro);
    press("Space");
    EXPECT_EQ(controlsScreen()->notice, "Bremstriebwerk: Leertaste, N\xC3\xA4" "chste Kapsel: Hoch.");
    EXPECT_NE(test.readFile("controls.ini").find("retro:Space\r\n"), std::string::npos);
    setLanguage("en");
}

TEST_F(ControlsFlow, LettersOfASaveNameAreNotTheGamesKeys)
{
    ui->switchScreen(ScreenId::Game);
    ui->switchScreen(ScreenId::LoadSave);
    press("P");
    EXPECT_EQ(isPaused, 0);
    // On the game screen the same key pauses.
    ui->switchScreen(ScreenId::Game);
    press("P");
    EXPECT_EQ(isPaused, 1);
    isPaused = 0;
}

TEST_F(ControlsFlow, UnwritableFileIsSaidOnScreenAndTheKeysStillHold)
{
    savePath = test.saveDir() + "missing/and/a/file/";
    test.writeFile("missing", "a file where a directory should be");
    ui->switchScreen(ScreenId::Controls);
    clickRow(Action::Launch);
    press("K");
    EXPECT_EQ(controls.key(Action::Launch), 'K');
    EXPECT_TRUE(controlsScreen()->noticeIsError);
}

TEST_F(ControlsFlow, PadMovesTheFocusPressesWithAAndGoesBackWithB)
{
    ui->switchScreen(ScreenId::Title);
    const char* presses[] = {"DpadDown", "DpadDown", "DpadDown", "DpadUp", "DpadDown", "A",
                             "LeftShoulder", "LeftShoulder", "A", "DpadDown", "DpadUp", "A", "B", "B", "B"};
    std::string events;
    long at = 1;
    for (const char* button : presses) {
        events += std::to_string(at) + " paddown " + button + "\n" + std::to_string(at + 1) + " padup " + button + "\n";
        at += 2;
    }
    input = std::make_unique<ScriptedInput>(test, events);
    const auto next = [&] {
        frame();
        frame();
    };
    next();
    // The first press picks the first button, New Game; the pointer sits on it.
    EXPECT_EQ(cursorX, 250 + 51);
    EXPECT_EQ(cursorY, 375 + 20);
    next();
    next();
    EXPECT_EQ(cursorY, 475 + 20);
    next();
    EXPECT_EQ(cursorY, 425 + 20);
    next();
    next();
    ASSERT_EQ(currentScreen, ScreenId::Settings);
    // The settings start on OK, framed at once as the pad is in use; the left shoulder goes back round
    // past the sliders to Options, then Controls.
    next();
    next();
    EXPECT_EQ(cursorX, 660 + 51);
    next();
    ASSERT_EQ(currentScreen, ScreenId::Controls);
    // The table's rows take the focus too: up from OK is the last row.
    next();
    next();
    next();
    EXPECT_EQ(controlsScreen()->waitingFor, objControls::actionCount - 1);
    next();
    EXPECT_EQ(controlsScreen()->waitingFor, -1);
    EXPECT_EQ(currentScreen, ScreenId::Controls);
    next();
    EXPECT_EQ(currentScreen, ScreenId::Settings);
    next();
    EXPECT_EQ(currentScreen, 0);
}
