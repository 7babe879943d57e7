// The menu, briefing, help, settings and result screens driven frame by frame through the screen manager,
// with the real pictures and sounds (no display, silent audio).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/PlatformInternal.h"
#include "platform/SpriteData.h"
#include "platform/SpriteDecoder.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objHelpScreen.h"
#include "ui/objIntroScreen.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objLostScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objSettingsScreen.h"
#include "ui/objSplashScreen.h"
#include "ui/objUI_Slider.h"
#include "ui/objUI_TextBox.h"
#include "ui/objUI_button.h"
#include "ui/objWinScreen.h"

namespace {

class ScreenFlow : public ::testing::Test, protected ScreenSteps {
protected:
    const TestGame& scriptHome() const override { return test; }

    // Frames until `done` holds, at most `limit`; the number of frames run.
    int framesUntil(const std::function<bool()>& done, int limit = 2000)
    {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    template <typename T>
    std::shared_ptr<T> screen(int n)
    {
        return std::dynamic_pointer_cast<T>(screens[n]);
    }

    // No display draws, as in a process of its own, whatever an earlier test of this one left open: what
    // these tests count alive is what the game itself keeps.
    struct NoDisplay {
        NoDisplay() { closeDisplay(0); }
    } noDisplay;
    UiGame test;
};

}  // namespace

TEST_F(ScreenFlow, AllNineScreensExistInTheirOrder)
{
    EXPECT_TRUE(screen<objIntroScreen>(0));
    EXPECT_TRUE(screens[ScreenId::Game]);
    EXPECT_TRUE(screen<objCutSceneScreen>(2));
    EXPECT_TRUE(screen<objLostScreen>(3));
    EXPECT_TRUE(screen<objSettingsScreen>(4));
    EXPECT_TRUE(screen<objLoadSaveScreen>(5));
    EXPECT_TRUE(screen<objHelpScreen>(6));
    EXPECT_TRUE(screen<objWinScreen>(7));
    EXPECT_TRUE(screen<objSplashScreen>(8));
    EXPECT_EQ(currentScreen, 0);
}

TEST_F(ScreenFlow, SplashFadesToTheTitleMenuAfter350Frames)
{
    ui->switchScreen(ScreenId::Splash);
    EXPECT_TRUE(logoImage);
    EXPECT_TRUE(soundMan->isPlaying(10));
    EXPECT_EQ(framesUntil([] { return currentScreen == ScreenId::Title; }), 350);
    EXPECT_FALSE(logoImage);
    EXPECT_FALSE(soundMan->isPlaying(10));
    EXPECT_TRUE(introImage);
}

TEST_F(ScreenFlow, SplashIsSkippedByAnyKeyOrClick)
{
    for (const char* events : {"3 keydown Escape\n", "3 buttondown 1\n", "3 keydown Space\n", "3 keydown A\n",
                               "3 buttondown 3\n", "2 move 10 10\n3 keydown Return\n", "3 paddown B\n", "3 paddown StickLeft\n"}) {
        ui->switchScreen(ScreenId::Splash);
        script(events);
        EXPECT_EQ(framesUntil([] { return currentScreen == ScreenId::Title; }), 3) << events;
        EXPECT_FALSE(soundMan->isPlaying(10));
    }
    // Moving the pointer or releasing a key held since before the splash is not a press.
    ui->switchScreen(ScreenId::Splash);
    script("2 move 300 300\n3 keyup Space\n4 buttonup 1\n5 padup A\n");
    frames(10);
    EXPECT_EQ(currentScreen, 8);
}

TEST_F(ScreenFlow, TheScreenAfterASkippedSplashHasEveryFont)
{
    // At the start only the splash's two fonts are loaded; the others come behind it, or all at once when
    // the splash is skipped, before the title is drawn.
    for (Font* font : {&fontHuge, &fontTiny, &fontTitle, &fontLabel}) {
        font->reset();
    }
    ui->switchScreen(ScreenId::Splash);
    EXPECT_FALSE(fontTitle);
    script("3 keydown Space\n");
    EXPECT_EQ(framesUntil([] { return currentScreen == ScreenId::Title; }), 3);
    for (const Font* font : {&fontMain, &fontSmall, &fontHuge, &fontTiny, &fontTitle, &fontLabel}) {
        EXPECT_TRUE(*font);
    }
}

TEST_F(ScreenFlow, CreditsFadeInAndOutAndTurnRoundOnAClick)
{
    ui->switchScreen(ScreenId::Title);
    const auto intro = screen<objIntroScreen>(0);
    clickAt(550, 520);
    EXPECT_EQ(intro->creditFadeIn, 1);
    EXPECT_EQ(framesUntil([&] { return intro->creditFadeIn == 0; }), 101);
    EXPECT_GE(intro->creditAlpha, 1.0f);
    clickAt(550, 520);
    EXPECT_EQ(framesUntil([&] { return intro->creditFadeOut == 0; }), 102);
    EXPECT_LT(intro->creditAlpha, 0.0f);

    clickAt(550, 520);
    frames(29);
    EXPECT_NEAR(intro->creditAlpha, 0.3f, 0.02f);
    clickAt(550, 520);
    EXPECT_EQ(intro->creditFadeOut, 1);
    frames(10);
    EXPECT_NEAR(intro->creditAlpha, 0.2f, 0.02f);

    ui->switchScreen(ScreenId::Settings);
    EXPECT_EQ(intro->creditAlpha, 0.0f);
    EXPECT_EQ(intro->creditFadeOut, 0);
    EXPECT_FALSE(introImage);
    EXPECT_FALSE(creditsImage);
}

TEST_F(ScreenFlow, TitleButtonsLeadToTheirScreens)
{
    struct Case {
        int x;
        int y;
        int screen;
    };
    for (const Case& c : {Case{300, 445, 5}, Case{300, 495, 4}, Case{300, 395, 2}}) {
        ui->switchScreen(ScreenId::Title);
        clickAt(c.x, c.y);
        EXPECT_EQ(currentScreen, c.screen) << c.y;
    }
}

TEST_F(ScreenFlow, NewGameBriefingWaitsForStartAndHelpReturnsToIt)
{
    ui->switchScreen(ScreenId::Title);
    clickAt(300, 395);
    ASSERT_EQ(currentScreen, 2);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(isPaused, 1);
    EXPECT_EQ(gameState, objGame::normal);
    EXPECT_EQ(spriteWidth(cutSceneImage), 800);
    EXPECT_FALSE(introImage);

    press("Escape");
    EXPECT_EQ(currentScreen, 2);

    clickAt(50, 560);
    ASSERT_EQ(currentScreen, 6);
    EXPECT_TRUE(helpImage);
    EXPECT_FALSE(cutSceneImage);
    clickAt(600, 570);
    ASSERT_EQ(currentScreen, 2);
    EXPECT_TRUE(cutSceneImage);
    EXPECT_FALSE(helpImage);

    clickAt(220, 560);
    EXPECT_EQ(currentScreen, 1);
    EXPECT_EQ(isPaused, 0);
    EXPECT_TRUE(soundMan->isPlaying(0));
    EXPECT_FALSE(cutSceneImage);
}

TEST_F(ScreenFlow, ReviewShowsReturnWithoutHelpAndEscapeGoesBack)
{
    level = 10;
    ui->switchScreen(ScreenId::Game);
    objCutSceneScreen::showReview();
    ASSERT_EQ(currentScreen, 2);
    EXPECT_EQ(startButton->text, "   Return");
    EXPECT_EQ(helpButton->visibility, 0);
    EXPECT_EQ(spriteWidth(cutSceneImage), 800);
    // The hidden Help button takes no click.
    clickAt(50, 560);
    EXPECT_EQ(currentScreen, 2);
    press("Escape");
    EXPECT_EQ(currentScreen, 1);
    EXPECT_EQ(screen<objCutSceneScreen>(2)->mode, objCutSceneScreen::briefing);
    EXPECT_EQ(startButton->text, "    Start");
    EXPECT_EQ(helpButton->visibility, 1);

    objCutSceneScreen::showReview();
    clickAt(220, 560);
    EXPECT_EQ(currentScreen, 1);
}

TEST_F(ScreenFlow, HelpFromTheLoadSaveScreenComesBackThereAndCancelStillLeadsWhereItCameFrom)
{
    // Opened from the title, from play and from the title again; Help's Escape, then its Return.
    for (const int from : {ScreenId::Title, ScreenId::Game}) {
        for (const char* back : {"Escape", "Return"}) {
            ui->switchScreen(ScreenId::Title);
            ui->switchScreen(from);
            ui->switchScreen(ScreenId::LoadSave);
            clickAt(90, 440);
            ASSERT_EQ(currentScreen, ScreenId::Help);
            if (std::string(back) == "Escape") {
                press("Escape");
            } else {
                clickAt(600, 573);
            }
            EXPECT_EQ(currentScreen, ScreenId::LoadSave) << "from " << from << " by " << back;
            clickAt(90, 490);
            EXPECT_EQ(currentScreen, from) << "Cancel, from " << from << " by " << back;
        }
    }
}

TEST_F(ScreenFlow, LoadSaveRowPickOpensTheNameBox)
{
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::LoadSave);
    const auto loadSave = screen<objLoadSaveScreen>(5);
    EXPECT_EQ(loadSave->textBox->visibility, 0);
    clickAt(400, 300);
    EXPECT_EQ(loadSave->textBox->visibility, 1);
    EXPECT_EQ(loadSave->textBox->value, "Empty SaveGame Slot");
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::LoadSave);
    EXPECT_EQ(loadSave->textBox->visibility, 0);
}

