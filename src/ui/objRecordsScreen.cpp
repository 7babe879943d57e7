#include "ui/objRecordsScreen.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/objDailyMission.h"
#include "core/objGameRecorder.h"
#include "core/objRecordChecks.h"
#include "core/objRecords.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"
#include "ui/objWatchWindow.h"

namespace {

constexpr int tableLeft = 60;
constexpr int tableWidth = 680;
constexpr float framesPerSecond = 60.0f;

std::string scopeText(const std::string& scope)
{
    if (scope.rfind("level ", 0) == 0) {
        return _("Level") + std::string(" ") + scope.substr(6);
    }
    if (scope.rfind("daily ", 0) == 0) {
        return _("Mission of the day") + std::string(" ") + scope.substr(6);
    }
    return _("Whole game");
}

std::string recordText(const objRecords::Record& record)
{
    std::string what;
    std::string value = std::to_string(record.value);
    switch (record.kind) {
    case objRecords::Kind::Fastest:
        what = _("fastest");
        value = formatDecimals(static_cast<float>(record.value) / framesPerSecond, 1) + " s";
        break;
    case objRecords::Kind::Colonists:
    case objRecords::Kind::GameColonists:
        what = _("most colonists");
        break;
    case objRecords::Kind::FewestLost:
        what = _("fewest pods lost");
        break;
    case objRecords::Kind::Furthest:
        what = _("furthest level");
        break;
    }
    return scopeText(record.scope) + ", " + what + ": " + value;
}

// A game's name is the time it began in UTC, "20270103-200541": shown as the player's own clock read
// then, "2027-01-03 21:05" (a second game begun in the same second has "-2" after it). A name of another
// form is shown as it is.
std::string gameTimeText(const std::string& gameName)
{
    std::tm parts{};
    int used = 0;
    if (gameName.size() < 15 || (gameName.size() > 15 && gameName[15] != '-') ||
        std::sscanf(gameName.c_str(), "%4d%2d%2d-%2d%2d%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &used) != 6 ||
        used != 15) {
        return gameName;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const std::time_t began = timegm(&parts);
    std::tm local{};
    char text[32] = {};
    if (began == static_cast<std::time_t>(-1) || localtime_r(&began, &local) == nullptr ||
        std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local) == 0) {
        return gameName;
    }
    return text;
}

// "GAME-level-NN.ovixrun": the game's start and the level.
std::string recentText(const std::string& file, const std::string& gameName)
{
    std::string level = file.substr(gameName.size());
    const std::size_t digits = level.find_first_of("0123456789");
    const std::size_t end = level.find('.', digits);
    level = digits == std::string::npos ? "" : level.substr(digits, end - digits);
    while (level.size() > 1 && level[0] == '0') {
        level.erase(0, 1);
    }
    return _("Game of") + std::string(" ") + gameTimeText(gameName) + ", " + _("Level") + " " + level;
}

int rowTop(int row)
{
    return objRecordsScreen::firstRowY + row * objRecordsScreen::rowHeight;
}

}  // namespace

std::shared_ptr<objRecordsScreen> objRecordsScreen::newScreen()
{
    auto screen = std::make_shared<objRecordsScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 350, 520, 0, 0, imgButton, backId, N_("    Return")));
    for (int row = 0; row < rowCount; ++row) {
        screen->elementList.append(
            objUI_button::newRowTarget(self, tableLeft, rowTop(row), tableWidth, rowHeight - 4, rowId + row));
    }
    return screen;
}

std::shared_ptr<objRecordsScreen> objRecordsScreen::instance()
{
    return std::dynamic_pointer_cast<objRecordsScreen>(screens[ScreenId::Records]);
}

void objRecordsScreen::refresh()
{
    std::vector<Entry>& entries = listed;
    entries.clear();
    const objDailyMission::Date today = objDailyMission::today();
    entries.push_back({_("Mission of the day") + std::string(" ") + objDailyMission::dateText(today) + ": " +
                           _("Level") + " " + std::to_string(objDailyMission::levelOf(today)),
                       ""});
    objRecords records;
    records.load();
    // A record its recording did not make (records.txt edited, the file gone or another) is never shown;
    // the others are shown once their recordings are watched again and hold.
    std::set<std::string> backing;
    for (const objRecords::Record& record : records.backedRecords()) {
        entries.push_back({recordText(record), record.file, true});
        backing.insert(record.file);
    }
    objRecordChecks::instance().ask(backing);
    checksSaid = false;
    std::vector<std::string> recent;
    for (const std::string& file : listDirectory(objGameRecorder::folder())) {
        std::string gameName;
        if (objGameRecorder::gameOfFile(file, gameName)) {
            recent.push_back(file);
        }
    }
    // The names begin with the time the game began: the newest sort last.
    std::sort(recent.begin(), recent.end(), std::greater<>());
    for (std::size_t i = 0; i < recent.size() && i < recentShown; ++i) {
        std::string gameName;
        objGameRecorder::gameOfFile(recent[i], gameName);
        entries.push_back({recentText(recent[i], gameName), recent[i]});
    }
    showChecked();
}

