// The Records screen: reached from the title by R and by its button, it lists the mission of the day, what
// records.txt holds and the newest games' recordings, and its first row starts today's mission; Escape,
// the pad's B and Return go back to the title.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "audio/objSoundMan.h"
#include "core/objChildPrograms.h"
#include "core/objGameRecorder.h"
#include "core/objLevelRecording.h"
#include "core/objRecordChecks.h"
#include "core/objDailyMission.h"
#include "core/objGame.h"
#include "platform/Input.h"
#include "ui/objIntroScreen.h"
#include "ui/objRecordsScreen.h"
#include "ui/objWatchWindow.h"

namespace {

// A level recording's file with the figures its records rest on (its play itself is never watched here).
std::string recordingWith(int level, int landed, long completedAfter = -1, int podsLost = 0, const std::string& daily = "")
{
    objLevelRecording run;
    run.level = level;
    run.daily = daily;
    run.landedMen = landed;
    run.completedAfter = completedAfter;
    run.outcome = completedAfter >= 0 ? objLevelRecording::Outcome::Completed : objLevelRecording::Outcome::Left;
    run.podsLost = podsLost;
    run.replay = {objLevelRecording::replayHeader};
    std::string text;
    for (const std::string& line : run.lines()) {
        text += line + "\n";
    }
    return text;
}

class RecordsScreen : public ::testing::Test, protected ScreenSteps {
protected:
    RecordsScreen()
    {
        gameState = objGame::notPlaying;
        isPaused = 0;
        std::filesystem::create_directories(test.saveDir() + "recordings");
    }

    const TestGame& scriptHome() const override { return test; }

    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        for (const objRecordsScreen::Entry& entry : objRecordsScreen::instance()->entries) {
            texts.push_back(entry.text + (entry.file.empty() ? "" : " | " + entry.file));
        }
        return texts;
    }

    UiGame test;
};

// Programs that run as the test says: each started one runs until the test gives it a status.
class ScriptedPrograms : public objChildPrograms {
public:
    int start(const std::vector<std::string>& arguments, bool shown) override
    {
        started.push_back(arguments);
        shownStarts.push_back(shown);
        statuses.push_back(-1);
        return static_cast<int>(statuses.size());
    }
    int status(int handle) override { return statuses.at(static_cast<std::size_t>(handle - 1)); }
    void stop(int handle) override
    {
        stopped.push_back(handle);
        statuses.at(static_cast<std::size_t>(handle - 1)) = 143;
    }
    int run(const std::vector<std::string>& /*arguments*/) override { return -1; }
    // The last program started ends with `status`.
    void end(int status) { statuses.back() = status; }

    std::vector<std::vector<std::string>> started;
    std::vector<bool> shownStarts;
    std::vector<int> statuses;
    std::vector<int> stopped;
};

class RecordsChecked : public RecordsScreen {
protected:
    RecordsChecked()
    {
        objChildPrograms::use(&programs);
        test.writeFile("records.txt", "OVIX records 1\n"
                                      "level 1 colonists 10 20270103T080000-level-01.ovixrun\n"
                                      "level 2 colonists 20 20270103T080000-level-02.ovixrun\n");
        test.writeFile("recordings/20270103T080000-level-01.ovixrun", recordingWith(1, 10));
        test.writeFile("recordings/20270103T080000-level-02.ovixrun", recordingWith(2, 20));
    }
    ~RecordsChecked() override { objChildPrograms::use(nullptr); }

    // The rows as shown: the records' texts, "(checking)" after those still being checked.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (const objRecordsScreen::Entry& entry : objRecordsScreen::instance()->entries) {
            if (entry.record) {
                texts.push_back(entry.text + (entry.checking ? " (checking)" : ""));
            }
        }
        return texts;
    }

    ScriptedPrograms programs;
};

}  // namespace

