// The menus and screens of the real binary, run headless on replayed input: which screen a frame shows is
// read from its screenshot, compared with the pictures of the data directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "PictureCompare.h"
#include "RunGame.h"
#include "platform/Sprite.h"

namespace {

using picture::matching;
using picture::distance;
using picture::Layer;
using picture::Region;
using picture::yellowPixels;

// Where each screen shows its own picture and nothing else.
double introDistance(const Sprite& shot)
{
    return distance(shot, {{"splash.png"}}, {0, 30, 800, 330});
}
double briefingDistance(const Sprite& shot, int level)
{
    return distance(shot, {{"cutscene" + std::to_string(level) + ".png"}}, {0, 0, 800, 530});
}
// The column of controls is written by the game over the picture, with the player's keys.
double helpDistance(const Sprite& shot)
{
    return distance(shot, {{"help.png"}}, {380, 0, 420, 540});
}
double settingsDistance(const Sprite& shot)
{
    return distance(shot, {{"space2.jpg", 0, 0, 0.5f}}, {250, 400, 440, 110});
}
double loadSaveDistance(const Sprite& shot)
{
    return distance(shot, {{"space2.jpg", 0, 0, 0.5f}, {"listbox.png", 230, 221}}, {500, 230, 190, 330});
}
// The splash is black but for the logo fading in or out.
double splashDistance(const Sprite& shot)
{
    return distance(shot, {}, {0, 0, 800, 200});
}

std::string header()
{
    return "OVIX replay 1\nclock 1000\n";
}

std::string click(int frame, int x, int y)
{
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame) + " buttondown 1\n" + std::to_string(frame + 1) + " buttonup 1\n";
}

std::string key(int frame, const std::string& name)
{
    return std::to_string(frame) + " keydown " + name + "\n" + std::to_string(frame + 1) + " keyup " + name + "\n";
}

Sprite shot(const GameRun& run, const std::string& name)
{
    const Sprite picture = loadSprite(run.directory + name);
    EXPECT_TRUE(picture) << name << "\n" << run.output;
    return picture;
}

// The stored value of a "label:value" line of the settings file.
double setting(const std::string& ini, const std::string& label)
{
    const std::size_t at = ini.find(label + ":");
    if (at == std::string::npos) {
        ADD_FAILURE() << label << " missing from\n" << ini;
        return -1.0;
    }
    return std::strtod(ini.c_str() + at + label.size() + 1, nullptr);
}

}  // namespace

TEST(ScreenRuns, SplashGivesWayToTheTitleMenuAfter350Frames)
{
    RunGame game;
    const GameRun run = game.run({"--frames", "351", "--screenshot", "100:logo.png", "--screenshot", "349:a.png",
                                  "--screenshot", "350:b.png"});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_LT(splashDistance(shot(run, "logo.png")), 0.5);
    // Half-way in, the logo shows; near the end of the fade it has all but gone.
    EXPECT_GT(distance(shot(run, "logo.png"), {}, {190, 220, 420, 160}), 5.0);
    EXPECT_LT(distance(shot(run, "a.png"), {}, {0, 0, 800, 600}), 0.5);
    EXPECT_LT(introDistance(shot(run, "b.png")), matching);
}

TEST(ScreenRuns, ClickOrEscapeSkipsTheSplash)
{
    for (const std::string& input : {click(5, 10, 10), key(5, "Escape")}) {
        RunGame game;
        const GameRun run =
            game.run({"--frames", "6", "--screenshot", "4:a.png", "--screenshot", "5:b.png"}, header() + input);
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_GT(introDistance(shot(run, "a.png")), 20.0) << input;
        EXPECT_LT(introDistance(shot(run, "b.png")), matching) << input;
    }
}

TEST(ScreenRuns, TitleButtonsReachTheirScreens)
{
    struct Case {
        const char* name;
        int y;
        double (*distanceTo)(const Sprite&);
    };
    const Case cases[] = {
        {"Load Game", 445, loadSaveDistance},
        {"Settings", 495, settingsDistance},
        {"New Game", 395, [](const Sprite& s) { return briefingDistance(s, 1); }},
    };
    for (const Case& c : cases) {
        RunGame game;
        const GameRun run =
            game.run({"--frames", "12", "--screenshot", "12:s.png"}, header() + click(5, 10, 10) + click(10, 300, c.y));
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_LT(c.distanceTo(shot(run, "s.png")), matching) << c.name;
    }
}

