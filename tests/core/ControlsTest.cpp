// Key bindings: swapping on conflict, defaults, controls.ini written and read back, damaged files.
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "core/objControls.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

// The exact text save() writes for untouched bindings, with CRLF line ends. It is compared as a
// whole, so a new action, a renamed key or another order has to be followed here.
std::string defaultFile()
{
    return "retro:Up\r\npushRight:Right\r\npushLeft:Left\r\npushDown:Down\r\nnextPod:Space\r\nlaunch:L\r\n"
           "pause:P\r\nloadSave:F1\r\nsettings:S\r\nhelp:H\r\nbriefing:M\r\nfullscreen:F\r\n";
}

}  // namespace

TEST(Controls, BindingATakenKeySwapsTheTwoActions)
{
    objControls c;
    // bind returns the index of the action that lost the key. Space belonged to NextPod, so
    // NextPod gets Up, the key Retro gives away, and neither action is left without one.
    EXPECT_EQ(c.bind(Action::Retro, Key::Space), static_cast<int>(Action::NextPod));
    EXPECT_EQ(c.key(Action::Retro), Key::Space);
    EXPECT_EQ(c.key(Action::NextPod), Key::Up);
    // A free key moves without touching anything else; the same key again changes nothing.
    EXPECT_EQ(c.bind(Action::Help, 'W'), -1);
    EXPECT_EQ(c.bind(Action::Help, 'W'), -1);
    EXPECT_EQ(c.key(Action::Help), 'W');
    // Escape and keys without a name are never bound.
    EXPECT_EQ(c.bind(Action::Pause, Key::Escape), -1);
    EXPECT_EQ(c.bind(Action::Pause, 255), -1);
    // A refused key and a free key both answer -1, so the refusal shows in the binding itself,
    // which is still P.
    EXPECT_EQ(c.key(Action::Pause), 'P');
    c.restoreDefaults();
    EXPECT_EQ(c.keys, objControls().keys);
    // Every action has its own key.
    for (int i = 0; i < objControls::actionCount; ++i) {
        for (int j = i + 1; j < objControls::actionCount; ++j) {
            EXPECT_NE(c.keys[i], c.keys[j]) << i << " " << j;
        }
    }
}

TEST(Controls, FileRoundTripsAndLeavesTheSettingsFileAlone)
{
    TestGame test;
    objControls c;
    EXPECT_EQ(test.readFile(objControls::fileName), "");
    ASSERT_TRUE(c.save());
    EXPECT_EQ(test.readFile(objControls::fileName), defaultFile());
    c.bind(Action::Retro, 'W');
    // Right belongs to PushRight, so this is another swap and PushRight ends on Left. The file has
    // to carry both halves of it.
    c.bind(Action::PushLeft, Key::Right);
    ASSERT_TRUE(c.save());
    objControls read;
    // Loading into a new object makes sure the compared keys come from the file and not from the
    // object that saved them.
    read.load();
    EXPECT_EQ(read.keys, c.keys);
    EXPECT_EQ(read.key(Action::PushRight), Key::Left);
    EXPECT_EQ(test.readFile("ovix.ini"), "");
}

TEST(Controls, DamagedLinesFallBackToTheirDefaultsWithOneMessage)
{
    // expected is the key of action after load(), and complains says whether load() must report
    // something on stderr.
    struct Case {
        std::string file;
        Action action;
        int expected;
        bool complains;
    };
    // Spaces around name and key, a lower-case key, blank lines and both kinds of line end are
    // accepted. An unknown key or action, Escape or a missing colon brings a message and leaves
    // the default. Of two lines for one action the first wins, so W then Q gives W. The last text
    // starts with a zero byte, where a plain C string would end, hence its explicit length of 12.
    const Case cases[] = {
        {"retro:W\n", Action::Retro, 'W', false},
        {"retro : w \r\n\r\n", Action::Retro, 'W', false},
        {"retro:Wibble\n", Action::Retro, Key::Up, true},
        {"retro:Escape\n", Action::Retro, Key::Up, true},
        {"retro\n", Action::Retro, Key::Up, true},
        {"thrust:W\n", Action::Retro, Key::Up, true},
        {"retro:W\nretro:Q\n", Action::Retro, 'W', true},
        // A key read twice stays with the first action; the second keeps its default.
        {"retro:W\nhelp:W\n", Action::Help, 'H', true},
        // A default taken by another action's line falls back to that action's default.
        {"retro:Down\n", Action::PushDown, Key::Up, false},
        {"retro:-\n", Action::Retro, objControls::noKey, false},
        {std::string("\x00\xff\xfe garbage\n", 12), Action::Retro, Key::Up, true},
    };
    for (const Case& c : cases) {
        TestGame test;
        test.writeFile(objControls::fileName, c.file);
        objControls read;
        testing::internal::CaptureStderr();
        read.load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read.key(c.action), c.expected) << c.file;
        if (c.complains) {
            EXPECT_NE(said.find("controls.ini"), std::string::npos) << c.file;
            // The first newline is also the last character, so exactly one line was written. An
            // empty text would pass this check too, because size() - 1 then equals npos; the
            // search for the file name above rules that out.
            EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        } else {
            EXPECT_EQ(said, "") << c.file;
        }
    }
}

