// `ovix --daily DATE` starts that day's mission at once: the date's level, and from the briefing's Start
// on the date's clock and random numbers, so the same play gives the same pods and packages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ReplayScript.h"
#include "RunGame.h"
#include "core/objDailyMission.h"
#include "core/objLevelRecording.h"

namespace {

// The briefing's Start in frame 21, the ticker's group launched in frame 61; packages fall meanwhile.
std::string dailyPlay()
{
    return ReplayScript().click(20, place::briefingStart).click(60, place::tickerLaunch).hold("Left", 100, 200);
}

std::string lineOf(const std::string& dump, const std::string& name)
{
    const std::size_t at = dump.find("\n" + name + " ");
    if (at == std::string::npos) {
        return "";
    }
    std::string line = dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

// The packages' lines of a dump (element kind 3).
std::string packages(const std::string& dump)
{
    std::string lines;
    std::size_t at = 0;
    while ((at = dump.find("\nelement 3 ", at)) != std::string::npos) {
        const std::size_t end = dump.find('\n', at + 1);
        lines += dump.substr(at + 1, end - at);
        at = end;
    }
    return lines;
}

objLevelRecording theRecording(const GameRun& run)
{
    objLevelRecording level;
    for (const auto& entry : std::filesystem::directory_iterator(run.directory + "recordings")) {
        std::string error;
        EXPECT_TRUE(level.load(entry.path().string(), error)) << error;
    }
    return level;
}

}  // namespace

TEST(DailyMission, OneDateGivesTheSameLuckAnotherDateOther)
{
    RunGame game;
    const auto play = [&](const char* date) {
        const GameRun run = game.run({"--video=null", "--daily", date, "--frames", "2400", "--dump-state", "d.txt"},
                                     dailyPlay());
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        return std::make_pair(run.file("d.txt"), theRecording(run));
    };
    const auto [first, firstLevel] = play("2027-01-03");
    std::filesystem::remove_all(game.directory() + "recordings");
    const auto [again, againLevel] = play("2027-01-03");
    std::filesystem::remove_all(game.directory() + "recordings");
    const auto [other, otherLevel] = play("2027-01-04");

    objDailyMission::Date day;
    ASSERT_TRUE(objDailyMission::parseDate("2027-01-03", day));
    EXPECT_EQ(lineOf(first, "level"), "level " + std::to_string(objDailyMission::levelOf(day)) + " 0");
    // Play began on the date's clock and random numbers, and its recording says whose day it is.
    EXPECT_EQ(firstLevel.daily, "2027-01-03");
    EXPECT_EQ(firstLevel.clock.start, objDailyMission::clockOf(day));
    EXPECT_EQ(firstLevel.clock.elapsed, 0u);
    EXPECT_EQ(firstLevel.random, objDailyMission::randomOf(day));

    EXPECT_EQ(again, first);
    ASSERT_FALSE(packages(first).empty()) << first;
    EXPECT_NE(lineOf(other, "random"), lineOf(first, "random"));
    EXPECT_NE(packages(other), packages(first));
    EXPECT_EQ(otherLevel.daily, "2027-01-04");
}

// "Fly this level" after a shared run is watched: `--level N` starts a new game at that level's briefing,
// with a new game's supplies.
TEST(StartAtLevel, ANewGameBeginsAtTheLevelsBriefing)
{
    RunGame game;
    const GameRun first = game.run({"--video=null", "--level", "1", "--frames", "60", "--dump-state", "one.txt"});
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    const GameRun third = game.run({"--video=null", "--level", "3", "--frames", "60", "--dump-state", "three.txt"});
    ASSERT_EQ(third.exitStatus, 0) << third.output;
    const std::string one = first.file("one.txt");
    const std::string three = third.file("three.txt");
    EXPECT_EQ(lineOf(one, "level"), "level 1 0");
    EXPECT_EQ(lineOf(three, "level"), "level 3 0");
    EXPECT_EQ(lineOf(one, "screen").substr(0, 9), "screen 2 ");
    EXPECT_EQ(lineOf(three, "screen").substr(0, 9), "screen 2 ");
    EXPECT_EQ(lineOf(three, "supplies"), lineOf(one, "supplies"));
    EXPECT_EQ(lineOf(three, "colonists"), lineOf(one, "colonists"));
}

TEST(DailyMission, ADateThatIsNoDayIsABadCommandLine)
{
    RunGame game;
    const GameRun run = game.run({"--daily", "2027-02-30"});
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("--daily needs a date as YYYY-MM-DD"), std::string::npos) << run.output;
}