TEST_F(ScreenFlow, MusicKnobDraggedPastTheLeftEndSilencesTheMusic)
{
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Settings);
    std::string events = "1 move 440 140\n1 buttondown 1\n";
    for (int i = 1; i <= 12; ++i) {
        events += std::to_string(1 + i) + " move " + std::to_string(440 - 20 * i) + " 140\n";
    }
    events += "14 buttonup 1\n";
    script(events);
    frames(14);
    EXPECT_EQ(musicVolume, 0.0f);
    EXPECT_EQ(channelVolume(objSoundMan::channels[0]), 0.0f);
    EXPECT_EQ(screen<objSettingsScreen>(4)->musicVol->headerX, 242);
    press("Escape");
    EXPECT_EQ(currentScreen, 0);
}

TEST_F(ScreenFlow, EffectsAndVoiceKnobsPlayTheirSamples)
{
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Settings);
    script("1 move 440 250\n1 buttondown 1\n2 move 460 250\n3 buttonup 1\n");
    frames(2);
    EXPECT_FLOAT_EQ(sfxVolume, 0.5f + 20.0f / 300.0f);
    EXPECT_TRUE(soundMan->isPlaying(5));
    script("1 move 440 360\n1 buttondown 1\n2 move 420 360\n3 buttonup 1\n");
    frames(2);
    EXPECT_FLOAT_EQ(voiceVolume, 0.5f - 20.0f / 300.0f);
    EXPECT_TRUE(soundMan->isPlaying(10));
    // OK stops the voice sample, not the effects sample.
    clickAt(380, 540);
    EXPECT_EQ(currentScreen, 0);
    EXPECT_FALSE(soundMan->isPlaying(10));
    EXPECT_TRUE(soundMan->isPlaying(5));
}

