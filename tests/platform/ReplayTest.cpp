/*
 * Tests the replay script format from single lines up to whole files. The parsing tests feed text
 * to Replay or parseInputEvent() directly and compare the events or the error message. The file
 * tests go through initPlatform(), where a bad script must stop the start and a good one is played
 * and recorded again. Together they hold reader and writer to one format: what formatInputEvent()
 * or a recording writes must read back as the same events.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "platform/Replay.h"

namespace {

// Splits at line feeds and drops them. A final line feed adds no empty line, and an empty text
// gives no lines at all, which the line numbers expected below rely on.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The process id keeps parallel test programs apart, the name keeps the files of one program
// apart.
std::string temporaryPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("ovix-replay-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// Binary mode, so that two recordings are compared byte for byte.
std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(ReplayParse, ReadsHeaderClockAndEveryKindOfEvent)
{
    // The script mixes in a comment before the header, blank lines, an indented line and a key
    // name in lower case, all of which must be accepted. The blank at the end of the text line
    // belongs to the test: an editor that strips it breaks the comparison with "Hello,  world ".
    const std::string script = R"(# A hand-written script
OVIX replay 1
clock 123456

1 keydown Left
1 keyup left
  2 move 400 -3
2 buttondown 1
3 buttonup 3
4 text Hello,  world 
5 focus lost
5 focus gained
9 keydown F12
9 keydown Backspace
12 close
)";
    Replay replay;
    std::string error;
    ASSERT_TRUE(replay.parse(lines(script), "script", error)) << error;
    EXPECT_EQ(replay.clockStart(), 123456u);
    using Kind = InputEvent::Kind;
    // The code field has several uses: the key, the mouse button or the x of a move. It stays 0
    // for kinds that need none of these.
    struct Expected {
        long frame;
        Kind kind;
        int code;
        int y;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {1, Kind::KeyDown, Key::Left, 0, ""},    {1, Kind::KeyUp, Key::Left, 0, ""},
        {2, Kind::Move, 400, -3, ""},            {2, Kind::ButtonDown, 1, 0, ""},
        {3, Kind::ButtonUp, 3, 0, ""},           {4, Kind::Text, 0, 0, "Hello,  world "},
        {5, Kind::FocusLost, 0, 0, ""},          {5, Kind::FocusGained, 0, 0, ""},
        {9, Kind::KeyDown, Key::F1 + 11, 0, ""}, {9, Kind::KeyDown, Key::Backspace, 0, ""},
        {12, Kind::Close, 0, 0, ""},
    };
    // Must stop the test on a mismatch, because the loop indexes the parsed events by the expected
    // count.
    ASSERT_EQ(replay.events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const InputEvent& event = replay.events()[i];
        EXPECT_EQ(event.frame, expected[i].frame) << "event " << i;
        EXPECT_EQ(event.kind, expected[i].kind) << "event " << i;
        EXPECT_EQ(event.code, expected[i].code) << "event " << i;
        EXPECT_EQ(event.y, expected[i].y) << "event " << i;
        EXPECT_EQ(event.text, expected[i].text) << "event " << i;
    }
}

TEST(ReplayParse, HandsOutEventsFrameByFrameOnce)
{
    Replay replay;
    std::string error;
    ASSERT_TRUE(replay.parse(lines("OVIX replay 1\n1 keydown A\n3 keydown B\n3 keyup B\n7 keyup A\n"), "s", error));
    EXPECT_EQ(replay.clockStart(), Replay::defaultClockStart);
    // takeThrough() hands out whatever is due up to and including the given frame and not yet
    // taken. Frame 5 thus yields both events of frame 3, going back to 2 yields nothing, and 100
    // yields the one left over from frame 7.
    EXPECT_EQ(replay.takeThrough(0).size(), 0u);
    EXPECT_EQ(replay.takeThrough(1).size(), 1u);
    EXPECT_EQ(replay.takeThrough(1).size(), 0u);
    EXPECT_EQ(replay.takeThrough(5).size(), 2u);
    EXPECT_EQ(replay.takeThrough(2).size(), 0u);
    EXPECT_EQ(replay.takeThrough(100).size(), 1u);
}

TEST(ReplayParse, AMalformedLineIsNamedByFileAndLineNumber)
{
    struct Case {
        std::string script;
        int line;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"", 1, "expected \"OVIX replay 1\""},
        {"# only a comment\n", 2, "expected \"OVIX replay 1\""},
        {"OVIX replay 2\n", 1, "expected \"OVIX replay 1\""},
        {"1 keydown A\n", 1, "expected \"OVIX replay 1\""},
        {"OVIX replay 1\nclock soon\n", 2, "clock"},
        {"OVIX replay 1\nclock 4294967296\n", 2, "clock"},
        {"OVIX replay 1\n1 keydown A\nclock 5\n", 3, "before the first event"},
        {"OVIX replay 1\nx keydown A\n", 2, "frame \"x\""},
        {"OVIX replay 1\n-1 keydown A\n", 2, "frame \"-1\""},
        {"OVIX replay 1\n5\n", 2, "FRAME EVENT"},
        {"OVIX replay 1\n1 jump\n", 2, "unknown event \"jump\""},
        {"OVIX replay 1\n1 keydown\n", 2, "keydown|keyup KEYNAME"},
        {"OVIX replay 1\n1 keydown A B\n", 2, "keydown|keyup KEYNAME"},
        {"OVIX replay 1\n1 repeat\n", 2, "repeat KEYNAME"},
        {"OVIX replay 1\n1 text \xE2\x80\x94\n", 2, "printable ASCII characters and the en dash"},
        {"OVIX replay 1\n1 keyup Hyper\n", 2, "unknown key name \"Hyper\""},
        {"OVIX replay 1\n1 move 10\n", 2, "move X Y"},
        {"OVIX replay 1\n1 move 10 up\n", 2, "two whole numbers"},
        {"OVIX replay 1\n1 buttondown 4\n", 2, "not 1 (left), 2 (right) or 3 (middle)"},
        {"OVIX replay 1\n1 buttonup left\n", 2, "not 1 (left)"},
        {"OVIX replay 1\n1 text\n", 2, "text needs"},
        {"OVIX replay 1\n1 text caf\xc3\xa9\n", 2, "printable ASCII"},
        {"OVIX replay 1\n1 focus away\n", 2, "\"lost\" or \"gained\""},
        {"OVIX replay 1\n1 close now\n", 2, "\"close\""},
        {"OVIX replay 1\n1 paddown\n", 2, "paddown|padup BUTTON"},
        {"OVIX replay 1\n1 padup Z\n", 2, "unknown pad button \"Z\""},
        {"OVIX replay 1\n1 touchdown 10 5 5\n", 2, "the touch \"10\" is not a whole number from 0 to 9"},
        {"OVIX replay 1\n1 touchmove 0 5\n", 2, "touchdown|touchmove|touchup N X Y"},
        {"OVIX replay 1\n1 touchup 0 5 down\n", 2, "two whole numbers X Y"},
        {"OVIX replay 1\n1 view 0 0 700 600\n", 2, "around the picture"},
        {"OVIX replay 1\n1 view -10 0 900\n", 2, "view LEFT TOP RIGHT BOTTOM"},
        {"OVIX replay 1\n\n# fine\n5 keydown A\n4 keyup A\n", 5, "frame 4 comes after frame 5"},
        {"OVIX replay 1\noption shake\n", 2, "option needs a name and a value"},
        {"OVIX replay 1\n1 keydown A\noption shake off\n", 3, "option lines belong before the first event"},
    };
    for (const Case& c : cases) {
        Replay replay;
        std::string error;
        EXPECT_FALSE(replay.parse(lines(c.script), "demo.txt", error)) << c.script;
        const std::string where = "replay file \"demo.txt\", line " + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file and line.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // Events read before the bad line must not remain either, such as the valid "5 keydown A"
        // ahead of the frame that goes backwards.
        EXPECT_TRUE(replay.events().empty());
    }
}

// Game options ride in the header; the last line for a name counts, names not given are not there.
TEST(ReplayParse, OptionLinesComeBeforeTheEvents)
{
    Replay replay;
    std::string error;
    // Blanks and tabs around the name and the value are not part of them: the indented line must
    // give exactly "toggle".
    ASSERT_TRUE(replay.parse(lines("OVIX replay 1\nclock 5\noption shake off\n  option retroEngine \t toggle \n"
                                   "option shake reduced\n1 keydown A\n"),
                             "s", error))
        << error;
    std::string value;
    EXPECT_TRUE(replay.option("shake", value));
    EXPECT_EQ(value, "reduced");
    EXPECT_TRUE(replay.option("retroEngine", value));
    EXPECT_EQ(value, "toggle");
    EXPECT_FALSE(replay.option("subtitles", value));
    EXPECT_EQ(replay.events().size(), 1u);
}

TEST(ReplayParse, EveryEventWritesALineThatReadsBackTheSame)
{
    std::vector<InputEvent> events;
    for (int key = 0; key < Key::Count; ++key) {
        // Codes without a name cannot be written in a script, so they are left out. The key code
        // doubles as the frame number, which gives the lines varied frames as well.
        if (!keyName(key).empty()) {
            InputEvent down;
            down.frame = key;
            down.kind = InputEvent::Kind::KeyDown;
            down.code = key;
            events.push_back(down);
            InputEvent up = down;
            up.kind = InputEvent::Kind::KeyUp;
            events.push_back(up);
            InputEvent held = down;
            held.kind = InputEvent::Kind::Repeat;
            events.push_back(held);
        }
    }
    using Kind = InputEvent::Kind;
    events.push_back({300, Kind::Move, -20, 615, ""});
    events.push_back({300, Kind::ButtonDown, 2, 0, ""});
    events.push_back({301, Kind::ButtonUp, 2, 0, ""});
    // Blanks at both ends of a text must survive, so the reader may not trim it. The next event
    // does the same for code 150, the en dash, in the middle and at the end.
    events.push_back({302, Kind::Text, 0, 0, " a~Z 9 "});
    events.push_back({302, Kind::Text, 0, 0, "A \x96 B\x96"});
    events.push_back({303, Kind::FocusLost, 0, 0, ""});
    events.push_back({304, Kind::FocusGained, 0, 0, ""});
    events.push_back({305, Kind::Close, 0, 0, ""});
    for (int button = 0; button < Pad::Count; ++button) {
        events.push_back({400 + button, Kind::PadDown, button, 0, ""});
        events.push_back({400 + button, Kind::PadUp, button, 0, ""});
    }
    // For touches, code and y are the position and the field after the text is the finger, 0 to 9.
    // Positions beyond the picture's edges are legal, because a finger can leave it.
    events.push_back({500, Kind::TouchDown, -30, 420, "", 0, 0, 0});
    events.push_back({500, Kind::TouchMove, 905, -2, "", 9, 0, 0});
    events.push_back({501, Kind::TouchUp, 905, 610, "", 3, 0, 0});
    // A view uses code and y for its left and top and the last two fields for right and bottom.
    // The two samples reach past the picture sideways and then upwards and downwards.
    events.push_back({502, Kind::View, -249, 0, "", 0, 1049, 600});
    events.push_back({502, Kind::View, 0, -120, "", 0, 800, 720});
    for (const InputEvent& event : events) {
        const std::string line = formatInputEvent(event);
        // A fresh event for each line, so that a field the parser fails to set cannot keep a
        // matching value from the previous round.
        InputEvent back;
        std::string why;
        ASSERT_TRUE(parseInputEvent(line, back, why)) << line << ": " << why;
        EXPECT_EQ(back.frame, event.frame) << line;
        EXPECT_EQ(back.kind, event.kind) << line;
        EXPECT_EQ(back.code, event.code) << line;
        EXPECT_EQ(back.y, event.y) << line;
        EXPECT_EQ(back.text, event.text) << line;
        EXPECT_EQ(back.touch, event.touch) << line;
        EXPECT_EQ(back.right, event.right) << line;
        EXPECT_EQ(back.bottom, event.bottom) << line;
    }
    // The names a person writes.
    EXPECT_EQ(keyFromName("a"), 'A');
    EXPECT_EQ(keyFromName("7"), '7');
    EXPECT_EQ(keyFromName("space"), Key::Space);
    EXPECT_EQ(keyFromName("ESCAPE"), Key::Escape);
    EXPECT_EQ(keyFromName("F1"), Key::F1);
    // Unknown names give -1. That includes a name just past the last function key, the empty name
    // and, below, "Dpad", which is merely the beginning of real button names.
    EXPECT_EQ(keyFromName("F13"), -1);
    EXPECT_EQ(keyFromName(""), -1);
    EXPECT_EQ(padButtonFromName("righttrigger"), Pad::RightTrigger);
    EXPECT_EQ(padButtonFromName("Dpad"), -1);
}

TEST(ReplayFile, AMissingOrMalformedFileStopsStartUpWithItsName)
{
    PlatformOptions options;
    options.headless = true;
    options.replayFile = temporaryPath("missing.txt");
    // Google Test allows one stderr capture at a time, so each start is wrapped in its own pair of
    // capture calls.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(initPlatform(options));
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(options.replayFile), std::string::npos) << message;

    options.replayFile = temporaryPath("bad.txt");
    std::ofstream(options.replayFile) << "OVIX replay 1\r\n1 keydown A\r\n2 kedown B\r\n";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(initPlatform(options));
    message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(options.replayFile + "\", line 3: unknown event \"kedown\""), std::string::npos)
        << message;
    std::filesystem::remove(options.replayFile);
}

TEST(ReplayFile, AReplayRecordedAgainGivesTheSameScript)
{
    const std::string script = temporaryPath("script.txt");
    const std::string firstRecording = temporaryPath("first.txt");
    const std::string secondRecording = temporaryPath("second.txt");
    // Covers the keyboard, typing, mouse, touch, view and focus events, with frames left empty in
    // between. Frame 3 moves the same finger twice, to be merged in the recording.
    std::ofstream(script) << "OVIX replay 1\nclock 777\n# steer left, type a name, click\n"
                             "0 move 10 20\n1 keydown Left\n1 text Ann\n2 keydown Backspace\n2 keyup Backspace\n"
                             "2 view -249 0 1049 600\n3 touchdown 0 100 500\n3 touchmove 0 120 500\n3 touchmove 0 130 505\n"
                             "4 keyup Left\n4 move 300 200\n4 buttondown 1\n5 buttonup 1\n5 touchup 0 130 505\n"
                             "6 focus lost\n"
                             "8 focus gained\n9 close\n";
    // Plays one script while recording it to another file. The shutdown at the end completes the
    // recording, so the next run or the comparison can read it.
    const auto run = [](const std::string& replayFile, const std::string& recordFile) {
        PlatformOptions options;
        options.headless = true;
        options.replayFile = replayFile;
        options.recordFile = recordFile;
        ASSERT_TRUE(initPlatform(options));
        // Frame 0 has an event of its own, and the loop runs one frame past the close in frame 9.
        for (long frame = 0; frame <= 10; ++frame) {
            pumpEvents(frame);
        }
        shutdownPlatform();
    };
    run(script, firstRecording);
    run(firstRecording, secondRecording);
    const std::string first = readWhole(firstRecording);
    // The two recordings are compared with each other, not with the script: the first run drops
    // its comment and merges the finger's moves, and from then on nothing may change.
    EXPECT_EQ(first, readWhole(secondRecording));
    // Two empty files would be equal as well, so the contents are checked too, including the clock
    // start carried over from the script.
    EXPECT_NE(first.find("OVIX replay 1\n"), std::string::npos);
    EXPECT_NE(first.find("clock 777\n"), std::string::npos);
    EXPECT_NE(first.find("1 text Ann\n2 keydown Backspace\n"), std::string::npos) << first;
    EXPECT_NE(first.find("4 move 300 200\n"), std::string::npos) << first;
    EXPECT_NE(first.find("9 close\n"), std::string::npos) << first;
    // A finger's moves are written once a frame, at its last place.
    EXPECT_NE(first.find("2 view -249 0 1049 600\n3 touchdown 0 100 500\n3 touchmove 0 130 505\n"), std::string::npos)
        << first;
    EXPECT_EQ(first.find("120 500"), std::string::npos) << first;
    EXPECT_NE(first.find("5 touchup 0 130 505\n"), std::string::npos) << first;
    for (const std::string& path : {script, firstRecording, secondRecording}) {
        std::filesystem::remove(path);
    }
}
