// The mission of the day: one level a day, chosen from the date, played with the same luck by everyone.
// When its play begins, the clock (from which pod launches and package drops take their random numbers)
// and the random generator start from values made of the date alone, so the same play gives the same
// colonists, pods and packages on every build of this version, on the desktop and in the browser.
#pragma once

#include <cstdint>
#include <string>

class objDailyMission {
public:
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    // "YYYY-MM-DD" of a day that exists (years 2000 to 9999); false for anything else.
    static bool parseDate(const std::string& text, Date& date);
    static std::string dateText(const Date& date);
    // Today by the system's clock, in UTC: the same day for every player at the same moment.
    static Date today();

    // What the date makes: the level (1 to 10), the clock's start and the random generator's state.
    static int levelOf(const Date& date);
    static uint32_t clockOf(const Date& date);
    static int32_t randomOf(const Date& date);

    // Starts the mission of that date: a new game at the date's level, on its briefing.
    static void start(const Date& date);
    // The briefing's Start: play begins, with the date's clock and random numbers if a mission runs.
    static void playBegins();
    // At the end of each frame's work: the mission is over once no game runs (the clock is the normal one
    // again).
    static void frameDone();
    // The date of the mission being played, empty when none is.
    static const std::string& running();
};
