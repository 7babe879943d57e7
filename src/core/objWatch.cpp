// Watching a level recording: its save game loaded as the load/save screen loads one, then the generator,
// the element numbers, the clock and the input as they stood, then the recorded input and clock readings.
#include "core/objWatch.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "core/objGameRecorder.h"
#include "flight/objGameElement.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"

namespace {

bool active = false;
bool endsTheRun = false;
bool left = false;
// The watch's frame numbers are the recording's moved on by this much.
long offset = 0;
long length = 0;
objLevelRecording watched;
// The player's save folder while a watch writes into a folder of its own.
std::string playersSavePath;
constexpr const char* watchFolder = "watching/";

// What the watched input saves (a slot, its names, options, keys) must not land on the player's files: the
// watch keeps its save folder apart, inside the recordings folder, and empties it when it ends.
void keepSavesApart()
{
    if (playersSavePath.empty()) {
        playersSavePath = savePath;
    }
    savePath = objGameRecorder::folder() + watchFolder;
    makeDirectories(savePath);
}

void giveSavesBack()
{
    if (playersSavePath.empty()) {
        return;
    }
    for (const std::string& file : listDirectory(savePath)) {
        removeFile(savePath + file);
    }
    savePath = playersSavePath;
    playersSavePath.clear();
}

}  // namespace

std::vector<std::string> objWatch::scriptHead(const objLevelRecording& recording)
{
    std::vector<std::string> head;
    for (const std::string& line : recording.replay) {
        const bool headLine = line.empty() || line[0] == '#' || line.rfind("OVIX", 0) == 0 ||
                              line.rfind("clock", 0) == 0 || line.rfind("option", 0) == 0;
        if (!headLine) {
            break;
        }
        head.push_back(line);
    }
    return head;
}

bool objWatch::begin(const objLevelRecording& recording, const std::string& name, bool endsRun, std::string& error)
{
    if (!checkReplayLines(recording.replay, name, error)) {
        return false;
    }
    std::string text;
    for (const std::string& line : recording.save) {
        text += line + "\n";
    }
    if (!game->loadGameText(text, name, true)) {
        error = "recording \"" + name + "\": its game cannot be loaded";
        return false;
    }
    keepSavesApart();
    // The frame under way has had its input: the recording's first frame is the next one built, this one.
    const long now = frameNumber();
    offset = now - 1;
    // As the briefing's Start or a slot's Load leaves the game: the level under way on the game screen.
    menGoalMet = 0;
    womenGoalMet = 0;
    soundMan->playAudio(soundChannel::music, sndMusic);
    ui->switchScreen(ScreenId::Game);
    mothership->nextPod();
    gameState = objGame::normal;
    isPaused = 0;
    previousScreen = recording.previousScreen;
    nextElementId = recording.nextElement;
    setRandomGeneratorState(recording.random);
    setVirtualClock(recording.clock, 1);
    // Measured as it plays, to tell whether it goes as recorded.
    objGameRecorder::instance().watchBegins(recording.fromBriefing, offset);
    std::vector<ClockReading> readings = recording.readings;
    for (ClockReading& reading : readings) {
        reading.frame += offset;
    }
    playClockReadings(std::move(readings));
    // The switch of screens let go of all input: the input of the level's first moment comes back, then
    // the events of its first frame.
    restoreInputSnapshot(recording.input);
    if (!replayFrom(recording.replay, name, offset, error)) {
        return false;
    }
    watched = recording;
    active = true;
    left = false;
    endsTheRun = endsRun;
    length = recording.frames;
    if (length <= 0) {
        frameDone();
    }
    return true;
}

void objWatch::frameDone()
{
    if (!active || frameNumber() < offset + length) {
        return;
    }
    active = false;
    playClockReadings({});
    stopReplay();
    giveSavesBack();
    if (endsTheRun) {
        requestQuit(QuitSettings::Discard);
    }
}

void objWatch::leave()
{
    if (!active) {
        return;
    }
    left = true;
    length = frameNumber() - offset;
    frameDone();
}

bool objWatch::leftEarly()
{
    return left;
}

bool objWatch::watching()
{
    return active;
}

long objWatch::framesWatched()
{
    return active ? frameNumber() - offset : length;
}

long objWatch::framesInAll()
{
    return length;
}

bool objWatch::reproduced(std::string& why)
{
    const objGameRecorder& recorder = objGameRecorder::instance();
    const objLevelRecording& seen = recorder.measured();
    const auto differs = [&](const char* what, long recorded, long now) {
        if (why.empty() && recorded != now) {
            why = std::string(what) + " " + std::to_string(recorded) + " recorded, " + std::to_string(now) + " now";
        }
    };
    why.clear();
    differs("frames to completion", watched.completedAfter, seen.completedAfter);
    differs("men landed", watched.landedMen, seen.landedMen);
    differs("women landed", watched.landedWomen, seen.landedWomen);
    differs("children landed", watched.landedChildren, seen.landedChildren);
    differs("pods lost", watched.podsLost, seen.podsLost);
    differs("colonists at the base", watched.totalColonists, seen.totalColonists);
    if (why.empty() && watched.outcome != recorder.outcomeSoFar()) {
        why = std::string("the level was ") + objLevelRecording::outcomeName(watched.outcome) + ", now " +
              objLevelRecording::outcomeName(recorder.outcomeSoFar());
    }
    return why.empty();
}
