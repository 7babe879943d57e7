#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestSupport.h"
#include "core/objControls.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/PlatformInternal.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objTouchControls.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI.h"

namespace {

// Fingers as the back ends report them, and the frames they fall in; the input starts afresh.
class TouchControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        resetInput();
        touchControls = objTouchControls();
        currentScreen = ScreenId::Game;
    }
    void TearDown() override
    {
        resetInput();
        touchControls = objTouchControls();
    }

    void touch(InputEvent::Kind kind, int finger, int x, int y) { applyTouch(kind, finger, x, y, frame_); }
    void view(int left, int top, int right, int bottom) { setWindowView(left, top, right, bottom, frame_); }
    // The next frame: its input is pumped, then the touch controls look at it.
    void nextFrame()
    {
        ++frame_;
        touchControls.update();
    }
    static int centreX(objTouchControls::Control c)
    {
        const auto& b = touchControls.box(c);
        return static_cast<int>(b.x + b.w / 2.0f);
    }
    static int centreY(objTouchControls::Control c)
    {
        const auto& b = touchControls.box(c);
        return static_cast<int>(b.y + b.h / 2.0f);
    }

    long frame_ = 1;
};

}  // namespace

// The controls sit in the bars of a wide screen (a phone in landscape), inside the picture on a 4:3 one,
// and each is at least 44 CSS pixels on the phone (844 x 390 shows the picture at 0.65 of its size).
TEST_F(TouchControlsTest, LaidOutInTheBarsOfAWideScreenAndOverTheCornersOfA43One)
{
    objTouchControls layout;
    layout.layOut(-249, 0, 1049, 600);
    for (int c = 0; c < objTouchControls::controlCount; ++c) {
        const auto& box = layout.box(static_cast<objTouchControls::Control>(c));
        EXPECT_TRUE(box.x + box.w <= 0.0f || box.x >= 800.0f) << "control " << c << " lies over the picture";
        EXPECT_GE(box.x, -249.0f) << c;
        EXPECT_LE(box.x + box.w, 1049.0f) << c;
        EXPECT_GE(std::min(box.w, box.h) * 0.65f, 44.0f) << "control " << c << " is too small to touch";
    }
    const auto& retro = layout.box(objTouchControls::Retro);
    EXPECT_GT(retro.x, 800.0f);
    EXPECT_GE(retro.y, 290.0f);
    for (int c = 0; c < objTouchControls::controlCount; ++c) {
        if (c != objTouchControls::Retro) {
            const auto& other = layout.box(static_cast<objTouchControls::Control>(c));
            EXPECT_LT(other.w * other.h, retro.w * retro.h) << "the retro engine is the largest control";
        }
    }
    EXPECT_LT(layout.box(objTouchControls::ThrustLeft).x, 0.0f);
    EXPECT_LT(layout.box(objTouchControls::NextPod).y, retro.y);

    layout.layOut(0, 0, 800, 600);
    for (int c = 0; c < objTouchControls::controlCount; ++c) {
        const auto& box = layout.box(static_cast<objTouchControls::Control>(c));
        EXPECT_GE(box.x, 0.0f) << c;
        EXPECT_LE(box.x + box.w, 800.0f) << c;
        EXPECT_GE(box.y, 300.0f) << "control " << c << " is not in a lower corner";
        EXPECT_LE(box.y + box.h, 600.0f) << c;
    }
}

// Two fingers at once: a thruster and the retro engine; each holds while it stays down, a finger slides
// from one thruster to the next, and a tap on the next pod counts one press.
TEST_F(TouchControlsTest, SeveralFingersHoldSeveralControls)
{
    view(-249, 0, 1049, 600);
    nextFrame();
    touch(InputEvent::Kind::TouchDown, 101, centreX(objTouchControls::Retro), centreY(objTouchControls::Retro));
    nextFrame();
    // The layout is known once the screen has been touched.
    touch(InputEvent::Kind::TouchUp, 101, centreX(objTouchControls::Retro), centreY(objTouchControls::Retro));
    nextFrame();
    touchControls.presses(Action::Retro);

    touch(InputEvent::Kind::TouchDown, 7, centreX(objTouchControls::Retro), centreY(objTouchControls::Retro));
    touch(InputEvent::Kind::TouchDown, 9, centreX(objTouchControls::ThrustLeft), centreY(objTouchControls::ThrustLeft));
    nextFrame();
    EXPECT_TRUE(controls.held(Action::Retro));
    EXPECT_TRUE(controls.held(Action::PushLeft));
    EXPECT_FALSE(controls.held(Action::PushRight));
    EXPECT_EQ(touchControls.presses(Action::Retro), 1);
    EXPECT_FALSE(isButtonDown(1)) << "a finger on a control is not a click";

    touch(InputEvent::Kind::TouchMove, 9, centreX(objTouchControls::ThrustRight), centreY(objTouchControls::ThrustRight));
    nextFrame();
    EXPECT_FALSE(controls.held(Action::PushLeft));
    EXPECT_TRUE(controls.held(Action::PushRight));
    EXPECT_TRUE(controls.held(Action::Retro));

    touch(InputEvent::Kind::TouchUp, 7, centreX(objTouchControls::Retro), centreY(objTouchControls::Retro));
    touch(InputEvent::Kind::TouchDown, 7, centreX(objTouchControls::NextPod), centreY(objTouchControls::NextPod));
    touch(InputEvent::Kind::TouchUp, 7, centreX(objTouchControls::NextPod), centreY(objTouchControls::NextPod));
    nextFrame();
    EXPECT_FALSE(controls.held(Action::Retro));
    EXPECT_EQ(controls.presses(Action::NextPod), 1);
    EXPECT_EQ(controls.presses(Action::NextPod), 0);
}