TEST_F(RecordsChecked, ARecordIsShownWhileItsRecordingIsCheckedAndGoneWhenItDoesNotHold)
{
    ui->switchScreen(ScreenId::Records);
    frame();
    // One check at a time, unseen, of the file the record names.
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_FALSE(programs.shownStarts[0]);
    EXPECT_EQ(programs.started[0][0], "--verify");
    EXPECT_EQ(programs.started[0][1], objGameRecorder::folder() + "20270103T080000-level-01.ovixrun");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10 (checking)",
                                                "Level 2, most colonists: 20 (checking)"}));
    programs.end(0);
    frame();
    ASSERT_EQ(programs.started.size(), 2u);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10", "Level 2, most colonists: 20 (checking)"}));
    // Does not go as recorded.
    programs.end(4);
    frame();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10"}));

    // Shown again: known already, nothing checked again.
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Records);
    frame();
    EXPECT_EQ(programs.started.size(), 2u);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10"}));

    // A recording that changed is checked again; a check cut short by leaving the screen is made again.
    test.writeFile("recordings/20270103T080000-level-02.ovixrun", recordingWith(2, 20, -1, 1));
    ui->switchScreen(ScreenId::Title);
    ui->switchScreen(ScreenId::Records);
    frame();
    ASSERT_EQ(programs.started.size(), 3u);
    EXPECT_EQ(programs.started[2][1], objGameRecorder::folder() + "20270103T080000-level-02.ovixrun");
    ui->switchScreen(ScreenId::Title);
    EXPECT_EQ(programs.stopped, std::vector<int>{3});
    ui->switchScreen(ScreenId::Records);
    frame();
    ASSERT_EQ(programs.started.size(), 4u);
    programs.end(0);
    frame();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10", "Level 2, most colonists: 20"}));
}