TEST(ScreenRuns, ExitEndsTheProgramAndSavesTheSettings)
{
    RunGame game;
    const std::string input = header() + click(5, 10, 10) + click(10, 300, 545);
    const GameRun run = game.run({"--frames", "200", "--screenshot", "100:late.png"}, input);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_FALSE(run.exists("late.png"));
    EXPECT_TRUE(run.exists("ovix.ini"));
}

// The music knob dragged off the left end of its bar leaves the volume at exactly 0, which the settings
// file keeps for the next run.
TEST(ScreenRuns, MusicSliderAtTheLeftEndSurvivesARestart)
{
    RunGame game;
    std::string input = header() + click(5, 10, 10) + click(10, 300, 495);
    input += "20 move 440 140\n20 buttondown 1\n";
    for (int i = 1; i <= 12; ++i) {
        input += std::to_string(20 + i) + " move " + std::to_string(440 - 20 * i) + " 140\n";
    }
    input += "33 buttonup 1\n";
    const GameRun first = game.run({"--frames", "40", "--screenshot", "40:knob.png"}, input);
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    EXPECT_EQ(setting(first.file("ovix.ini"), "musicVolume"), 0.0);
    EXPECT_EQ(setting(first.file("ovix.ini"), "sfxVolume"), 0.5);
    const std::vector<Layer> knobAtLeft = {
        {"space2.jpg", 0, 0, 0.5f}, {"Slider_bar.png", 242, 133}, {"pod.png", 242, 103}};
    EXPECT_LT(distance(shot(first, "knob.png"), knobAtLeft, {257, 104, 70, 70}), matching);

    // The next run starts with the stored volume and shows it on the slider.
    const GameRun second = game.run({"--frames", "12", "--screenshot", "12:knob.png"},
                                    header() + click(5, 10, 10) + click(10, 300, 495));
    ASSERT_EQ(second.exitStatus, 0) << second.output;
    EXPECT_EQ(setting(second.file("ovix.ini"), "musicVolume"), 0.0);
    EXPECT_LT(distance(shot(second, "knob.png"), knobAtLeft, {257, 104, 70, 70}), matching);
}

// After New Game the briefing waits for Start: Escape does nothing while the game is paused, and Help comes
// back to it. Start shows the game screen; P pauses it with the notice.
TEST(ScreenRuns, BriefingHelpStartAndPause)
{
    RunGame game;
    const std::string input = header() + click(5, 10, 10) + click(10, 300, 395) + key(20, "Escape") +
                              click(30, 50, 560) + click(40, 600, 570) + click(50, 220, 560) + key(60, "P");
    const GameRun run = game.run({"--frames", "65", "--screenshot", "25:escape.png", "--screenshot", "35:help.png",
                                  "--screenshot", "45:back.png", "--screenshot", "55:game.png", "--screenshot",
                                  "65:paused.png"},
                                 input);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_LT(briefingDistance(shot(run, "escape.png"), 1), matching);
    EXPECT_LT(helpDistance(shot(run, "help.png")), matching);
    EXPECT_LT(briefingDistance(shot(run, "back.png"), 1), matching);
    const Region notice = {275, 245, 220, 30};
    const Sprite playing = shot(run, "game.png");
    EXPECT_GT(briefingDistance(playing, 1), 20.0);
    EXPECT_EQ(yellowPixels(playing, notice), 0);
    EXPECT_GT(yellowPixels(shot(run, "paused.png"), notice), 50);
}

// The pointer is drawn where a mouse put it, never in the corner before anything has put it anywhere (a
// touch screen, a run without a mouse): there it would cover the version label.
TEST(ScreenRuns, APointerNothingPlacedIsNotDrawnInTheCorner)
{
    RunGame game;
    const GameRun untouched = game.run({"--frames", "410", "--screenshot", "400:untouched.png"}, header());
    ASSERT_EQ(untouched.exitStatus, 0) << untouched.output;
    const GameRun moved = game.run({"--frames", "410", "--screenshot", "400:moved.png"}, header() + "5 move 400 100\n");
    ASSERT_EQ(moved.exitStatus, 0) << moved.output;
    const Sprite withoutMouse = shot(untouched, "untouched.png");
    const Sprite withMouse = shot(moved, "moved.png");
    ASSERT_TRUE(withoutMouse && withMouse);
    EXPECT_LT(introDistance(withoutMouse), 3.0);
    // The corner is the same picture either way; the mouse's pointer shows where it was put.
    EXPECT_EQ(picture::differingPixels(withoutMouse, withMouse, {0, 0, 30, 30}), 0);
    EXPECT_GT(picture::differingPixels(withoutMouse, withMouse, {400, 100, 24, 24}), 20);
}
