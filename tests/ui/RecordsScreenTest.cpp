// The Records screen: reached from the title by R and by its button, it lists the mission of the day, what
// records.txt holds and the newest games' recordings, and its first row starts today's mission; Escape,
// the pad's B and Return go back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/objDailyMission.h"
#include "core/objGame.h"
#include "platform/Input.h"
#include "ui/objIntroScreen.h"
#include "ui/objRecordsScreen.h"

namespace {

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

}  // namespace

TEST_F(RecordsScreen, ListsTheRecordsAndTheNewestRecordingsAndEscapeGoesBack)
{
    test.writeFile("records.txt", "OVIX records 1\n"
                                  "level 3 fastest 2472 20270102T101500-level-03.ovixrun\n"
                                  "level 3 fewestLost 0 20270102T101500-level-03.ovixrun\n"
                                  "daily 2027-01-02 colonists 14 20270102T090000-level-05.ovixrun\n"
                                  "game furthest 4 20270102T101500-level-04.ovixrun\n");
    // Two games' recordings, the older one first by name, and a file that is none of ours.
    for (const char* name : {"20270102T101500-level-03.ovixrun", "20270102T101500-level-04.ovixrun",
                             "20270103T080000-level-01.ovixrun", "notes.txt"}) {
        test.writeFile(std::string("recordings/") + name, "x");
    }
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
        "Game of 20270103T080000, Level 1 | 20270103T080000-level-01.ovixrun",
        "Game of 20270102T101500, Level 4 | 20270102T101500-level-04.ovixrun",
        "Game of 20270102T101500, Level 3 | 20270102T101500-level-03.ovixrun",
    };
    EXPECT_EQ(shown(), expected);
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