// A check that never ends is stopped after its time, and its record is shown unchecked rather than lost.
TEST_F(RecordsChecked, ACheckThatNeverEndsIsStoppedAndItsRecordShown)
{
    objRecordChecks& checks = objRecordChecks::instance();
    const auto limit = checks.checkLimit;
    checks.checkLimit = std::chrono::milliseconds(0);
    ui->switchScreen(ScreenId::Records);
    frame();
    ASSERT_EQ(programs.started.size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    frame();
    checks.checkLimit = limit;
    EXPECT_EQ(programs.stopped, std::vector<int>{1});
    ASSERT_EQ(programs.started.size(), 2u);
    programs.end(0);
    frame();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level 1, most colonists: 10", "Level 2, most colonists: 20"}));
}

TEST_F(RecordsChecked, AWatchPausesTheMusicUntilItEndsAndABadEndIsSaid)
{
    struct Case {
        const char* how;
        // The watch's own end (its status), or -1: Escape, or -2: the pad's B, ends it here.
        int status;
        bool noticed;
    };
    for (const Case& c : {Case{"ends well", 0, false}, Case{"ends badly", 1, true}, Case{"Escape", -1, false},
                          Case{"pad's B", -2, false}}) {
        SCOPED_TRACE(c.how);
        programs.statuses.assign(programs.statuses.size(), 0);
        programs.stopped.clear();
        ui->switchScreen(ScreenId::Records);
        frame();
        soundMan->playAudio(0, createSilentSound(60.0, true));
        soundMan->playAudio(1, createSilentSound(60.0, true));
        soundMan->stopAudio(1);
        const auto screen = objRecordsScreen::instance();
        // The row of the first recent recording.
        const int row = static_cast<int>(screen->entries.size()) - 1;
        ASSERT_FALSE(screen->entries[static_cast<std::size_t>(row)].file.empty());
        screen->event(objRecordsScreen::rowId + row);
        ASSERT_TRUE(objWatchWindow::running());
        EXPECT_TRUE(programs.shownStarts.back());
        EXPECT_EQ(programs.started.back()[0], "--watch");
        EXPECT_TRUE(channelPaused(objSoundMan::channels[0]));
        objWatchWindow::runFrame();
        EXPECT_TRUE(objWatchWindow::running());
        if (c.status >= 0) {
            programs.end(c.status);
            script("");
        } else {
            script(c.status == -1 ? "1 keydown Escape\n2 keyup Escape\n" : "1 paddown B\n2 padup B\n");
        }
        input->next();
        objWatchWindow::runFrame();
        EXPECT_FALSE(objWatchWindow::running());
        const int watch = static_cast<int>(programs.statuses.size());
        EXPECT_EQ(programs.stopped, c.status < 0 ? std::vector<int>{watch} : std::vector<int>{});
        // The music plays on where it was; what was not playing stays so.
        EXPECT_TRUE(channelPlaying(objSoundMan::channels[0]));
        EXPECT_FALSE(channelPlaying(objSoundMan::channels[1]));
        // The screen's next frame says a bad end.
        frame();
        EXPECT_EQ(currentScreen, ScreenId::Records);
        EXPECT_EQ(!screen->notice.empty(), c.noticed) << screen->notice;
        ui->switchScreen(ScreenId::Title);
    }
}

TEST_F(RecordsScreen, ListsTheRecordsAndTheNewestRecordingsAndEscapeGoesBack)
{
    test.writeFile("records.txt", "OVIX records 1\n"
                                  "level 3 fastest 2472 20270102T101500-level-03.ovixrun\n"
                                  "level 3 fewestLost 0 20270102T101500-level-03.ovixrun\n"
                                  "daily 2027-01-02 colonists 14 20270102T090000-level-05.ovixrun\n"
                                  "game furthest 4 20270102T101500-level-04.ovixrun\n"
                                  // More than the run it names made, and a run that is not there.
                                  "level 3 colonists 99 20270102T101500-level-03.ovixrun\n"
                                  "level 6 colonists 9 20270102T101500-level-06.ovixrun\n");
    // Three games' recordings, the older ones first by name, and a file that is none of ours.
    test.writeFile("recordings/20270102T090000-level-05.ovixrun", recordingWith(5, 14, -1, 0, "2027-01-02"));
    test.writeFile("recordings/20270102T101500-level-03.ovixrun", recordingWith(3, 5, 2472, 0));
    test.writeFile("recordings/20270102T101500-level-04.ovixrun", recordingWith(4, 2));
    test.writeFile("recordings/20270103T080000-level-01.ovixrun", recordingWith(1, 1));
    test.writeFile("recordings/notes.txt", "x");
    // A game named as the recorder names them, by the time it began in UTC, is shown in the player's time.
    test.writeFile("recordings/20270104-213000-level-02.ovixrun", recordingWith(2, 1));
    test.writeFile("recordings/20270104-213000-2-level-01.ovixrun", recordingWith(1, 1));
    const char* const zone = std::getenv("TZ");
    const std::string playersZone = zone != nullptr ? zone : "";
    setenv("TZ", "CET-1", 1);
    tzset();
    ui->switchScreen(ScreenId::Title);
    frame();
    press("R");
    frame();
    ASSERT_EQ(currentScreen, ScreenId::Records);
    const objDailyMission::Date today = objDailyMission::today();
    const std::vector<std::string> expected{
        "Mission of the day " + objDailyMission::dateText(today) + ": Level " +
            std::to_string(objDailyMission::levelOf(today)),
        "Level 3, fastest: 41.2 s | 20270102T101500-level-03.ovixrun",
        "Level 3, fewest pods lost: 0 | 20270102T101500-level-03.ovixrun",
        "Mission of the day 2027-01-02, most colonists: 14 | 20270102T090000-level-05.ovixrun",
        "Whole game, furthest level: 4 | 20270102T101500-level-04.ovixrun",
        "Game of 2027-01-04 22:30, Level 2 | 20270104-213000-level-02.ovixrun",
        "Game of 2027-01-04 22:30, Level 1 | 20270104-213000-2-level-01.ovixrun",
        "Game of 20270103T080000, Level 1 | 20270103T080000-level-01.ovixrun",
        "Game of 20270102T101500, Level 4 | 20270102T101500-level-04.ovixrun",
        "Game of 20270102T101500, Level 3 | 20270102T101500-level-03.ovixrun",
        "Game of 20270102T090000, Level 5 | 20270102T090000-level-05.ovixrun",
    };
    EXPECT_EQ(shown(), expected);
    if (zone != nullptr) {
        setenv("TZ", playersZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    press("Escape");
    frame();
    EXPECT_EQ(currentScreen, ScreenId::Title);

    // The title's drawn button, then the screen's Return button.
    clickAt(objIntroScreen::recordsX + 20, objIntroScreen::recordsY + 10, 3);
    ASSERT_EQ(currentScreen, ScreenId::Records);
    clickAt(350 + 51, 520 + 20, 3);
    EXPECT_EQ(currentScreen, ScreenId::Title);
}

TEST_F(RecordsScreen, WithoutRecordsOnlyTheMissionOfTheDayIsListedAndThePadsBGoesBack)
{
    ui->switchScreen(ScreenId::Records);
    frame();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(objRecordsScreen::instance()->entries[0].file.empty());
    script("1 paddown B\n2 padup B\n");
    frames(3);
    EXPECT_EQ(currentScreen, ScreenId::Title);
}

TEST_F(RecordsScreen, TheFirstRowStartsTodaysMissionAtItsBriefing)
{
    ui->switchScreen(ScreenId::Records);
    frame();
    script("1 keydown Down\n2 keyup Down\n3 keydown Return\n4 keyup Return\n");
    frames(6);
    const objDailyMission::Date today = objDailyMission::today();
    EXPECT_EQ(currentScreen, ScreenId::Briefing);
    EXPECT_EQ(objDailyMission::running(), objDailyMission::dateText(today));
    EXPECT_EQ(level, objDailyMission::levelOf(today));
    // No game runs any more: the mission is over, the clock the normal one.
    gameState = objGame::notPlaying;
    objDailyMission::frameDone();
    EXPECT_EQ(objDailyMission::running(), "");
}