void objRecordsScreen::showChecked()
{
    objRecordChecks& checks = objRecordChecks::instance();
    entries.clear();
    for (const Entry& entry : listed) {
        const objRecordChecks::Result result =
            entry.record ? checks.result(entry.file) : objRecordChecks::Result::Holds;
        if (result != objRecordChecks::Result::Fails) {
            entries.push_back(entry);
            entries.back().checking = result == objRecordChecks::Result::Checking;
        }
    }
    scroll = std::clamp(scroll, 0, std::max(0, static_cast<int>(entries.size()) - rowCount));
    elementList.forEach([&](const std::shared_ptr<objUIbase>& element) {
        if (element->id >= rowId && element->id < rowId + rowCount) {
            element->visibility = scroll + (element->id - rowId) < static_cast<int>(entries.size()) ? 1 : 0;
        }
    });
}

void objRecordsScreen::update()
{
    objWatchWindow::takeBadEnd(notice);
    objRecordChecks& checks = objRecordChecks::instance();
    if (!checksSaid) {
        checks.update();
        showChecked();
        if (!checks.busy()) {
            checksSaid = true;
            const auto isRecord = [](const Entry& entry) { return entry.record; };
            const auto records = std::count_if(listed.begin(), listed.end(), isRecord);
            const auto shown = std::count_if(entries.begin(), entries.end(), isRecord);
            if (records > 0) {
                std::fprintf(stderr, "OVIX: the Records screen shows %ld of %ld records; %d recordings checked in %.2f s\n",
                             static_cast<long>(shown), static_cast<long>(records), checks.checkedSinceAsked(),
                             checks.secondsSinceAsked());
                std::fflush(stderr);
            }
        }
    }
    if (isActive != 0) {
        updateElements(elementList);
    }
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(ScreenId::Title);
    }
}

void objRecordsScreen::render()
{
    setDrawAlpha(0.5f);
    drawSprite(settingsBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setDrawColor(215, 215, 215);
    setFont(fontTitle);
    drawString(_("Records"), 227.0f, 39.0f);
    for (int row = 0; row < rowCount; ++row) {
        const int entry = scroll + row;
        if (entry >= static_cast<int>(entries.size())) {
            break;
        }
        const auto top = static_cast<float>(rowTop(row));
        if (row == hoverRow) {
            setDrawColor(60, 90, 140);
            setDrawAlpha(0.4f);
            fillRect(static_cast<float>(tableLeft), top, static_cast<float>(tableWidth),
                     static_cast<float>(rowHeight - 4));
            setDrawAlpha(1.0f);
        }
        const Entry& shown = entries[static_cast<std::size_t>(entry)];
        const bool daily = shown.file.empty();
        setFont(daily ? fontLabel : fontMain);
        if (daily) {
            setDrawColor(255, 255, 0);
        } else if (shown.checking) {
            setDrawColor(130, 130, 130);
        } else {
            setDrawColor(255, 255, 255);
        }
        drawString(shown.text, static_cast<float>(tableLeft + 10), top + 5.0f);
        if (shown.checking) {
            setFont(fontSmall);
            const std::string checking = _("checking...");
            drawString(checking, static_cast<float>(tableLeft + tableWidth - 10 - stringWidth(checking)), top + 8.0f);
        }
    }
    setFont(fontSmall);
    setDrawColor(200, 200, 200);
    if (entries.size() == 1) {
        drawString(_("No records yet: every game you play is recorded here."), static_cast<float>(tableLeft + 10),
                   static_cast<float>(rowTop(1)) + 5.0f);
    }
    setDrawColor(255, 90, 70);
    drawString(notice, static_cast<float>(tableLeft + 10), 492.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objRecordsScreen::pick(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        return;
    }
    const Entry& picked = entries[static_cast<std::size_t>(entry)];
    notice.clear();
    if (picked.file.empty()) {
        objDailyMission::start(objDailyMission::today());
        return;
    }
    objWatchWindow::start(objGameRecorder::folder() + picked.file, notice);
}

void objRecordsScreen::event(int id)
{
    if (id == backId) {
        ui->switchScreen(ScreenId::Title);
    } else if (id >= rowId && id < rowId + rowCount) {
        pick(scroll + id - rowId);
    }
}

// Up on the first row and Down on the last scroll the list while there is more of it.
bool objRecordsScreen::focusKey(int id, int key)
{
    if (key == Key::Up && id == rowId && scroll > 0) {
        --scroll;
        return true;
    }
    if (key == Key::Down && id == rowId + rowCount - 1 && scroll + rowCount < static_cast<int>(entries.size())) {
        ++scroll;
        return true;
    }
    return false;
}

void objRecordsScreen::event2(int id, uint8_t flag)
{
    followHoveredRow(id, flag, rowId, rowCount, hoverRow);
}

void objRecordsScreen::switchIn()
{
    settingsBackground = loadLaterSprite("space2.jpg");
    hoverRow = -1;
    scroll = 0;
    notice.clear();
    refresh();
}

void objRecordsScreen::switchOut()
{
    // A check cut short is made again at the next showing; those that ended are kept.
    objRecordChecks::instance().stop();
    settingsBackground.reset();
}

void objRecordsScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objRecordsScreen::loadData(const SaveGame& save)
{
    (void)save;
}
