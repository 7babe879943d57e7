// Gamepads through SDL's own virtual joysticks: hot-plug, several pads, the radial dead zone of the left
// stick, triggers, the right stick moving the pointer, and recording pad input like keys.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

// A virtual pad laid out as a game controller, so SDL maps it like a known pad.
class VirtualPad {
public:
    VirtualPad()
    {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (joystick != nullptr) {
            trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0);
            trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0);
        }
    }
    ~VirtualPad() { detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick != nullptr; }
    void button(SDL_GameControllerButton which, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick, which, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void axis(SDL_GameControllerAxis which, double value)
    {
        SDL_JoystickSetVirtualAxis(joystick, which, static_cast<Sint16>(value * 32767.0));
    }
    // A virtual pad's trigger travels the whole raw axis: -1 at rest, 1 pressed all the way.
    void trigger(SDL_GameControllerAxis which, double pressed) { axis(which, pressed * 2.0 - 1.0); }
    void detach()
    {
        if (joystick != nullptr) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
            SDL_JoystickClose(joystick);
            joystick = nullptr;
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                    SDL_JoystickDetachVirtual(i);
                    break;
                }
            }
        }
    }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

class Gamepad : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformOptions options;
        options.headless = true;
        options.recordFile = recording;
        ASSERT_TRUE(initPlatform(options));
        ASSERT_NE(openDisplay(800, 600, 0, 60), 0);
        step();
    }
    void TearDown() override
    {
        shutdownPlatform();
        std::filesystem::remove(recording);
    }

    // One frame's input.
    void step() { pumpEvents(++frame); }

    std::string recorded()
    {
        finishRecording();
        std::ifstream in(recording);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    long frame = 1000;
    const std::string recording =
        (std::filesystem::temp_directory_path() / ("ovix-pad-" + std::to_string(::getpid()) + ".txt")).string();
};

}  // namespace

TEST_F(Gamepad, PadsComeAndGoAndAnyOfThemCounts)
{
    EXPECT_EQ(padCount(), 0);
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(first.ok() && second.ok()) << SDL_GetError();
    step();
    EXPECT_EQ(padCount(), 2);

    first.button(SDL_CONTROLLER_BUTTON_A, true);
    step();
    EXPECT_TRUE(isPadDown(Pad::A));
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    step();
    first.button(SDL_CONTROLLER_BUTTON_A, false);
    step();
    // Still held on the second pad; both presses counted.
    EXPECT_TRUE(isPadDown(Pad::A));
    EXPECT_EQ(padPresses(Pad::A), 2);
    EXPECT_EQ(padPresses(Pad::A), 0);
    EXPECT_EQ(anyPresses(), 2);

    // A pad pulled out while its button is down lets go of it.
    second.detach();
    step();
    EXPECT_EQ(padCount(), 1);
    EXPECT_FALSE(isPadDown(Pad::A));

    // Plugged in during play, a pad works at once.
    VirtualPad third;
    step();
    EXPECT_EQ(padCount(), 2);
    third.button(SDL_CONTROLLER_BUTTON_START, true);
    step();
    EXPECT_EQ(padPresses(Pad::Start), 1);
}

TEST_F(Gamepad, LeftStickHasARadialDeadZoneAndHoldsDiagonals)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    step();
    struct Case {
        double x;
        double y;
        bool left, right, up, down;
    };
    const Case cases[] = {
        {0.0, 0.0, false, false, false, false},
        {-0.25, 0.0, false, false, false, false},
        // Inside the dead zone along the diagonal although each axis alone is near it.
        {0.19, 0.19, false, false, false, false},
        {-0.4, 0.0, true, false, false, false},
        {1.0, 0.0, false, true, false, false},
        {0.0, 1.0, false, false, false, true},
        {0.0, -1.0, false, false, true, false},
        {0.7, 0.7, false, true, false, true},
        {-0.7, -0.7, true, false, true, false},
        // Mostly right with a little down holds right only.
        {0.9, 0.3, false, true, false, false},
    };
    for (const Case& c : cases) {
        // From rest each time, so the release threshold does not take part.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0);
        step();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
        step();
        EXPECT_EQ(isPadDown(Pad::StickLeft), c.left) << c.x << "," << c.y;
        EXPECT_EQ(isPadDown(Pad::StickRight), c.right) << c.x << "," << c.y;
        EXPECT_EQ(isPadDown(Pad::StickUp), c.up) << c.x << "," << c.y;
        EXPECT_EQ(isPadDown(Pad::StickDown), c.down) << c.x << "," << c.y;
    }
    // Once pushed, the stick lets go only below 20%, so it does not flicker at the edge.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.25);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0);
    step();
    EXPECT_TRUE(isPadDown(Pad::StickRight));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.1);
    step();
    EXPECT_FALSE(isPadDown(Pad::StickRight));
}

TEST_F(Gamepad, TriggerPressedPastHalfWayHoldsIt)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    step();
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.3);
    step();
    EXPECT_FALSE(isPadDown(Pad::RightTrigger));
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8);
    step();
    EXPECT_TRUE(isPadDown(Pad::RightTrigger));
    EXPECT_FALSE(isPadDown(Pad::LeftTrigger));
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0);
    step();
    EXPECT_FALSE(isPadDown(Pad::RightTrigger));
}

TEST_F(Gamepad, RightStickMovesThePointerInsideThePicture)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    movePointer(400, 300);
    step();
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.1);
    step();
    EXPECT_EQ(pointerX(), 400) << "inside the dead zone";
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0);
    step();
    const int oneFrame = pointerX() - 400;
    EXPECT_GT(oneFrame, 5);
    EXPECT_EQ(pointerY(), 300);
    for (int i = 0; i < 200; ++i) {
        step();
    }
    EXPECT_EQ(pointerX(), 799);
    // The motion reaches the recording as pointer moves, so a replay needs no pad.
    EXPECT_NE(recorded().find(" move 799 300"), std::string::npos);
}

TEST_F(Gamepad, PadButtonsAreRecordedByName)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    step();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    step();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0);
    step();
    const std::string text = recorded();
    EXPECT_NE(text.find(std::to_string(frame - 1) + " paddown DpadLeft\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(frame) + " padup DpadLeft\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(frame) + " paddown RightTrigger\n"), std::string::npos) << text;
}

TEST_F(Gamepad, RumbleReachesEveryPadThatHasAMotor)
{
    static int rumbles = 0;
    static Uint16 strength = 0;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "rumbling pad";
    desc.Rumble = [](void*, Uint16 low, Uint16) {
        ++rumbles;
        strength = low;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    VirtualPad withoutMotor;
    step();
    ASSERT_EQ(padCount(), 2);
    rumblePads(0.5f, 300);
    EXPECT_EQ(rumbles, 1);
    EXPECT_NEAR(strength, 32767, 2);
    SDL_JoystickDetachVirtual(index);
}