TEST_F(ScreenFlow, VolumeSettersAndTheSettingsFileMoveTheKnobs)
{
    const auto settings = screen<objSettingsScreen>(4);
    game->setMusicVolume(0.0f);
    game->setSfxVolume(1.0f);
    game->setVoiceVolume(0.25f);
    EXPECT_EQ(settings->musicVol->headerX, 242);
    EXPECT_EQ(settings->sfxVol->headerX, 542);
    EXPECT_EQ(settings->voiceVol->headerX, 317);
    test.writeFile("ovix.ini", "fullscreen:0\r\nmusicVolume:1.0\r\nsfxVolume:0\r\nvoiceVolume:0.5\r\n");
    game->loadINIFile(true);
    EXPECT_EQ(settings->musicVol->headerX, 542);
    EXPECT_EQ(settings->sfxVol->headerX, 242);
    EXPECT_EQ(settings->voiceVol->headerX, 392);
}

TEST_F(ScreenFlow, WinScreenPlaysItsTuneAndPlayAgainRestoresTheGameMusic)
{
    ui->switchScreen(ScreenId::Title);
    game->startGame();
    game->gameWon();
    ASSERT_EQ(currentScreen, 7);
    EXPECT_EQ(gameState, objGame::notPlaying);
    EXPECT_EQ(isPaused, 1);
    EXPECT_TRUE(winImage);
    EXPECT_TRUE(soundMan->isPlaying(0));
    const std::weak_ptr<SoundData> tune = sndMusic;
    clickAt(50, 510);
    EXPECT_EQ(currentScreen, 0);
    EXPECT_FALSE(winImage);
    EXPECT_TRUE(sndMusic);
    EXPECT_TRUE(tune.expired());
    EXPECT_TRUE(soundMan->isPlaying(0));
}

TEST_F(ScreenFlow, LostScreenPlaysItsTuneOnceAndPlayAgainGoesToTheTitle)
{
    ui->switchScreen(ScreenId::Title);
    game->startGame();
    game->gameOver();
    ASSERT_EQ(currentScreen, 3);
    EXPECT_TRUE(lostImage);
    EXPECT_TRUE(soundMan->isPlaying(0));
    // A reset drops the picture; the next entry loads it again.
    game->reset();
    EXPECT_FALSE(lostImage);
    clickAt(650, 520);
    EXPECT_EQ(currentScreen, 0);
    EXPECT_TRUE(introImage);
    EXPECT_EQ(level, 1);
}

