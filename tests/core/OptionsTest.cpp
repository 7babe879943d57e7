// The comfort options: options.ini written and read back, damaged lines and unknown names, and the options
// a replay carries.
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "core/objOptions.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

const std::string defaultFile =
    "shake=full\r\nreduceFlashing=off\r\nretroEngine=hold\r\nsubtitles=off\r\nhints=on\r\nlanguage=system\r\n";

bool sameOptions(const objOptions& a, const objOptions& b)
{
    return a.shake == b.shake && a.reduceFlashing == b.reduceFlashing && a.toggleEngine == b.toggleEngine &&
           a.subtitles == b.subtitles && a.hints == b.hints && a.language == b.language;
}

}  // namespace

TEST(Options, TheDefaultsAreTheGameAsItWas)
{
    TestGame test;
    objOptions options;
    testing::internal::CaptureStderr();
    options.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(options.shake, Shake::Full);
    EXPECT_FALSE(options.reduceFlashing);
    EXPECT_FALSE(options.toggleEngine);
    EXPECT_FALSE(options.subtitles);
    // A missing file is not written by reading it.
    EXPECT_EQ(test.readFile(objOptions::fileName), "");
}

TEST(Options, FileRoundTripsBesideTheSettingsAndControls)
{
    TestGame test;
    objOptions options;
    ASSERT_TRUE(options.save());
    EXPECT_EQ(test.readFile(objOptions::fileName), defaultFile);
    // Every member gets a value other than its default, so one that save() or load() skipped would
    // show up in the comparison.
    options.shake = Shake::Reduced;
    options.reduceFlashing = true;
    options.toggleEngine = true;
    options.subtitles = true;
    options.language = "fr";
    ASSERT_TRUE(options.save());
    objOptions read;
    read.load();
    EXPECT_TRUE(sameOptions(read, options));
    // Stepping goes round in both directions.
    read.cycle(0, 1);
    EXPECT_EQ(read.shake, Shake::Off);
    read.cycle(0, 1);
    EXPECT_EQ(read.shake, Shake::Full);
    read.cycle(0, -1);
    EXPECT_EQ(read.shake, Shake::Off);
    read.cycle(3, -1);
    EXPECT_FALSE(read.subtitles);
    // The language row: the system's, then each language, round again.
    for (const char* next : {"es", "system", "en", "de", "fr"}) {
        read.cycleLanguage(1);
        EXPECT_EQ(read.language, next);
    }
    read.cycleLanguage(-1);
    EXPECT_EQ(read.language, "de");
    EXPECT_EQ(test.readFile("ovix.ini"), "");
    EXPECT_EQ(test.readFile("controls.ini"), "");
}

TEST(Options, DamagedLinesAndUnknownNamesFallBackToDefaultsWithOneMessage)
{
    struct Case {
        std::string file;
        Shake shake;
        bool toggle;
        bool complains;
    };
    // Blanks around a name or value are ignored, but names must match in case. When a name appears
    // twice the first value stays, so off followed by reduced loads as off. A bad line costs only
    // its own option: the valid ones around it still count.
    const Case cases[] = {
        {"shake=off\nretroEngine=toggle\n", Shake::Off, true, false},
        {" shake = reduced \r\n\r\n", Shake::Reduced, false, false},
        {"shake=gentle\nretroEngine=toggle\n", Shake::Full, true, true},
        {"shake\n", Shake::Full, false, true},
        {"wobble=off\n", Shake::Full, false, true},
        {"shake=off\nshake=reduced\n", Shake::Off, false, true},
        {"Shake=off\n", Shake::Full, false, true},
        {"shake=off\nretroEngine=\nsubtitles=maybe\n", Shake::Off, false, true},
        {"\xff=\xfe\nshake=off\n", Shake::Off, false, true},
        {"language=de\nshake=off\n", Shake::Off, false, false},
        {"language=klingon\nshake=off\n", Shake::Off, false, true},
    };
    for (const Case& c : cases) {
        TestGame test;
        test.writeFile(objOptions::fileName, c.file);
        objOptions read;
        // Set before loading to show that load() starts from the defaults: no file here turns
        // subtitles on, so the value has to go back to off.
        read.subtitles = true;
        testing::internal::CaptureStderr();
        read.load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read.shake, c.shake) << c.file;
        EXPECT_EQ(read.toggleEngine, c.toggle) << c.file;
        EXPECT_FALSE(read.subtitles) << c.file;
        if (c.complains) {
            EXPECT_NE(said.find("options.ini, line "), std::string::npos) << said;
            // The first line end must also be the last character, so there is one message even for
            // the file with two bad lines. Empty text would pass this check as well, which is why
            // the search above comes first.
            EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        } else {
            EXPECT_EQ(said, "") << c.file;
        }
    }
}

TEST(Options, ShakeShowsAllAThirdOrNothing)
{
    objOptions options;
    const int offsets[] = {-5, -4, -3, -1, 0, 2, 3, 5};
    for (const int offset : offsets) {
        options.shake = Shake::Full;
        EXPECT_EQ(options.shaken(offset), offset);
        options.shake = Shake::Reduced;
        // Integer division drops the fraction towards zero, so -5 and 5 become -1 and 1, while
        // offsets from -2 to 2 vanish.
        EXPECT_EQ(options.shaken(offset), offset / 3);
        options.shake = Shake::Off;
        EXPECT_EQ(options.shaken(offset), 0);
    }
}

// A replay plays with the options it carries and the defaults for the rest, whatever options.ini says; a
// recording writes the options in force into its header.
TEST(Options, AReplayBringsItsOwnOptionsAndARecordingKeepsThem)
{
    TestGame test;
    // The player's language stays theirs: a replay neither carries nor changes it.
    test.writeFile(objOptions::fileName, "shake=off\nsubtitles=on\nreduceFlashing=on\nlanguage=es\n");
    test.writeFile("old.txt", "OVIX replay 1\n1 keydown Up\n");
    test.writeFile("new.txt", "OVIX replay 1\noption retroEngine toggle\noption shake reduced\n"
                              "option subtitles loud\n1 keydown Up\n");
    struct Case {
        const char* replay;
        objOptions expected;
        bool complains;
    };
    objOptions plain;
    plain.language = "es";
    // Replays made before there were hints play without them.
    plain.hints = false;
    objOptions carried = plain;
    carried.toggleEngine = true;
    carried.shake = Shake::Reduced;
    for (const Case& c : {Case{"old.txt", plain, false}, Case{"new.txt", carried, true}}) {
        PlatformOptions platform;
        platform.headless = true;
        platform.replayFile = test.saveDir() + c.replay;
        platform.recordFile = test.saveDir() + "again.txt";
        ASSERT_TRUE(initPlatform(platform));
        objOptions options;
        options.load();
        testing::internal::CaptureStderr();
        options.takeFromReplay();
        const std::string said = testing::internal::GetCapturedStderr();
        options.writeToRecording();
        shutdownPlatform();
        EXPECT_TRUE(sameOptions(options, c.expected)) << c.replay;
        EXPECT_EQ(said.empty(), !c.complains) << said;
        const std::string recorded = test.readFile("again.txt");
        for (int i = 0; i < objOptions::count; ++i) {
            const std::string line = "option " + std::string(objOptions::name(i)) + " " + c.expected.value(i) + "\n";
            EXPECT_NE(recorded.find(line), std::string::npos) << recorded;
        }
        EXPECT_EQ(recorded.find("language"), std::string::npos) << recorded;
    }
}