TEST(Controls, HeldAndPressesReadTheKeyAndThePadButtons)
{
    TestGame test;
    test.writeFile("input.txt", "OVIX replay 1\n1 keydown W\n2 paddown RightTrigger\n3 keyup W\n"
                                "4 padup RightTrigger\n5 paddown A\n6 paddown X\n6 keydown Space\n");
    PlatformOptions options;
    options.replayFile = test.saveDir() + "input.txt";
    ASSERT_TRUE(initPlatform(options));
    objControls c;
    c.bind(Action::Retro, 'W');
    // Indexed by frame. W holds Retro from frame 1, the trigger joins at 2 and holds it alone at 3
    // after W is released. Nothing holds it at 4, and pad button A takes over at 5.
    const bool expectedHeld[] = {false, true, true, true, false, true};
    for (long frame = 0; frame <= 5; ++frame) {
        pumpEvents(frame);
        EXPECT_EQ(c.held(Action::Retro), expectedHeld[frame]) << frame;
    }
    EXPECT_FALSE(c.held(Action::PushDown));
    // Frame 6 is pumped apart from the loop because it carries both NextPod inputs, pad button X
    // and the default key Space, which make the two presses counted below.
    pumpEvents(6);
    // Presses of the key and of every pad button of the action add up, and the query resets them.
    EXPECT_EQ(c.presses(Action::NextPod), 2);
    EXPECT_EQ(c.presses(Action::NextPod), 0);
    shutdownPlatform();
}

// A replay plays with the keys it carries and the defaults for the rest, whatever controls.ini says; a
// recording writes the keys in force into its header.
TEST(Controls, AReplayBringsItsOwnKeysAndARecordingKeepsThem)
{
    TestGame test;
    test.writeFile(objControls::fileName, "retro:W\npushDown:S\n");
    test.writeFile("old.txt", "OVIX replay 1\n1 keydown Up\n");
    test.writeFile("new.txt", "OVIX replay 1\noption key.retro Q\noption key.launch -\noption key.help Nowhere\n"
                              "1 keydown Up\n");
    // What new.txt must produce: Retro on Q, Launch without a key, and defaults elsewhere. Nowhere
    // is not a key name, so Help keeps its default and that case expects a message.
    objControls carried;
    carried.keys[static_cast<std::size_t>(Action::Retro)] = 'Q';
    carried.keys[static_cast<std::size_t>(Action::Launch)] = objControls::noKey;
    struct Case {
        const char* replay;
        objControls expected;
        bool complains;
    };
    for (const Case& c : {Case{"old.txt", objControls(), false}, Case{"new.txt", carried, true}}) {
        PlatformOptions platform;
        platform.headless = true;
        platform.replayFile = test.saveDir() + c.replay;
        platform.recordFile = test.saveDir() + "again.txt";
        ASSERT_TRUE(initPlatform(platform));
        objControls keys;
        keys.load();
        // Proves that controls.ini was in force before the replay. Otherwise the final comparison
        // could not tell a binding reset by the replay from one that was a default all along.
        ASSERT_EQ(keys.key(Action::Retro), 'W');
        testing::internal::CaptureStderr();
        keys.takeFromReplay();
        const std::string said = testing::internal::GetCapturedStderr();
        // The order matters: the keys are written after the replay has replaced those from
        // controls.ini, and the recording is read back once shutdownPlatform has run.
        keys.writeToRecording();
        shutdownPlatform();
        EXPECT_EQ(keys.keys, c.expected.keys) << c.replay;
        EXPECT_EQ(said.empty(), !c.complains) << said;
        const std::string recorded = test.readFile("again.txt");
        for (int i = 0; i < objControls::actionCount; ++i) {
            // The recording names every action, including those left at their defaults, in the
            // form new.txt uses, for example option key.retro Q.
            const std::string line = "option key." + std::string(objControls::info(i).name) + " " +
                                     objControls::keyLabel(c.expected.keys[static_cast<std::size_t>(i)]) + "\n";
            EXPECT_NE(recorded.find(line), std::string::npos) << recorded;
        }
    }
}
