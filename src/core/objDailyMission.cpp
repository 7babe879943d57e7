// The mission of the day: the date's level, clock and random numbers, made by hashing the date's text.
#include "core/objDailyMission.h"

#include <cstdio>
#include <ctime>

#include "core/objGame.h"
#include "platform/Clock.h"

namespace {

std::string runningDate;
objDailyMission::Date runningDay;
bool waitingForPlay = false;

// 32-bit FNV-1a of the date's text after a word that tells what the number is for.
uint32_t hashOf(const char* purpose, const objDailyMission::Date& date)
{
    const std::string text = std::string("OVIX daily ") + purpose + " " + objDailyMission::dateText(date);
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

bool objDailyMission::parseDate(const std::string& text, Date& date)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    const Date read{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (read.year < 2000 || read.month < 1 || read.month > 12 || read.day < 1) {
        return false;
    }
    const int days = monthDays[read.month - 1] + (read.month == 2 && leapYear(read.year) ? 1 : 0);
    if (read.day > days) {
        return false;
    }
    date = read;
    return true;
}

std::string objDailyMission::dateText(const Date& date)
{
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

objDailyMission::Date objDailyMission::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return Date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

int objDailyMission::levelOf(const Date& date)
{
    return 1 + static_cast<int>(hashOf("level", date) % 10u);
}

uint32_t objDailyMission::clockOf(const Date& date)
{
    return hashOf("clock", date);
}

int32_t objDailyMission::randomOf(const Date& date)
{
    // The generator takes 1 to 2147483646; seedRandom keeps it there.
    return static_cast<int32_t>(hashOf("random", date) & 0x7FFFFFFF);
}

void objDailyMission::start(const Date& date)
{
    releaseVirtualClock();
    game->startGame();
    const int dayLevel = levelOf(date);
    if (dayLevel != 1) {
        game->switchToLevel(dayLevel);
    }
    runningDay = date;
    runningDate = dateText(date);
    waitingForPlay = true;
}

void objDailyMission::playBegins()
{
    if (!waitingForPlay) {
        return;
    }
    waitingForPlay = false;
    holdVirtualClock(clockOf(runningDay));
    seedRandom(randomOf(runningDay));
}

void objDailyMission::frameDone()
{
    if (!runningDate.empty() && gameState != objGame::normal) {
        runningDate.clear();
        waitingForPlay = false;
        releaseVirtualClock();
    }
}

const std::string& objDailyMission::running()
{
    return runningDate;
}
