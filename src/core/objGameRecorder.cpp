// The recorder of every game: it listens to the input layer and the clock while a level is under way and
// writes the level's recording when the level ends (its panel shows) or is left before that.
#include "core/objGameRecorder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "core/objControls.h"
#include "core/objDailyMission.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "core/objRecords.h"
#include "flight/objGameElement.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "supply/objMothership.h"
#include "ui/objMainScreen.h"
#include "ui/objMessagePanel.h"
#include "ui/objScreens.h"
#include "ui/objUI.h"
#include "core/Assets.h"

namespace {

constexpr const char* levelPart = "-level-";

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The time the game began, in UTC: names sort as the games were played.
std::string timeName()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

objGameRecorder& objGameRecorder::instance()
{
    static objGameRecorder recorder;
    return recorder;
}

std::string objGameRecorder::folder()
{
    return getSavePath() + folderName;
}

void objGameRecorder::setEnabled(bool enable)
{
    if (!enable && recording) {
        write();
    }
    on = enable;
    beginning = false;
}

void objGameRecorder::watchBegins(bool fromBriefing, long startFrame)
{
    if (recording && !dry) {
        write();
    }
    dry = true;
    beginsFromBriefing = fromBriefing;
    beginning = false;
    start();
    level.startFrame = startFrame;
}

objLevelRecording::Outcome objGameRecorder::outcomeSoFar() const
{
    if (level.completedAfter >= 0) {
        return objLevelRecording::Outcome::Completed;
    }
    return failed ? objLevelRecording::Outcome::Lost : objLevelRecording::Outcome::Left;
}

void objGameRecorder::levelBegins(bool fromBriefing)
{
    if (!on) {
        return;
    }
    // A game begins: watching is over.
    dry = false;
    beginning = true;
    beginsFromBriefing = fromBriefing;
}

void objGameRecorder::frameDone()
{
    if (!on) {
        return;
    }
    if (recording) {
        const long now = frameNumber();
        const bool won = !objMainScreen::messagePanelHidden() && objMessagePanel::continueButton &&
                         objMessagePanel::continueButton->id == objMainScreen::levelWonId;
        const bool lostMessage = !objMainScreen::messagePanelHidden() && objMessagePanel::continueButton &&
                                 objMessagePanel::continueButton->id == objMainScreen::missionFailedId;
        const bool left = beginning || level.level != static_cast<int>(::level) || gameState != objGame::normal;
        if (!left) {
            level.frames = now - level.startFrame;
            // The counts of the level as it ends: at its completion, or as they stand.
            if (level.completedAfter < 0) {
                level.landedMen = manCount - startMen;
                level.landedWomen = womanCount - startWomen;
                level.landedChildren = childCount - startChildren;
                level.podsLost = (mothership ? mothership->crashedPod : 0) - startCrashed;
                level.totalColonists = manCount + womanCount + childCount;
            }
            if (won && level.completedAfter < 0) {
                level.completedAfter = level.frames;
                level.outcome = objLevelRecording::Outcome::Completed;
            }
            failed = failed || lostMessage;
            // The level ends with its panel: its file is complete now and can be watched at once. What the
            // player does on the panel belongs to no level.
            if (won || lostMessage) {
                write();
                if (!dry && written) {
                    endedPath = path;
                }
            }
        } else {
            failed = failed || currentScreen == ScreenId::Lost;
            write();
        }
    }
    if (beginning) {
        beginning = false;
        if (gameState == objGame::normal && currentScreen == ScreenId::Game) {
            start();
        }
    }
}

void objGameRecorder::start()
{
    // A new game: level 1's briefing, a loaded game, or a briefing with no game before it.
    if (!dry && (!beginsFromBriefing || ::level == 1 || gameName.empty())) {
        gameName = timeName();
        // Two games begun in the same second keep apart.
        const std::vector<std::string> files = listDirectory(folder());
        const auto taken = [&](const std::string& name) {
            return std::any_of(files.begin(), files.end(),
                               [&](const std::string& f) { return f.rfind(name + levelPart, 0) == 0; });
        };
        const std::string base = gameName;
        for (int n = 2; taken(gameName); ++n) {
            gameName = base + "-" + std::to_string(n);
        }
    }
    level = objLevelRecording();
    level.version.clear();
    level.game = gameName;
    level.level = ::level;
    level.fromBriefing = beginsFromBriefing;
    objDailyMission::Date day;
    if (objDailyMission::parseDate(objDailyMission::running(), day) && objDailyMission::levelOf(day) == ::level) {
        level.daily = objDailyMission::running();
    }
    level.startFrame = frameNumber();
    level.clock = clockRunsVirtual() ? virtualClockNow() : VirtualClock{nowMillis(), 0, 0};
    level.random = randomGeneratorState();
    level.nextElement = nextElementId;
    level.input = inputSnapshot();
    level.previousScreen = static_cast<int>(previousScreen);
    level.save = game->saveLines();
    level.replay.emplace_back(objLevelRecording::replayHeader);
    level.replay.push_back("clock " + std::to_string(level.clock.start + level.clock.elapsed));
    for (const auto& [name, value] : controls.recordedOptions()) {
        level.replay.push_back("option " + name + " " + value);
    }
    for (const auto& [name, value] : gameOptions.recordedOptions()) {
        level.replay.push_back("option " + name + " " + value);
    }
    startMen = manCount;
    startWomen = womanCount;
    startChildren = childCount;
    startCrashed = mothership ? mothership->crashedPod : 0;
    level.totalColonists = manCount + womanCount + childCount;
    failed = false;
    path = folder() + gameName + levelPart + twoDigits(::level) + objLevelRecording::fileEnding;
    recording = true;
    if (dry) {
        return;
    }
    lastPath = path;
    endedPath.clear();
    setInputListener(heardInput);
    setClockListener(heardClock);
}

void objGameRecorder::write()
{
    recording = false;
    written = false;
    // However the level ends (left, or the run over), the outcome is what was seen of it.
    level.outcome = outcomeSoFar();
    if (dry) {
        return;
    }
    setInputListener(nullptr);
    setClockListener(nullptr);
    if (!makeDirectories(folder())) {
        std::fprintf(stderr, "OVIX: cannot make the recordings folder %s\n", folder().c_str());
        return;
    }
    const TextFile file = openForWriting(path);
    bool good = static_cast<bool>(file);
    if (good) {
        for (const std::string& line : level.lines()) {
            writeTextLine(file, line);
        }
        good = closeFile(file);
    }
    if (!good) {
        std::fprintf(stderr, "OVIX: cannot write the recording %s\n", path.c_str());
        return;
    }
    written = true;
    objRecords records;
    records.load();
    const std::string name = path.substr(folder().size());
    if (records.consider(level, name) && !records.save()) {
        std::fprintf(stderr, "OVIX: cannot write the records to %s%s\n", getSavePath().c_str(), objRecords::fileName);
    }
    prune(records.files());
}

void objGameRecorder::finish()
{
    if (recording) {
        write();
    }
    beginning = false;
}

void objGameRecorder::heardInput(const InputEvent& event)
{
    objGameRecorder& self = instance();
    // A closed window ends the run, not the level: a watched level must not close the game.
    if (!self.recording || event.kind == InputEvent::Kind::Close) {
        return;
    }
    InputEvent shifted = event;
    shifted.frame = event.frame - self.level.startFrame;
    self.level.replay.push_back(formatInputEvent(shifted));
}

void objGameRecorder::heardClock(const ClockReading& reading)
{
    objGameRecorder& self = instance();
    if (self.recording) {
        self.level.readings.push_back(ClockReading{reading.frame - self.level.startFrame, reading.millis});
    }
}

bool objGameRecorder::gameOfFile(const std::string& file, std::string& game)
{
    const std::string ending = objLevelRecording::fileEnding;
    const std::size_t part = file.rfind(levelPart);
    if (part == std::string::npos || part == 0 || file.size() < ending.size() ||
        file.compare(file.size() - ending.size(), ending.size(), ending) != 0) {
        return false;
    }
    game = file.substr(0, part);
    return true;
}

void objGameRecorder::prune(const std::set<std::string>& kept)
{
    std::map<std::string, std::vector<std::string>> games;
    for (const std::string& file : listDirectory(folder())) {
        std::string game;
        if (gameOfFile(file, game)) {
            games[game].push_back(file);
        }
    }
    // The names sort as the games began: the first ones are the oldest.
    std::size_t toDrop = games.size() > keptGames ? games.size() - keptGames : 0;
    for (const auto& [game, files] : games) {
        if (toDrop == 0) {
            break;
        }
        --toDrop;
        for (const std::string& file : files) {
            if (kept.count(file) == 0) {
                removeFile(folder() + file);
            }
        }
    }
}
