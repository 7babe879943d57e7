#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

// Boots the platform headless on a replay script; the test pumps the frames itself.
class InputTest : public ::testing::Test {
protected:
    // The platform goes down before its script is deleted, and the next test starts from a fresh
    // initPlatform().
    void TearDown() override
    {
        shutdownPlatform();
        std::filesystem::remove(path);
    }

    void replay(const std::string& events, long frames = 0)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before initPlatform() reads it.
        std::ofstream(path) << "OVIX replay 1\n" << events;
        PlatformOptions options;
        options.headless = true;
        options.frames = frames;
        options.replayFile = path;
        ASSERT_TRUE(initPlatform(options));
    }

    // Empties the typing queue into a string. Code 0 means the queue is empty, and codes above 127
    // become single bytes, so 150 turns into \x96.
    std::string typed()
    {
        std::string text;
        for (int c = nextTypedChar(); c != 0; c = nextTypedChar()) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

    // The process id keeps test programs running at the same time from overwriting each other's
    // script.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ovix-input-" + std::to_string(::getpid()) + ".txt")).string();
};

}  // namespace

TEST_F(InputTest, KeyPressesCountEveryDownAndTheQueryResetsThem)
{
    // In frame 1 A goes down, up and down again: two presses, and still held. Space goes down and
    // up within frame 3, so its press must be counted although no query ever sees it held.
    replay("1 keydown A\n1 keyup A\n1 keydown A\n3 keyup A\n3 keydown Space\n3 keyup Space\n");
    pumpEvents(0);
    EXPECT_EQ(keyPresses('A'), 0);
    pumpEvents(1);
    EXPECT_TRUE(isKeyDown('A'));
    EXPECT_EQ(keyPresses('A'), 2);
    EXPECT_EQ(keyPresses('A'), 0);
    // A frame without events keeps the keys as they were.
    pumpEvents(2);
    EXPECT_TRUE(isKeyDown('A'));
    pumpEvents(3);
    EXPECT_FALSE(isKeyDown('A'));
    EXPECT_EQ(keyPresses('A'), 0);
    EXPECT_FALSE(isKeyDown(Key::Space));
    EXPECT_EQ(keyPresses(Key::Space), 1);
    // Codes outside the table are never pressed.
    EXPECT_EQ(keyPresses(-1), 0);
    EXPECT_EQ(keyPresses(Key::Count), 0);
    EXPECT_FALSE(isKeyDown(1000));
}

TEST_F(InputTest, ButtonsClickAndThePointerFollowsMoves)
{
    replay("1 move 120 340\n1 buttondown 1\n2 buttonup 1\n2 buttondown 2\n2 buttonup 2\n2 buttondown 2\n"
           "3 move -5 610\n");
    pumpEvents(1);
    EXPECT_EQ(pointerX(), 120);
    EXPECT_EQ(pointerY(), 340);
    EXPECT_TRUE(isButtonDown(1));
    pumpEvents(2);
    EXPECT_FALSE(isButtonDown(1));
    EXPECT_TRUE(isButtonDown(2));
    // Button 1 went down in frame 1 and is asked about after frame 2: clicks wait until they are
    // queried, even past the release.
    EXPECT_EQ(buttonClicks(1), 1);
    EXPECT_EQ(buttonClicks(2), 2);
    EXPECT_EQ(buttonClicks(2), 0);
    EXPECT_EQ(buttonClicks(3), 0);
    EXPECT_EQ(buttonClicks(0), 0);
    pumpEvents(3);
    // The pointer takes the scripted position as it is, without clamping the negative x to 0.
    EXPECT_EQ(pointerX(), -5);
    EXPECT_EQ(pointerY(), 610);
}

TEST_F(InputTest, TypedCharactersQueueWithBackspaceAndDropWhenFull)
{
    // Backspace goes into the same queue as the text, at its place between "Pod 7" and "x". The
    // 300 letters of frame 2 meet an empty queue, which keeps the first 256 and drops the other
    // 44.
    replay("1 text Pod 7\n1 keydown Backspace\n1 keyup Backspace\n1 text x\n2 text " + std::string(300, 'z') +
           "\n");
    pumpEvents(1);
    EXPECT_EQ(typed(), "Pod 7\bx");
    EXPECT_EQ(keyPresses(Key::Backspace), 1);
    EXPECT_EQ(nextTypedChar(), 0);
    pumpEvents(2);
    EXPECT_EQ(typed(), std::string(256, 'z'));
}

// A held Backspace erases again with every repeat of the key, without counting as another press; a held
// letter's repeats type nothing here (they arrive as text). The en dash types as code 150.
TEST_F(InputTest, HeldBackspaceRepeatsAndTheEnDashTypesCode150)
{
    replay("1 keydown Backspace\n2 repeat Backspace\n2 repeat Backspace\n2 repeat A\n3 keyup Backspace\n"
           "3 text x\xE2\x80\x93y\n");
    pumpEvents(1);
    pumpEvents(2);
    EXPECT_TRUE(isKeyDown(Key::Backspace));
    EXPECT_FALSE(isKeyDown('A'));
    EXPECT_EQ(keyPresses(Key::Backspace), 1);
    EXPECT_EQ(keyPresses('A'), 0);
    pumpEvents(3);
    // One \b comes from the press and two from the repeats. The UTF-8 bytes E2 80 93 arrive as the
    // single code 0x96, which is 150.
    EXPECT_EQ(typed(), "\b\b\bx\x96y");
}

