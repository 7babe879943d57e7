/*
 * Checks the cockpit instruments in two ways: by the numbers they work out, read from their
 * fields, and by the pixels they draw on an offscreen display. A test sets fields of the pod or
 * globals of the game, calls update() or render(), and compares the result with a table of worked
 * cases. Pictures go through a PNG file and come back as a sprite; where text is expected, a
 * second frame is drawn by hand and the two are compared. The pod under control and the drawing
 * state are shared globals, so the fixtures clear the first and blank() resets the second before a
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "PictureCompare.h"
#include "TestGame.h"
#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objImage.h"
#include "flight/objGameElement.h"
#include "flight/objPod.h"
#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objBarGraph.h"
#include "ui/objLandingRadar.h"
#include "ui/objLateralSpeedGauge.h"
#include "ui/objPodStatus.h"
#include "ui/objRescueCount.h"
#include "ui/objSpeedIndicator.h"
#include "ui/objStationStatus.h"

namespace {

// A colour with channels from 0 to 255, kept as int so that differences can go negative. It
// declares no constructor, so Rgb(1, 2, 3) is C++20 aggregate initialisation in parentheses; the
// defaulted comparison needs C++20 as well.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this through the namespace of Rgb and uses it to print colours when a check
// fails, so it must stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

const Rgb black{0, 0, 0};

// Each channel is judged alone and the tolerance is inclusive: with 1, a blue of 190, 191 or 192
// passes for 191. Meant for blended colours, whose rounding may differ by a step.
bool near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A silent game with a pod under control, no display: for what the instruments work out.
class InstrumentLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        pod = objPod::createNew();
        activePod = pod;
    }

    // activePod and gameElementList live outside the fixture, so without this the pod would carry
    // over into the next test. GoogleTest calls TearDown even after a fatal failure in SetUp, so
    // it has to cope with a pod that was never made.
    void TearDown() override
    {
        activePod.reset();
        pod.reset();
        gameElementList.clear();
    }

    // Declared before the pod so that it is built first and destroyed last: the pod exists only
    // while the game does.
    TestGame test;
    // A second owner beside activePod. Tests can reset activePod to take the pod out of control
    // and assign it again later without losing the object.
    std::shared_ptr<objPod> pod;
};

// The game on the offscreen display with the fonts and the catalogue loaded; pictures are read back.
class InstrumentPicture : public InstrumentLogic {
protected:
    void SetUp() override
    {
        PlatformOptions options;
        options.headless = true;
        // A fatal failure here ends SetUp at once and GoogleTest skips the test body, so no test
        // draws without a display, fonts or pictures. The pod is made only after all of them are
        // ready.
        ASSERT_TRUE(initPlatform(options));
        ASSERT_NE(openDisplay(800, 600, 0, 60), 0) << "no offscreen display (SDL_VIDEODRIVER=offscreen expected)";
        ASSERT_TRUE(loadFonts());
        ASSERT_TRUE(loadCatalogue());
        InstrumentLogic::SetUp();
        // The process id and the test name make the directory unique, so tests run in parallel
        // processes do not overwrite each other's frames.
        scratch = (std::filesystem::temp_directory_path()
                   / ("ovix-hud-" + std::to_string(getpid()) + "-"
                      + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::create_directories(scratch);
        blank();
    }

    void TearDown() override
    {
        // Pod and game elements go first, then the controller, and the assets last, so the
        // pictures are released only after these objects have been let go.
        InstrumentLogic::TearDown();
        trafficController.reset();
        releaseAssets();
        // With an error code, remove_all reports a failed deletion here instead of throwing, so a
        // leftover directory does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }

    // A black frame and the drawing state every instrument expects to find.
    static void blank()
    {
        // Drawing settings persist from call to call, so all of them are set again and not only
        // those the last instrument touched. The tests also call this between the instrument's
        // frame and the hand-drawn one, which otherwise would be drawn over the first. The font
        // has to be loaded by then.
        clearFrame();
        setDrawColor(255, 255, 255);
        setDrawAlpha(1.0f);
        setBlendMode(3);
        setDrawScale(1.0f, 1.0f);
        setDrawRotation(0.0f);
        setDrawOrigin(0.0f, 0.0f);
        setFont(fontMain);
    }

    // Reads the current frame back by saving it and loading the file as a sprite. The checks are
    // EXPECT because an ASSERT cannot be used in a function that returns a value. A named picture
    // is also copied to the directory in OVIX_SHOT_DIR, if that is set, replacing the one of an
    // earlier run.
    Sprite capture(const std::string& name = "")
    {
        const std::string path = scratch + "/frame" + std::to_string(captures++) + ".png";
        EXPECT_TRUE(saveScreenshot(path));
        if (!name.empty() && std::getenv("OVIX_SHOT_DIR") != nullptr) {
            std::filesystem::copy_file(path, std::string(std::getenv("OVIX_SHOT_DIR")) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Sprite picture = loadSprite(path);
        EXPECT_TRUE(picture) << lastLoadError();
        return picture;
    }

    static Rgb at(const Sprite& picture, int x, int y)
    {
        // The pixel is packed as alpha, red, green, blue from the top byte down, and alpha is
        // dropped. For example, 0xFF99CCFF gives (153, 204, 255).
        const uint32_t argb = readPixel(picture, 0, x, y);
        return Rgb{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF)};
    }

    // How many pixels of the rectangle differ between two pictures.
    static int differences(const Sprite& a, const Sprite& b, int left, int top, int right, int bottom)
    {
        // Callers give edges, while the comparison takes a corner and a size: 150, 540, 260, 600
        // becomes 110 by 60 pixels, with the right and bottom edges left out.
        return picture::differingPixels(a, b, {left, top, right - left, bottom - top});
    }

    // A line may fall on either side of a pixel border: the colour at the spot or one pixel off.
    static bool colourNear(const Sprite& picture, int x, int y, const Rgb& colour)
    {
        // Looks at the nine pixels around the spot for an exact match, so the spot must lie at
        // least one pixel inside the picture.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (at(picture, x + dx, y + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // Counts pixels that are not exactly black, right and bottom edges excluded. The number means
    // "something was drawn" only if the frame was blanked first.
    static int inked(const Sprite& picture, int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!(at(picture, x, y) == black)) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The drawing state an instrument must leave behind.
    static void expectPlainState()
    {
        int r = 0;
        int g = 0;
        int b = 0;
        // Compares with the colour, opacity and font that blank() sets, so it has to follow a
        // blank() and the instrument's render(), before anything else is drawn.
        getDrawColor(r, g, b);
        EXPECT_EQ(Rgb(r, g, b), Rgb(255, 255, 255));
        EXPECT_FLOAT_EQ(getDrawAlpha(), 1.0f);
        EXPECT_EQ(currentFont(), fontMain);
    }

    std::string scratch;
    // Numbers the files, so that the drawn and the expected frame of one test never share a path.
    int captures = 0;
};

}  // namespace

// ---- Bar graph ----

TEST(BarGraph, StartsAsABlueLeftToRightBarWithItsNumber)
{
    const auto bar = objBarGraph::createNew(1, 2, 80, 7, 0, 100);
    EXPECT_EQ(bar->direction, objBarGraph::leftToRight);
    EXPECT_FLOAT_EQ(bar->least, 0.0f);
    EXPECT_FLOAT_EQ(bar->most, 100.0f);
    EXPECT_EQ(Rgb(bar->colorR, bar->colorG, bar->colorB), Rgb(0, 0, 255));
    EXPECT_EQ(bar->showValue, 1);
    EXPECT_EQ(bar->isAnimating, 0);
    EXPECT_FLOAT_EQ(bar->animationInc, 0.5f);
}

TEST(BarGraph, FillIsMeasuredFromZeroAndStopsAtTheTop)
{
    struct Case {
        int least;
        int most;
        float value;
        float fill;
    };
    // The fill is value / (most - least) * width, limited to the width: 100 of 400 gives 20 of 80
    // pixels. The last case shows that least is not subtracted from the value: 50 in a range of 50
    // to 150 fills 50 / 100 * 80 = 40, not 0. At 650 the fill stops at 80 while the value itself
    // is kept.
    const std::vector<Case> cases = {
        {0, 400, 0.0f, 0.0f},   {0, 400, 100.0f, 20.0f}, {0, 400, 400.0f, 80.0f},
        {0, 400, 650.0f, 80.0f}, {0, 100, 50.0f, 40.0f},  {50, 150, 50.0f, 40.0f},
    };
    for (const Case& c : cases) {
        const auto bar = objBarGraph::createNew(0, 0, 80, 7, c.least, c.most);
        bar->set(c.value);
        EXPECT_FLOAT_EQ(bar->value, c.value);
        EXPECT_FLOAT_EQ(bar->mFactor, c.fill) << c.least << ".." << c.most << " at " << c.value;
    }
}

// The count advances half a unit per drawn frame and stops on the first step at or past the target,
// with the counter sound on channel 11 for exactly that long.
TEST(BarGraph, CountsUpHalfAUnitPerFrameToTheFirstStepPastTheTarget)
{
    struct Case {
        float start;
        float target;
        int frames;
        float end;
    };
    // From 10 to 11.2 the count goes 10.5, 11, 11.5 and stops there, without being pulled back to
    // the target. A target equal to or below the start still costs one step upwards, so both 10
    // and 3 end at 10.5.
    const std::vector<Case> cases = {
        {10.0f, 12.0f, 4, 12.0f},
        {10.0f, 11.2f, 3, 11.5f},
        {10.0f, 10.0f, 1, 10.5f},
        {10.0f, 3.0f, 1, 10.5f},
        {0.0f, 400.0f, 800, 400.0f},
    };
    TestGame test;
    // Gives the count something to play, so that channel 11 can be watched while it runs.
    sndCounter = createSilentSound(1.0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        const auto bar = objBarGraph::createNew(0, 0, 80, 7, 0, 100);
        // The range is widened after the bar was made, and the fills checked below rely on it: 12
        // gives 12 / 400 * 80 = 2.4 pixels, where the range passed to createNew would give 9.6.
        bar->most = 400.0f;
        bar->set(c.start);
        bar->animatedSet(c.target);
        EXPECT_FLOAT_EQ(bar->newValue, c.target);
        EXPECT_TRUE(soundMan->isPlaying(11));
        int frames = 0;
        // The sound is checked before each drawn frame, the first time before any step, so
        // animatedSet itself must start it. The bound of 10000 keeps a count that never ends from
        // hanging the run; the longest case needs 800.
        while (bar->isAnimating != 0 && frames < 10000) {
            EXPECT_TRUE(soundMan->isPlaying(11));
            bar->render();
            ++frames;
            EXPECT_FLOAT_EQ(bar->value, c.start + 0.5f * static_cast<float>(frames));
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(bar->value, c.end);
        EXPECT_FLOAT_EQ(bar->mFactor, std::min(c.end / 400.0f, 1.0f) * 80.0f);
        EXPECT_FALSE(soundMan->isPlaying(11));
        // Once finished, drawing leaves the value alone.
        bar->render();
        EXPECT_FLOAT_EQ(bar->value, c.end);
    }
    sndCounter.reset();
}

// ---- Drift needle ----

TEST_F(InstrumentLogic, DriftNeedleFollowsSidewaysSpeedAndTurnsRedPastTheLandingLimit)
{
    const auto gauge = objLateralSpeedGauge::createNew(355, 553);
    // The fixture has already put a pod under control, so it is taken away to see the values the
    // gauge was created with.
    activePod.reset();
    gauge->update();
    EXPECT_EQ(gauge->offset, 400) << "before any pod has flown";
    EXPECT_EQ(Rgb(gauge->r, gauge->g, gauge->b), Rgb(255, 255, 255));
    activePod = pod;

    const Rgb green{80, 255, 80};
    const Rgb red{255, 80, 80};
    struct Case {
        double speed;
        int offset;
        Rgb tint;
    };
    // The needle stands at 355 + speed * 500, cut to a whole pixel and held within 50 pixels of
    // 355. So 0.01 gives 360, and -0.0300001 gives 339.99995 and thus 339. At 0.1 it reaches its
    // stop at 405. The tint turns red only beyond the limit, not at it.
    const std::vector<Case> cases = {
        {0.0, 355, green},
        {0.01, 360, green},
        // The landing limit in single precision lands the needle just short of its 15th pixel.
        {static_cast<double>(objPod::safeSpeedX), 369, green},
        {-static_cast<double>(objPod::safeSpeedX), 340, green},
        {0.03, 370, red},
        {-0.0300001, 339, red},
        {0.1, 405, red},
        {0.75, 405, red},
        {-2.0, 305, red},
    };
    for (const Case& c : cases) {
        pod->physics->speed.x = c.speed;
        gauge->update();
        EXPECT_EQ(gauge->offset, c.offset) << c.speed;
        EXPECT_EQ(Rgb(gauge->r, gauge->g, gauge->b), c.tint) << c.speed;
    }

    // With no pod under control the needle stays where the last one left it.
    activePod.reset();
    gauge->update();
    // These values come from the last case in the table, speed -2.0, so a case added after it
    // changes them.
    EXPECT_EQ(gauge->offset, 305);
    EXPECT_EQ(Rgb(gauge->r, gauge->g, gauge->b), red);
}

// ---- Landing radar ----

TEST_F(InstrumentLogic, RadarCrossHairMapsThePodAroundThePad)
{
    const auto radar = objLandingRadar::createNew(79, 549);
    EXPECT_EQ(radar->midX, 106);
    // The qualified names read the members of the base class, even if the radar has its own of the
    // same name.
    EXPECT_EQ(radar->objUIbase::width, 0);
    EXPECT_EQ(radar->objUIbase::height, 0);

    activePod.reset();
    radar->update();
    EXPECT_EQ(radar->vertical, 82) << "no pod: the top-left corner";
    EXPECT_EQ(radar->horizontal, 551);
    activePod = pod;

    struct Case {
        int screenX;
        int screenY;
        int vertical;
        int horizontal;
    };
    // Both lines move one pixel per five on screen, rounded down. The vertical one is 106 +
    // (screenX - 65) / 5, so 70 gives 107. The horizontal one is 586 + (screenY - 419) / 5: 418
    // gives -0.2, rounded down to -1, hence 585.
    const std::vector<Case> cases = {
        // Centred over the pad: the vertical line crosses the pad marker.
        {65, 420, 106, 586},
        // The horizontal line sits on the marker's top row for screen rows 419 to 423 exactly.
        {65, 418, 106, 585},
        {65, 419, 106, 586},
        {65, 423, 106, 586},
        {65, 424, 106, 587},
        // A fifth of 5 pixels is a hair more than 1 in the single-precision scale, so left of centre
        // the line moves two columns.
        {60, 420, 104, 586},
        {70, 420, 107, 586},
        // Far away the lines stop two pixels inside the radar.
        {-400, 420, 81, 586},
        {900, 420, 132, 586},
        {65, -300, 106, 551},
        {65, 900, 106, 592},
    };
    for (const Case& c : cases) {
        pod->screenX = c.screenX;
        pod->screenY = c.screenY;
        radar->update();
        EXPECT_EQ(radar->vertical, c.vertical) << c.screenX << ", " << c.screenY;
        EXPECT_EQ(radar->horizontal, c.horizontal) << c.screenX << ", " << c.screenY;
    }
}

// ---- Station status ----

TEST_F(InstrumentLogic, StationStatusBuildsItsFourBarsFromTheGame)
{
    ::air = 123.0f;
    ::water = 300.0f;
    ::food = 400.0f;
    ::power = 500.0f;
    // The four amounts must be set before this call, as the test checks the bars without calling
    // update(). Power is above 400 on purpose: its bar keeps the value 500 but fills no more than
    // 80 pixels.
    const auto status = objStationStatus::createNew(465, 546);
    struct Case {
        const char* name;
        std::shared_ptr<objBarGraph> bar;
        int y;
        Rgb colour;
        float value;
    };
    const std::vector<Case> cases = {
        {"air", status->air, 551, {153, 204, 255}, 123.0f},
        {"water", status->water, 563, {0, 51, 255}, 300.0f},
        {"food", status->food, 575, {210, 180, 140}, 400.0f},
        {"power", status->power, 587, {204, 0, 255}, 500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.bar);
        EXPECT_EQ(c.bar->x, 507);
        EXPECT_EQ(c.bar->y, c.y);
        EXPECT_EQ(c.bar->w, 80);
        EXPECT_EQ(c.bar->h, 7);
        EXPECT_FLOAT_EQ(c.bar->least, 0.0f);
        EXPECT_FLOAT_EQ(c.bar->most, 400.0f);
        EXPECT_EQ(Rgb(c.bar->colorR, c.bar->colorG, c.bar->colorB), c.colour);
        EXPECT_FLOAT_EQ(c.bar->value, c.value);
        EXPECT_FLOAT_EQ(c.bar->mFactor, std::min(c.value / 400.0f, 1.0f) * 80.0f);
    }
}

// ---- Pictures ----

TEST_F(InstrumentPicture, DescentReadoutShowsTenTimesTheFallInYellowWhenTooFast)
{
    const auto readout = objSpeedIndicator::createNew(163, 555, 4);
    struct Case {
        double speedY;
        const char* text;
        Rgb colour;
    };
    const Rgb yellow{255, 255, 0};
    const Rgb green{0, 255, 0};
    // The figure is the fall times ten, cut and not rounded to one decimal: 0.129 becomes 1.29 and
    // shows as "1.2". Falling is negative speed, so climbing at 0.25 reads "-2.5". The first two
    // cases show the same text and differ only in colour.
    const std::vector<Case> cases = {
        // The landing limit in single precision is already too fast; a hair slower is not.
        {static_cast<double>(-objPod::safeSpeedY), "1.0", yellow},
        {-0.1, "1.0", green},
        {-0.5, "5.0", yellow},
        {-0.129, "1.2", yellow},
        {-0.05, "0.5", green},
        {0.25, "-2.5", green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedY);
        pod->physics->speed.y = c.speedY;
        blank();
        readout->render();
        expectPlainState();
        const Sprite drawn = capture();

        blank();
        setDrawScale(1.5f, 1.5f);
        setDrawColor(c.colour.r, c.colour.g, c.colour.b);
        drawString(c.text, 163, 555);
        const Sprite expected = capture();
        // Makes sure the expected text really lies in the compared rectangle; two black areas
        // would otherwise count as equal.
        EXPECT_GT(inked(expected, 150, 540, 260, 600), 0);
        EXPECT_EQ(differences(drawn, expected, 150, 540, 260, 600), 0);
    }

    activePod.reset();
    blank();
    readout->render();
    EXPECT_EQ(inked(capture(), 150, 540, 260, 600), 0) << "no number without a pod";
}

TEST_F(InstrumentPicture, PodStatusBarsRideBesideThePodUntilItLands)
{
    const auto status = objPodStatus::createNew(-100, -100);
    pod->setPosition(300.0f, 326.0f);
    pod->air = 30.0f;
    pod->fuel = 15.0f;
    // The bars were created off the screen at (-100, -100), so the position checked next can only
    // come from this call.
    status->update();
    EXPECT_EQ(status->x, 300);
    EXPECT_EQ(status->y, 220);

    blank();
    status->render();
    expectPlainState();
    const Sprite flying = capture();
    // Air fills the lowest 30 of its 40 rows, fuel the lowest 15, at three quarters opacity.
    EXPECT_TRUE(near(at(flying, 302, 255), Rgb(0, 0, 191), 1)) << at(flying, 302, 255);
    EXPECT_EQ(at(flying, 302, 225), black);
    // The frame is black, so the blended colour is three quarters of the bar's own: 0.75 * (204,
    // 255, 102) is (153, 191.25, 76.5). The tolerance of 1 takes up the rounding.
    EXPECT_TRUE(near(at(flying, 312, 255), Rgb(153, 191, 76), 1)) << at(flying, 312, 255);
    EXPECT_EQ(at(flying, 312, 240), black);
    EXPECT_GT(inked(flying, 390, 220, 460, 300), 0) << "the crew label";

    pod->landed = 1;
    blank();
    status->render();
    EXPECT_EQ(inked(capture(), 290, 210, 470, 270), 0) << "landed: nothing";

    pod->landed = 0;
    // The pod is put back in flight first, so an empty picture now is due to the visibility alone.
    status->visibility = 0;
    blank();
    status->render();
    EXPECT_EQ(inked(capture(), 290, 210, 470, 270), 0) << "hidden: nothing";
}

TEST_F(InstrumentPicture, RescueNumbersShiftLeftAsTheyGrowAndIconsShowTheGoals)
{
    const auto counter = objRescueCount::createNew(19, 548);
    struct Case {
        int men;
        int children;
        int women;
        int childShift;
        int womanShift;
    };
    // The shifts step at 10 and at 100. With three digits the children's number starts at 44 - 10
    // = 34 and the women's at 62 - 13 = 49, while the men's stays at 19. Pairs such as 99 and 100
    // sit right on a step.
    const std::vector<Case> cases = {
        {2, 0, 1, 0, 0},
        {10, 10, 10, 5, 5},
        {99, 99, 99, 5, 5},
        {100, 100, 100, 10, 13},
        {999, 250, 999, 10, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.men) + " " + std::to_string(c.children) + " " + std::to_string(c.women));
        manCount = c.men;
        childCount = c.children;
        womanCount = c.women;
        blank();
        counter->render();
        expectPlainState();
        const Sprite drawn = capture();

        blank();
        setFont(fontSmall);
        drawString(std::to_string(c.men), 19, 548);
        drawString(std::to_string(c.children), static_cast<float>(44 - c.childShift), 560);
        drawString(std::to_string(c.women), static_cast<float>(62 - c.womanShift), 548);
        const Sprite expected = capture();
        // The rectangle ends above row 573, where the icons begin, because the hand-drawn frame
        // holds only the numbers.
        EXPECT_EQ(differences(drawn, expected, 0, 540, 120, 572), 0);
    }

    struct Goal {
        uint8_t men;
        uint8_t women;
    };
    // All four combinations are drawn, so an icon that followed the other one's goal would be
    // caught.
    for (const Goal goal : {Goal{0, 0}, Goal{1, 0}, Goal{0, 1}, Goal{1, 1}}) {
        menGoalMet = goal.men;
        womenGoalMet = goal.women;
        blank();
        counter->render();
        const Sprite drawn = capture();
        // The icons' middles: orange until the goal is met, then green.
        const Rgb man = at(drawn, 21 + spriteWidth(imgManIcon) / 2, 573 + spriteHeight(imgManIcon) / 2);
        const Rgb woman = at(drawn, 59 + spriteWidth(imgWomanIcon) / 2, 573 + spriteHeight(imgWomanIcon) / 2);
        EXPECT_EQ(man.g > man.r, goal.men != 0) << man;
        EXPECT_EQ(woman.g > woman.r, goal.women != 0) << woman;
        EXPECT_EQ(man.b, 0);
    }
}

TEST_F(InstrumentPicture, CargoIconShowsOnlyAirAndFuel)
{
    const auto status = objStationStatus::createNew(465, 546);
    struct Case {
        int payload;
        bool icon;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        pod->payload = c.payload;
        blank();
        status->render();
        expectPlainState();
        const int ink = inked(capture(), 200, 550, 260, 600);
        EXPECT_EQ(ink > 0, c.icon) << "payload " << c.payload;
    }
    // The pod keeps an air cargo and still exists through the fixture. Only control of it is
    // dropped, so a missing icon is due to activePod alone.
    pod->payload = objPod::payload_air;
    activePod.reset();
    blank();
    status->render();
    EXPECT_EQ(inked(capture(), 200, 550, 260, 600), 0) << "no pod, no icon";
}

// The bottom panel in play, every instrument where the game screen puts it.
TEST_F(InstrumentPicture, HudInPlay)
{
    sndCounter = createSilentSound(1.0, true);
    ::air = 250.0f;
    ::water = 400.0f;
    ::food = 120.0f;
    ::power = 300.0f;
    manCount = 31;
    childCount = 12;
    womanCount = 8;
    menGoalMet = 1;
    womenGoalMet = 0;
    podStatus = objPodStatus::createNew(-100, -100);
    trafficController = std::make_shared<objTrafficController>();
    const auto readout = objSpeedIndicator::createNew(163, 555, 4);
    const auto needle = objLateralSpeedGauge::createNew(355, 553);
    const auto station = objStationStatus::createNew(465, 546);
    const auto rescue = objRescueCount::createNew(19, 548);
    const auto radar = objLandingRadar::createNew(79, 549);

    pod->setPosition(40.0f, 180.0f);
    pod->physics->speed.x = 0.02;
    pod->physics->speed.y = -0.37;
    pod->payload = objPod::payload_fuel;
    pod->air = 25.0f;
    pod->fuel = 30.0f;
    pod->manCount = 4;
    pod->womanCount = 3;
    pod->childCount = 3;
    trafficController->action(0);
    // At half a unit per drawn frame, going from 300 to 320 takes 40 frames, far more than the one
    // drawn here.
    station->power->animatedSet(320.0f);

    blank();
    // The order of drawing matters: the pod's bars belong to the sky and go first, then the panel,
    // then the instruments on top of it. Drawn later, the panel would cover them.
    podStatus->update();
    podStatus->render();
    drawSprite(imgUIBottom, 0, 537, 0);
    // The pointers own nothing; the shared pointers above keep the elements alive through the
    // loop.
    for (objUIbase* element : std::vector<objUIbase*>{readout.get(), needle.get(), station.get(), rescue.get(),
                                                       radar.get()}) {
        element->update();
        element->render();
    }
    trafficController->update();
    trafficController->render();
    expectPlainState();
    const Sprite hud = capture("hud-in-play.png");

    // The needle's shaft 10 pixels right of the zero mark, in green.
    const Rgb shaft = at(hud, 355 + 10 + 4, 575);
    // The sideways speed 0.02 moves the needle by 0.02 * 500 = 10 pixels and is under the landing
    // limit, hence the green tint (80, 255, 80). Wide bounds are used since the tint is applied to
    // a drawn picture.
    EXPECT_GT(shaft.g, 200);
    EXPECT_LT(shaft.r, 120);
    // The radar: pod centre at 90, bottom at 346 + 76.
    EXPECT_EQ(radar->vertical, 100);
    // By the radar's scale (346 - 419) / 5 is -14.6, rounded down to -15, and 586 - 15 = 571. The
    // column follows the same way: (40 - 65) / 5 is a hair below -5, so 106 - 6 = 100.
    EXPECT_EQ(radar->horizontal, 571);
    EXPECT_TRUE(colourNear(hud, 100, 560, Rgb(0, 128, 0)));
    EXPECT_TRUE(colourNear(hud, 120, 571, Rgb(0, 128, 0)));
    EXPECT_EQ(at(hud, 104, 592), Rgb(201, 132, 14));
    // Bars: air 250 of 400 fills 50 of 80 pixels, water is full.
    EXPECT_EQ(at(hud, 510, 554), Rgb(153, 204, 255));
    // The bars start at column 507, so the air fill ends near 557: column 510 lies inside it and
    // 570 beyond. The full water bar reaches 587 and so covers 580.
    EXPECT_NE(at(hud, 570, 554), Rgb(153, 204, 255));
    EXPECT_EQ(at(hud, 580, 566), Rgb(0, 51, 255));
    // The controller on the comms screen, the pod's bars beside the pod in the sky.
    const Sprite controller = loadLaterSprite("controller_1.png");
    ASSERT_TRUE(controller);
    const uint32_t face = readPixel(controller, 0, 60, 22);
    EXPECT_EQ(at(hud, 672 + 60, 551 + 22), Rgb(static_cast<int>((face >> 16) & 0xFF),
                                                 static_cast<int>((face >> 8) & 0xFF), static_cast<int>(face & 0xFF)));
    // Column 42 is two pixels in from the pod's x of 40, just as 302 was for 300 in the pod status
    // test.
    EXPECT_TRUE(near(at(hud, 42, 400), Rgb(0, 0, 191), 1)) << at(hud, 42, 400);
    // Neither of these belongs to the fixture, whose TearDown does not touch them, so the test
    // clears them itself before the display's assets are released.
    sndCounter.reset();
    podStatus.reset();
}