// Exit on the intro and win screens asks to quit with the settings saved; on the lost screen without them.
// The frame runs to its end: the shell ends the program.
TEST_F(ScreenFlow, ExitAsksToQuitSavingTheSettingsExceptOnTheLostScreen)
{
    struct Case {
        int screen;
        int exitX;
        int exitY;
        bool saves;
    };
    for (const Case& c : {Case{0, 300, 545, true}, Case{7, 50, 560, true}, Case{3, 450, 520, false}}) {
        forgetQuitRequest();
        ui->switchScreen(ScreenId::Title);
        ui->switchScreen(c.screen);
        clickAt(c.exitX, c.exitY);
        EXPECT_TRUE(quitRequested()) << c.screen;
        EXPECT_EQ(quitSavesSettings(), c.saves) << c.screen;
        EXPECT_EQ(currentScreen, c.screen);
    }
    // Discarding wins over a later request that would save.
    requestQuit(QuitSettings::Save);
    EXPECT_FALSE(quitSavesSettings());
    forgetQuitRequest();
    EXPECT_FALSE(quitRequested());
    EXPECT_TRUE(quitSavesSettings());
}

// Pictures are loaded on entry and let go on leaving: after twenty rounds of every screen none is left
// alive. (The benchmark measures the memory of a thousand switches.)
TEST_F(ScreenFlow, SwitchingAroundKeepsNoPictureAlive)
{
    const std::vector<Sprite*> pictures = {&logoImage, &introImage, &creditsImage, &cutSceneImage, &helpImage,
                                           &winImage, &lostImage, &settingsBackground, &loadSaveBackground};
    const int order[] = {0, 4, 0, 5, 6, 2, 6, 7, 0, 3, 8, 1, 2};
    std::vector<std::weak_ptr<SpriteData>> seen;
    std::vector<std::weak_ptr<SoundData>> tunes;
    const int switches = 20 * static_cast<int>(std::size(order));
    for (int i = 0; i < switches; ++i) {
        ui->switchScreen(order[i % std::size(order)]);
        for (const Sprite* picture : pictures) {
            if (*picture) {
                seen.push_back(*picture);
            }
        }
        tunes.push_back(sndMusic);
        frame();
    }
    ui->switchScreen(ScreenId::Game);
    EXPECT_GT(seen.size(), static_cast<std::size_t>(switches));
    int alive = 0;
    for (const auto& picture : seen) {
        alive += picture.expired() ? 0 : 1;
    }
    EXPECT_EQ(alive, 0);
    int tunesAlive = 0;
    // Only the game music now in the music slot.
    for (const auto& tune : tunes) {
        tunesAlive += (tune.expired() || tune.lock() == sndMusic) ? 0 : 1;
    }
    EXPECT_EQ(tunesAlive, 0);
}

// Start-up checks the pictures without decoding them; the way into play decodes them in the background, so
// that the first explosion or package of a level does not wait for its strip. (No display here: what is
// kept is what the collision test reads.)
TEST_F(ScreenFlow, PicturesAreDecodedOnTheWayIntoPlayNotAtStartUp)
{
    const std::vector<Sprite*> play = {&stripExplosion, &stripMeteor, &stripPowerupO2, &imgPod, &imgSky, &imgStation08};
    frames(5);
    for (const Sprite* picture : play) {
        EXPECT_TRUE((*picture)->awaitingPixels()) << (*picture)->source();
    }
    ui->switchScreen(ScreenId::Briefing);
    for (int i = 0; i < 2000 && SpriteDecoder::pending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        deliverDecodedPictures();
    }
    deliverDecodedPictures();
    for (const Sprite* picture : play) {
        EXPECT_FALSE((*picture)->awaitingPixels()) << (*picture)->source();
    }
    // The alpha of the 1600 x 1400 strip, no colours; nothing at all for the sky, which is opaque.
    EXPECT_EQ(stripExplosion->heldBytes(), 1600u * 1400u);
    EXPECT_EQ(imgSky->heldBytes(), 0u);
}

// The pad's A, held for the retro engine when the message that ends a level shows, presses nothing in it,
// not even Continue under the pointer; a new press of A does.
TEST_F(ScreenFlow, PadAHeldFromFlightPressesNothingInTheMessageThatShows)
{
    ui->switchScreen(ScreenId::Title);
    game->startGame();
    ui->switchScreen(ScreenId::Game);
    script("1 move 361 325\n2 paddown A\n30 padup A\n40 paddown A\n41 padup A\n");
    frames(5);
    game->gameOverMsg();
    frames(30);
    EXPECT_EQ(currentScreen, 1);
    EXPECT_FALSE(objMainScreen::messagePanelHidden());
    frames(6);
    EXPECT_EQ(currentScreen, 3);
}