TEST_F(InputTest, ClearInputForgetsKeysButtonsCountsAndTypingButNotThePointer)
{
    replay("1 keydown Left\n1 buttondown 1\n1 move 50 60\n1 text abc\n");
    pumpEvents(1);
    clearInput();
    EXPECT_FALSE(isKeyDown(Key::Left));
    EXPECT_EQ(keyPresses(Key::Left), 0);
    EXPECT_FALSE(isButtonDown(1));
    EXPECT_EQ(buttonClicks(1), 0);
    EXPECT_EQ(nextTypedChar(), 0);
    EXPECT_EQ(pointerX(), 50);
    EXPECT_EQ(pointerY(), 60);
}

TEST_F(InputTest, WindowFocusAndCloseFollowTheScript)
{
    replay("2 focus lost\n4 focus gained\n6 close\n");
    pumpEvents(1);
    EXPECT_TRUE(inputWindowActive());
    pumpEvents(2);
    EXPECT_FALSE(inputWindowActive());
    pumpEvents(4);
    EXPECT_TRUE(inputWindowActive());
    EXPECT_FALSE(inputCloseRequested());
    pumpEvents(6);
    EXPECT_TRUE(inputCloseRequested());
    // Once.
    EXPECT_FALSE(inputCloseRequested());
}

TEST_F(InputTest, AFrameLimitClosesOnceAfterTheLastFrame)
{
    // With a limit of 5, frame 5 still runs in full and the close request comes with frame 6.
    replay("", 5);
    for (long frame = 0; frame <= 5; ++frame) {
        pumpEvents(frame);
        EXPECT_FALSE(inputCloseRequested()) << "frame " << frame;
    }
    pumpEvents(6);
    EXPECT_TRUE(inputCloseRequested());
    pumpEvents(7);
    EXPECT_FALSE(inputCloseRequested());
}

TEST_F(InputTest, SkippedFramesCatchUpAndAnEarlierFrameAppliesNothing)
{
    // Pumping frame 4 directly applies the events of frames 2 and 4 together.
    replay("2 keydown A\n4 keydown B\n6 keydown C\n");
    pumpEvents(4);
    EXPECT_EQ(keyPresses('A'), 1);
    EXPECT_EQ(keyPresses('B'), 1);
    // A display opened again in the middle of frame 4 pumps frame 0 (or 4): frame 6 must wait.
    pumpEvents(0);
    pumpEvents(4);
    EXPECT_FALSE(isKeyDown('C'));
    pumpEvents(6);
    EXPECT_TRUE(isKeyDown('C'));
}

TEST_F(InputTest, TheInitialStateIsActiveWithNothingHeld)
{
    replay("");
    pumpEvents(0);
    EXPECT_TRUE(inputWindowActive());
    EXPECT_FALSE(inputCloseRequested());
    for (int key = 0; key < Key::Count; ++key) {
        ASSERT_FALSE(isKeyDown(key));
    }
    EXPECT_EQ(nextTypedChar(), 0);
}

// A watched level starts with the input its game had: what is held, what was pressed and not yet asked
// for, the pointer, fingers and typed characters all come back from the snapshot's line.
TEST_F(InputTest, ASnapshotBringsBackEverythingHeldAndPending)
{
    replay("1 keydown Up\n1 keydown A\n1 keyup A\n1 move -12 345\n1 buttondown 1\n1 paddown A\n1 paddown A\n"
           "1 text hi\n1 touchdown 3 50 60\n1 view -249 0 1049 600\n1 focus lost\n");
    pumpEvents(0);
    pumpEvents(1);
    const std::string snapshot = inputSnapshot();
    clearInput();
    movePointer(0, 0);
    ASSERT_TRUE(restoreInputSnapshot(snapshot));
    EXPECT_EQ(inputSnapshot(), snapshot);
    EXPECT_TRUE(isKeyDown(Key::Up));
    EXPECT_FALSE(isKeyDown('A'));
    EXPECT_EQ(keyPresses('A'), 1);
    EXPECT_EQ(pointerX(), -12);
    EXPECT_EQ(pointerY(), 345);
    EXPECT_TRUE(isButtonDown(1));
    EXPECT_EQ(padPresses(Pad::A), 2);
    EXPECT_EQ(typed(), "hi");
    ASSERT_EQ(touchPoints().size(), 1u);
    EXPECT_EQ(touchPoints()[0].touch, 3);
    EXPECT_EQ(viewArea().left, -249);
    EXPECT_FALSE(inputWindowActive());
}

TEST_F(InputTest, ALineThatIsNoSnapshotChangesNothing)
{
    replay("1 keydown Up\n");
    pumpEvents(0);
    pumpEvents(1);
    const std::string before = inputSnapshot();
    for (const std::string& bad : {std::string(""), std::string("keys=38:1:1"), before + " extra=1",
                                   std::string("keys=999:1:1") + before.substr(before.find(' ')),
                                   std::string("keys=38:x:1") + before.substr(before.find(' '))}) {
        EXPECT_FALSE(restoreInputSnapshot(bad)) << bad;
        EXPECT_EQ(inputSnapshot(), before) << bad;
    }
}