// Elsewhere a finger is the pointer with the left button held; a tap over within one frame is a click.
// No controls show before the first touch nor away from the game screen.
TEST_F(TouchControlsTest, AFingerOffTheControlsIsThePointer)
{
    nextFrame();
    EXPECT_FALSE(touchControls.shown());
    currentScreen = ScreenId::Title;
    touch(InputEvent::Kind::TouchDown, 3, 700, 60);
    nextFrame();
    EXPECT_FALSE(touchControls.shown());
    EXPECT_EQ(pointerX(), 700);
    EXPECT_EQ(pointerY(), 60);
    EXPECT_TRUE(isButtonDown(1));
    EXPECT_EQ(buttonClicks(1), 1);
    EXPECT_TRUE(touchControls.pointerIsFinger());
    touch(InputEvent::Kind::TouchMove, 3, 650, 80);
    nextFrame();
    EXPECT_EQ(pointerX(), 650);
    EXPECT_TRUE(isButtonDown(1));
    EXPECT_EQ(buttonClicks(1), 0);
    touch(InputEvent::Kind::TouchUp, 3, 650, 80);
    nextFrame();
    EXPECT_FALSE(isButtonDown(1));

    touch(InputEvent::Kind::TouchDown, 4, 100, 200);
    touch(InputEvent::Kind::TouchUp, 4, 100, 200);
    nextFrame();
    EXPECT_EQ(buttonClicks(1), 1);
    EXPECT_TRUE(isButtonDown(1));
    nextFrame();
    EXPECT_FALSE(isButtonDown(1));

    currentScreen = ScreenId::Game;
    nextFrame();
    EXPECT_TRUE(touchControls.shown());
}

namespace {

// The menus under a finger: the interface run frame by frame as the game runs it, the touch controls first.
class TouchMenus : public ::testing::Test, protected ScreenSteps {
protected:
    TouchMenus()
    {
        resetInput();
        touchControls = objTouchControls();
    }
    ~TouchMenus() override
    {
        resetInput();
        touchControls = objTouchControls();
    }
    const TestGame& scriptHome() const override { return game; }

    // A tap at (x, y): the finger goes down and up in the next frame; a few frames are run.
    void tap(int x, int y)
    {
        script("1 touchdown 0 " + std::to_string(x) + " " + std::to_string(y) + "\n1 touchup 0 " + std::to_string(x) +
               " " + std::to_string(y) + "\n");
        for (int i = 0; i < 3; ++i) {
            input->next();
            touchControls.update();
            ui->update();
            ui->render();
        }
    }

    UiGame game;
};

}  // namespace

// A finger that lands just beside a menu's button takes the nearest one (menus shown small on a phone have
// targets smaller than a fingertip); one far from every button takes none, and one on the slot list picks
// the row under it, as a click there does.
TEST_F(TouchMenus, AFingerBesideAButtonTakesTheNearestOne)
{
    const struct {
        int x;
        int y;
        int screen;
    } taps[] = {
        // Settings is 250..353 x 475..515, Exit below it from 525: the gap's upper half is Settings'.
        {300, 519, ScreenId::Settings},
        {365, 495, ScreenId::Settings},
        {300, 498, ScreenId::Settings},
        // Far from every button.
        {600, 200, ScreenId::Title},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(std::to_string(t.x) + ", " + std::to_string(t.y));
        ui->switchScreen(ScreenId::Title);
        tap(t.x, t.y);
        EXPECT_EQ(currentScreen, t.screen);
    }
    ui->switchScreen(ScreenId::LoadSave);
    const auto loadSave = std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    ASSERT_TRUE(loadSave);
    clickAt(400, 420, 3);
    const int clicked = loadSave->listBox->index;
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::LoadSave);
    tap(400, 300);
    EXPECT_NE(loadSave->listBox->index, clicked);
    tap(400, 420);
    EXPECT_EQ(loadSave->listBox->index, clicked);
}
