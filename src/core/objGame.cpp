#include "core/objGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/SaveGame.h"
#include "core/SettingsFile.h"
#include "core/objLevelFigures.h"
#include "flight/objPod.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objLostScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objMessagePanel.h"
#include "ui/objPlayFeedback.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_Slider.h"
#include "ui/objUI_button.h"
#include "world/objWorld.h"

std::shared_ptr<objGame> game;

uint8_t level = 1;
// The starting counts and supplies are repeated in reset, so a change here has to be made there
// too.
int manCount = 2;
int womanCount = 1;
int childCount = 0;
float air = 100.0f;
float water = 300.0f;
float food = 400.0f;
float power = 400.0f;
int podRemaining = 3;
int gamePoints = 0;
int nextfreePod = 50;
int gameState = objGame::notPlaying;
uint8_t menGoalMet = 0;
uint8_t womenGoalMet = 0;

float musicVolume = 0.5f;
float sfxVolume = 0.5f;
float voiceVolume = 0.5f;

uint8_t isFullscreen = 0;
uint8_t isSuspended = 0;
uint8_t isPaused = 0;
uint8_t isMuted = 0;

namespace {

const char* const settingsFileName = "ovix.ini";

using LevelGoal = objGame::LevelGoal;
constexpr float fullSupply = 400.0f;
constexpr int firstLevel = 1;
constexpr int lastLevel = 10;
// The row is level - 1: level 3 reads {57, 56, true, true, false, true} and so needs 57 men, 56
// women and full water and food. Full air is asked on each level and therefore has no column.
constexpr LevelGoal levelGoals[lastLevel] = {
    {0, 0, false, false, false, false},      {27, 26, true, false, false, true},
    {57, 56, true, true, false, true},       {91, 90, true, true, true, true},
    {111, 110, true, true, false, true},     {130, 140, true, true, false, true},
    {160, 155, true, true, false, true},     {190, 190, true, true, false, true},
    {220, 230, true, true, false, true},     {250, 250, true, true, false, true},
};

// Colonists between two free pods.
constexpr int freePodStep = 50;

// Stops the engines' sounds and the controlled pod's engines, for a message that pauses the game.
void silenceEngines()
{
    soundMan->stopAudio(soundChannel::thrusters);
    soundMan->stopAudio(soundChannel::retroEngine);
    if (activePod) {
        activePod->allEnginesOff();
    }
}

// Puts `text` into the main screen's message panel with Continue meaning `buttonId`, and shows it.
void showMessage(const std::string& text, int buttonId)
{
    // One panel serves both a completed level and a failed mission; the id set here is what tells
    // the two apart when Continue is pressed.
    if (objMessagePanel::continueButton) {
        objMessagePanel::continueButton->id = buttonId;
    }
    if (const auto mainScreen = objMainScreen::instance(); mainScreen && mainScreen->messagePanel) {
        mainScreen->messagePanel->msgText = text;
        mainScreen->messagePanel->visibility = 1;
    }
}

// The game's own saved values, for saving and loading (the record const) alike; the level keeps its low
// 8 bits.
template <typename Record>
void transferMain(Record& saved)
{
    // The constness of `saved` gives the direction: saveGame passes a mutable record that takes
    // the globals, loadGame passes a const one that the globals are set from. A value added to
    // this list is thus both saved and loaded.
    transfer(level, saved.level);
    transfer(musicVolume, saved.musicVolume);
    transfer(sfxVolume, saved.sfxVolume);
    transfer(voiceVolume, saved.voiceVolume);
    transfer(manCount, saved.manCount);
    transfer(womanCount, saved.womanCount);
    transfer(childCount, saved.childCount);
    transfer(air, saved.air);
    transfer(food, saved.food);
    transfer(water, saved.water);
    transfer(power, saved.power);
    transfer(gameState, saved.state);
    transfer(gamePoints, saved.gamePoints);
    transfer(podRemaining, saved.podRemaining);
    transfer(nextfreePod, saved.nextfreePod);
}

// A text with its "%d" replaced by the number.
std::string withNumber(const std::string& text, int number)
{
    // Only the first "%d" is replaced, and a translation without one comes back unchanged. With 3,
    // "Level %d Completed!" becomes "Level 3 Completed!"; at + 2 skips the two characters of the
    // placeholder.
    const std::size_t at = text.find("%d");
    return at == std::string::npos ? text : text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

}  // namespace

objGame::objGame()
{
    seedRandom(nowMillis());
    startLevel(1);
}

void objGame::reset()
{
    if (mothership) {
        mothership->reset();
    }
    if (landingPad) {
        landingPad->reset();
    }
    if (world) {
        world->reset();
    }
    if (station) {
        station->reset();
    }
    if (ui) {
        ui->reset();
    }
    podRemaining = 3;
    air = 100.0f;
    water = 300.0f;
    food = 400.0f;
    power = 400.0f;
    manCount = 2;
    womanCount = 1;
    childCount = 0;
    level = 1;
    lostImage.reset();
    // The figures on the panels count from a new or loaded game.
    levelFigures.startGame();
    objPlayFeedback::clear();
    if (objMessagePanel::continueButton) {
        objMessagePanel::continueButton->id = objMainScreen::levelWonId;
    }
    // Every channel but the music and the shower's swoosh falls silent.
    for (int channel = soundChannel::thrusters; channel <= soundChannel::counter; ++channel) {
        soundMan->stopAudio(channel);
    }
}

void objGame::startGame()
{
    // Must come before switchToLevel, which carries supplies and colonists over from whatever was
    // played last.
    reset();
    if (world) {
        world->relocatePlanets();
    }
    // switchToLevel pauses again, so play stays halted while the briefing is up.
    isPaused = 0;
    gameState = normal;
    switchToLevel(1);
}

void objGame::endGame()
{
    // Unlike reset, this also stops channel 0, so the music ends with the game.
    stopAllSound();
    isPaused = 1;
    gameState = notPlaying;
}

void objGame::startLevel(int n)
{
    // Sets the number and nothing else; switchToLevel is the one that pauses, resets the objects
    // and shows the briefing.
    level = static_cast<uint8_t>(n);
}

void objGame::suspendGame()
{
    isSuspended = 1;
    isPaused = 1;
    stopAllSound();
}

void objGame::restoreGame()
{
    isSuspended = 0;
    isPaused = 0;
    soundMan->playAudio(soundChannel::music, gameState == notPlaying ? sndMenuMusic : sndMusic);
}

void objGame::muteSound()
{
    const float remembered = sfxVolume;
    setSfxVolume(0.0f);
    sfxVolume = remembered;
    soundMan->setVolume(soundChannel::music, 0.0f);
    soundMan->setVolume(soundChannel::voice, 0.0f);
    isMuted = 1;
}

void objGame::unMuteSound()
{
    setSfxVolume(sfxVolume);
    setMusicVolume(musicVolume);
    setVoiceVolume(voiceVolume);
    isMuted = 0;
}

void objGame::stopAllSound()
{
    for (std::size_t i = 0; i < objSoundMan::channels.size(); ++i) {
        soundMan->stopAudio(static_cast<int>(i));
    }
}

void objGame::setMusicVolume(float v)
{
    if (const auto settings = objSettingsScreen::instance()) {
        settings->musicVol->set(v);
    }
    soundMan->setVolume(soundChannel::music, v);
    musicVolume = v;
}

void objGame::setSfxVolume(float v)
{
    if (const auto settings = objSettingsScreen::instance()) {
        settings->sfxVol->set(v);
    }
    // Channels 0 and 10 are left out because music and voice have volumes of their own.
    for (int channel : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
        soundMan->setVolume(channel, v);
    }
    sfxVolume = v;
}

void objGame::setVoiceVolume(float v)
{
    if (const auto settings = objSettingsScreen::instance()) {
        settings->voiceVol->set(v);
    }
    soundMan->setVolume(soundChannel::voice, v);
    voiceVolume = v;
}

void objGame::switchToLevel(int n)
{
    menGoalMet = 0;
    womenGoalMet = 0;
    isPaused = 1;
    level = static_cast<uint8_t>(n);
    levelFigures.startLevel();
    objPlayFeedback::clear();
    objMothership::launchTimer = 0;
    objMothership::podCount = 0;
    objMothership::groupIsActive = 0;
    if (const auto mainScreen = objMainScreen::instance(); mainScreen && mainScreen->countTicker) {
        mainScreen->countTicker->enable();
    }
    // The briefing loads the new level's picture when it is entered.
    cutSceneImage.reset();
    // The pods lost so far are counted over the whole game.
    if (mothership) {
        const int crashed = mothership->crashedPod;
        mothership->reset();
        mothership->crashedPod = crashed;
    }
    if (landingPad) {
        landingPad->reset();
    }
    if (world) {
        world->relocatePlanets();
        world->reset();
    }
    if (ui) {
        ui->switchScreen(ScreenId::Briefing);
    }
}

void objGame::gameOver()
{
    endGame();
    if (ui) {
        ui->switchScreen(ScreenId::Lost);
    }
}

void objGame::gameWon()
{
    endGame();
    if (ui) {
        ui->switchScreen(ScreenId::Win);
    }
}

void objGame::goodLanding(const std::shared_ptr<objPod>& pod)
{
    landingPad->parkPod(pod);
    // Children do not count here. One landing earns at most one pod: with 120 adults and
    // nextfreePod at 50, a pod is granted and the mark moves to 100, so the next one waits for
    // another good landing.
    if (manCount + womanCount >= nextfreePod) {
        grantFreePod();
    }
}

void objGame::grantFreePod()
{
    soundMan->playAudio(soundChannel::rewards, sndFreePod);
    podRemaining += 1;
    nextfreePod += freePodStep;
}

void objGame::resourceUsage()
{
    // The clamp makes an empty supply exactly 0, which missionFailure tests for with ==. From
    // 0.005, one frame of 0.007 gives 0 rather than -0.002. Power is not consumed here.
    air = std::max(air - airPerFrame, 0.0f);
    water = std::max(water - waterPerFrame, 0.0f);
    food = std::max(food - foodPerFrame, 0.0f);
    const auto mainScreen = objMainScreen::instance();
    // The supplies have already been drained by now, so without a main screen only the bars go
    // without an update.
    if (!mainScreen || !mainScreen->stationStat) {
        return;
    }
    objStationStatus& status = *mainScreen->stationStat;
    status.air->set(air);
    status.food->set(food);
    status.water->set(water);
    // While the shield bar counts up after a parking, the power follows the bar until it arrives.
    if (status.power->isAnimating == 0) {
        status.power->set(power);
    } else {
        // levelRequirementsMet therefore sees the power climb with the bar instead of jumping to
        // its final value.
        power = status.power->value;
    }
}

void objGame::update()
{
    // Consumption goes first, so a supply that runs out in this frame is seen by the test in the
    // same frame.
    resourceUsage();
    checkLevelEnd();
}

void objGame::gameOverMsg()
{
    // gameState is not changed here; that happens in gameOver, through endGame.
    isPaused = 1;
    silenceEngines();
    showMessage(_("You're mission failed"), objMainScreen::missionFailedId);
}

void objGame::winMsg(const std::string& text)
{
    isPaused = 1;
    silenceEngines();
    showMessage(text, objMainScreen::levelWonId);
    soundMan->playAudio(soundChannel::music, sndSectionWin);
}

const objGame::LevelGoal* objGame::goalOf(int level)
{
    if (level < firstLevel || level > lastLevel) {
        return nullptr;
    }
    return &levelGoals[level - 1];
}

bool objGame::levelRequirementsMet()
{
    // Guards the table index below: level 0 or 11 would read outside its ten rows.
    if (level < firstLevel || level > lastLevel) {
        return false;
    }
    const LevelGoal& goal = levelGoals[level - 1];
    // Once reached, a number stays reached until the next level, even if colonists are taken away.
    if (manCount >= goal.men) {
        menGoalMet = 1;
    }
    if (womanCount >= goal.women) {
        womenGoalMet = 1;
    }
    // The early returns come after the flags are set, so a number reached while supplies are short
    // is still remembered: on level 2, 27 men with air at 300 set menGoalMet although the level is
    // not yet won.
    if (air < fullSupply) {
        return false;
    }
    if ((goal.water && water < fullSupply) || (goal.food && food < fullSupply) ||
        (goal.power && power < fullSupply)) {
        return false;
    }
    // Level 1 asks for no colonists and no other supply, so full air alone completes it.
    return !goal.colonists || (menGoalMet != 0 && womenGoalMet != 0);
}

int objGame::missionFailure() const
{
    // The order only decides which cause is named: with air and water both at 0 the result is
    // airOut. checkLevelEnd treats all causes alike.
    if (air == 0.0f) {
        return airOut;
    }
    if (water == 0.0f) {
        return waterOut;
    }
    if (food == 0.0f) {
        return foodOut;
    }
    if (station && station->health == 0) {
        return stationDestroyed;
    }
    // Two pods lost in one frame may take the count past zero: that is just as lost.
    if (podRemaining <= 0) {
        return podsLost;
    }
    return noFailure;
}

void objGame::checkLevelEnd()
{
    // A level completed in the very frame a supply runs out still counts as completed.
    if (levelRequirementsMet()) {
        winMsg(withNumber(_("     Level %d Completed!"), level));
        // Without this return a failure in the same frame would replace the win message in the
        // panel.
        return;
    }
    if (missionFailure() != noFailure) {
        gameOverMsg();
    }
}

void objGame::checkLevelState()
{
    objMothership::groupIsActive = 0;
    objMothership::podCount = 0;
    gameState = normal;
    if (const auto mainScreen = objMainScreen::instance()) {
        mainScreen->countTicker->enable();
    }
}

bool objGame::saveGame(const std::string& fileName)
{
    const std::vector<std::string> lines = saveLines();
    const TextFile file = openForWriting(fileName);
    if (!file) {
        std::fprintf(stderr, "ovix: cannot write the save game \"%s\"\n", fileName.c_str());
        return false;
    }
    for (const std::string& line : lines) {
        writeTextLine(file, line);
    }
    if (!closeFile(file)) {
        std::fprintf(stderr, "ovix: cannot write the save game \"%s\"\n", fileName.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> objGame::saveLines() const
{
    SaveGame save;
    save.main.version = appVersion;
    transferMain(save.main);
    if (mothership) {
        mothership->saveData(save.mothership);
    }
    if (landingPad) {
        landingPad->saveData(save.pad);
    }
    if (station) {
        station->saveData(save.station);
    }
    if (ui) {
        ui->saveData(save);
    }
    if (world) {
        world->saveData(save.world);
    }
    return save.lines();
}

bool objGame::loadGame(const std::string& fileName)
{
    reset();
    std::string text;
    bool whole = false;
    if (!readFileStart(fileName, SaveGame::maxFileBytes, text, whole)) {
        return false;
    }
    if (!whole) {
        std::fprintf(stderr, "ovix: the save game \"%s\" cannot be loaded: the file is larger than a save game can be\n",
                     fileName.c_str());
        return false;
    }
    return loadGameText(text, fileName, false);
}

bool objGame::loadGameText(const std::string& text, const std::string& name, bool resetFirst)
{
    if (resetFirst) {
        reset();
    }
    SaveGame save;
    std::string why;
    if (!save.parse(text, appVersion, why)) {
        std::fprintf(stderr, "ovix: the save game \"%s\" cannot be loaded: %s\n", name.c_str(), why.c_str());
        return false;
    }

    transferMain(std::as_const(save.main));
    if (mothership) {
        mothership->loadData(save.mothership);
    }
    if (landingPad) {
        landingPad->loadData(save.pad);
    }
    if (station) {
        station->loadData(save.station);
    }
    if (ui) {
        ui->loadData(save);
    }
    if (world) {
        world->loadData(save.world);
    }
    // Elements built from now on must not take a number a loaded pod or package already has.
    for (const SaveGame::Pod& pod : save.mothership.pods) {
        nextElementId = std::max(nextElementId, pod.objID);
    }
    for (const SaveGame::Package& package : save.mothership.packages) {
        nextElementId = std::max(nextElementId, package.objID);
    }
    return true;
}

void objGame::saveINIFile()
{
    const TextFile file = openForWriting(getSavePath() + settingsFileName);
    if (!file) {
        return;
    }
    SettingsFile settings;
    settings.fullscreen = isFullscreen;
    // Muting leaves the three volume globals at their chosen values, so settings written while
    // muted keep them.
    settings.musicVolume = musicVolume;
    settings.sfxVolume = sfxVolume;
    settings.voiceVolume = voiceVolume;
    for (const std::string& line : settings.lines()) {
        writeTextLine(file, line);
    }
    closeFile(file);
}

bool objGame::loadINIFile(bool applyVolumes)
{
    const TextFile file = openForReading(getSavePath() + settingsFileName);
    if (!file) {
        saveINIFile();
        return false;
    }
    std::vector<std::string> lines;
    while (lines.size() < 4 && !atEnd(file)) {
        lines.push_back(readTextLine(file));
    }
    closeFile(file);
    // A damaged line keeps the value in force rather than taking garbage.
    SettingsFile settings;
    settings.fullscreen = isFullscreen;
    settings.musicVolume = musicVolume;
    settings.sfxVolume = sfxVolume;
    settings.voiceVolume = voiceVolume;
    settings.parse(lines);
    isFullscreen = settings.fullscreen;
    if (applyVolumes) {
        setMusicVolume(settings.musicVolume);
        setSfxVolume(settings.sfxVolume);
        setVoiceVolume(settings.voiceVolume);
    }
    return true;
}
