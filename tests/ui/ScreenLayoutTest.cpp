// What the screens draw, on an offscreen display: each picture where its screen puts it, and the buttons,
// knobs and labels at their places.
#include <gtest/gtest.h>

#include <string>

#include "PictureCompare.h"
#include "UiTestSupport.h"
#include "audio/RadioLines.h"
#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Audio.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objSubtitle.h"

namespace {

using picture::distance;
using picture::matching;

struct OffscreenDisplay {
    OffscreenDisplay()
    {
        PlatformOptions options;
        options.headless = true;
        initPlatform(options);
        open = openDisplay(800, 600, 0, 60) != 0;
    }
    ~OffscreenDisplay() { shutdownPlatform(); }
    bool open = false;
};

class ScreenLayout : public ::testing::Test {
protected:
    // The frame of the current screen, as the main loop draws it, read back from the display.
    Sprite draw()
    {
        clearFrame();
        ui->render();
        const std::string path = test.saveDir() + "frame.png";
        EXPECT_TRUE(saveScreenshot(path));
        return loadSprite(path);
    }

    OffscreenDisplay display;
    UiGame test;
};

}  // namespace

TEST_F(ScreenLayout, TitleMenuShowsItsPictureButtonsAndVersion)
{
    ASSERT_TRUE(display.open);
    ui->switchScreen(ScreenId::Title);
    const Sprite frame = draw();
    EXPECT_LT(distance(frame, {{"splash.png"}}, {0, 30, 800, 330}), matching);
    for (const int y : {375, 425, 475, 525}) {
        EXPECT_LT(distance(frame, {{"splash.png"}, {"button1.png", 250, y}}, {250, y, 103, 12}), matching) << y;
    }
    // The version label is drawn over the picture's top-left corner.
    EXPECT_GT(distance(frame, {{"splash.png"}}, {5, 3, 40, 16}), matching);
}

TEST_F(ScreenLayout, SettingsKnobsRideAboveTheirBars)
{
    ASSERT_TRUE(display.open);
    ui->switchScreen(ScreenId::Settings);
    const Sprite frame = draw();
    for (const int y : {133, 252, 361}) {
        const std::vector<picture::Layer> layers = {
            {"space2.jpg", 0, 0, 0.5f}, {"Slider_bar.png", 242, y}, {"pod.png", 392, y - 30}};
        EXPECT_LT(distance(frame, layers, {242, y - 30, 400, 60}), matching) << y;
    }
    EXPECT_LT(distance(frame, {{"space2.jpg", 0, 0, 0.5f}, {"button1.png", 350, 520}}, {350, 520, 103, 12}), matching);
    // The title and the three labels.
    for (const picture::Region& label : {picture::Region{227, 39, 120, 20}, picture::Region{50, 141, 50, 12},
                                         picture::Region{50, 254, 50, 12}, picture::Region{50, 369, 50, 12}}) {
        EXPECT_GT(distance(frame, {{"space2.jpg", 0, 0, 0.5f}}, label), matching) << label.x << "," << label.y;
    }
}

TEST_F(ScreenLayout, BriefingAndHelpPutTheirButtonsAtTheBottom)
{
    ASSERT_TRUE(display.open);
    level = 3;
    ui->switchScreen(ScreenId::Briefing);
    Sprite frame = draw();
    EXPECT_LT(distance(frame, {{"cutscene3.png"}}, {0, 0, 800, 540}), matching);
    EXPECT_LT(distance(frame, {{"cutscene3.png"}, {"button1.png", 170, 542}}, {170, 542, 103, 12}), matching);
    EXPECT_LT(distance(frame, {{"cutscene3.png"}, {"button1.png", 3, 542}}, {3, 542, 103, 12}), matching);
    ui->switchScreen(ScreenId::Help);
    frame = draw();
    // Left of x 380 the game writes the player's keys over the picture.
    EXPECT_LT(distance(frame, {{"help.png"}}, {380, 0, 420, 540}), matching);
    EXPECT_LT(distance(frame, {{"help.png"}, {"button1.png", 550, 553}}, {550, 553, 103, 12}), matching);
}

TEST_F(ScreenLayout, ResultScreensShowTheirPictureAndTwoButtons)
{
    ASSERT_TRUE(display.open);
    struct Case {
        int number;
        const char* picture;
        int buttons[2][2];
        // Where the game's figures are drawn over the picture, and the rest of its upper part.
        picture::Region figures;
        picture::Region rest;
    };
    const Case cases[] = {
        {7, "finalwin.png", {{3, 492}, {3, 542}}, {470, 196, 320, 168}, {0, 0, 470, 480}},
        {3, "lost.png", {{600, 500}, {400, 500}}, {12, 196, 320, 168}, {332, 0, 468, 480}},
    };
    for (const Case& c : cases) {
        ui->switchScreen(c.number);
        const Sprite frame = draw();
        EXPECT_LT(distance(frame, {{c.picture}}, c.rest), matching) << c.picture;
        EXPECT_GT(distance(frame, {{c.picture}}, c.figures), matching) << c.picture;
        for (const auto& at : c.buttons) {
            EXPECT_LT(distance(frame, {{c.picture}, {"button1.png", at[0], at[1]}}, {at[0], at[1], 103, 12}), matching)
                << c.picture << " " << at[0];
        }
    }
}

// A radio comment's words show above the bottom panel, left of the COMMS display, while the clip plays.
TEST_F(ScreenLayout, SubtitlesShowWhileTheClipPlaysAndGoWithIt)
{
    ASSERT_TRUE(display.open);
    ui->switchScreen(ScreenId::Title);
    gameOptions.subtitles = true;
    trafficController = std::make_shared<objTrafficController>();
    trafficController->action(objTrafficController::docked);
    ASSERT_FALSE(objSubtitle::shown().empty());
    const picture::Region strip{objSubtitle::right - 120, objSubtitle::bottom - 14, 120, 14};
    EXPECT_GT(distance(draw(), {{"splash.png"}}, strip), matching);
    for (int frame = 0; frame < 400 && soundMan->isPlaying(10); ++frame) {
        updateAudio();
    }
    EXPECT_LT(distance(draw(), {{"splash.png"}}, strip), matching);
    trafficController.reset();
    sndSpeech.reset();
    gameOptions = objOptions();
}

// Every radio line is set in the main font, on one line or two that fit between the pad and the COMMS
// display, and broken only at a blank.
TEST(SubtitleLayout, EveryRadioLineFitsOnTwoLinesOfTheMainFont)
{
    UiGame test;
    setFont(fontMain);
    const int mainHeight = fontHeight();
    for (const RadioLine& radio : radioLines) {
        const std::string words = radio.text;
        const std::vector<std::string> lines = objSubtitle::layout(words);
        EXPECT_EQ(fontHeight(), mainHeight) << words;
        ASSERT_GE(lines.size(), 1u);
        ASSERT_LE(lines.size(), 2u) << words;
        for (const std::string& line : lines) {
            EXPECT_LE(stringWidth(line), objSubtitle::widest) << line;
        }
        EXPECT_EQ(lines.size() == 2 ? lines[0] + " " + lines[1] : lines[0], words);
    }
    // Words two lines cannot hold fall back to the smaller size, never to the tiny one.
    const std::string endless(400, 'W');
    objSubtitle::layout(endless);
    setFont(fontSmall);
    const int smallHeight = fontHeight();
    objSubtitle::layout(endless);
    EXPECT_EQ(fontHeight(), smallHeight);
    setFont(fontMain);
}
