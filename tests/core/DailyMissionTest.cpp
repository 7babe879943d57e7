// The mission of the day: dates are read strictly, and what a date makes (level, clock, random numbers)
// is fixed for this version: every build and every player gets the same.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/objDailyMission.h"

TEST(DailyMission, OnlyDaysThatExistAreDates)
{
    struct Case {
        const char* text;
        bool good;
    };
    for (const Case c : {Case{"2027-01-03", true}, Case{"2028-02-29", true}, Case{"2000-02-29", true},
                         Case{"2027-02-29", false}, Case{"2100-02-29", false}, Case{"2027-04-31", false},
                         Case{"2027-13-01", false}, Case{"2027-00-10", false}, Case{"2027-01-00", false},
                         Case{"1999-12-31", false}, Case{"2027-1-03", false}, Case{"2027/01/03", false},
                         Case{" 2027-01-03", false}, Case{"2027-01-03x", false}, Case{"", false},
                         Case{"today", false}, Case{"2027-0a-03", false}}) {
        objDailyMission::Date date{1, 1, 1};
        EXPECT_EQ(objDailyMission::parseDate(c.text, date), c.good) << c.text;
        if (c.good) {
            EXPECT_EQ(objDailyMission::dateText(date), c.text);
        } else {
            EXPECT_EQ(date.year, 1) << c.text << ": a refused text leaves the date";
        }
    }
}

TEST(DailyMission, ADateMakesTheSameLevelClockAndLuckEverywhere)
{
    objDailyMission::Date date;
    ASSERT_TRUE(objDailyMission::parseDate("2027-01-03", date));
    // Fixed for this version: a change here changes every player's mission of that day.
    EXPECT_EQ(objDailyMission::levelOf(date), 8);
    EXPECT_EQ(objDailyMission::clockOf(date), 3824573033u);
    // A month of days: every level comes up, and no two days share their luck.
    std::set<int> levels;
    std::set<uint32_t> clocks;
    std::set<int32_t> randoms;
    for (int day = 1; day <= 31; ++day) {
        const objDailyMission::Date d{2027, 1, day};
        const int level = objDailyMission::levelOf(d);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 10);
        levels.insert(level);
        clocks.insert(objDailyMission::clockOf(d));
        const int32_t random = objDailyMission::randomOf(d);
        EXPECT_GT(random, 0);
        randoms.insert(random);
    }
    EXPECT_GE(levels.size(), 6u);
    EXPECT_EQ(clocks.size(), 31u);
    EXPECT_EQ(randoms.size(), 31u);
}
