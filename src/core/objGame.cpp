#include "core/objGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "supply/objMothership.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objLostScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_Slider.h"

std::shared_ptr<objGame> game;

uint8_t level = 1;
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

// The value of a "label:value" line; the label is never looked at.
std::string valueOf(const std::string& line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? std::string() : line.substr(colon + 1);
}

// A stored volume kept within 0..1, or `fallback` when the line holds no number.
float readVolume(const std::string& line, float fallback)
{
    const std::string text = valueOf(line);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || !std::isfinite(value)) {
        return fallback;
    }
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

}  // namespace

objGame::objGame()
{
    seedRandom(nowMillis());
    startLevel(1);
}

void objGame::reset()
{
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
    // The music and the spare channel 12 keep playing.
    for (int channel = 1; channel <= 11; ++channel) {
        soundMan->stopAudio(channel);
    }
}

void objGame::startGame()
{
    reset();
    isPaused = 0;
    gameState = normal;
    switchToLevel(1);
}

void objGame::endGame()
{
    stopAllSound();
    isPaused = 1;
    gameState = notPlaying;
}

void objGame::startLevel(int n)
{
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
    soundMan->playAudio(0, gameState == notPlaying ? sndMenuMusic : sndMusic);
}

void objGame::muteSound()
{
    const float remembered = sfxVolume;
    setSfxVolume(0.0f);
    sfxVolume = remembered;
    soundMan->setVolume(0, 0.0f);
    soundMan->setVolume(10, 0.0f);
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
    soundMan->setVolume(0, v);
    musicVolume = v;
}

void objGame::setSfxVolume(float v)
{
    if (const auto settings = objSettingsScreen::instance()) {
        settings->sfxVol->set(v);
    }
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
    soundMan->setVolume(10, v);
    voiceVolume = v;
}

void objGame::switchToLevel(int n)
{
    menGoalMet = 0;
    womenGoalMet = 0;
    isPaused = 1;
    level = static_cast<uint8_t>(n);
    // The briefing loads the new level's picture when it is entered.
    cutSceneImage.reset();
    if (ui) {
        ui->switchScreen(2);
    }
}

void objGame::gameOver()
{
    endGame();
    if (ui) {
        ui->switchScreen(3);
    }
}

void objGame::gameWon()
{
    endGame();
    if (ui) {
        ui->switchScreen(7);
    }
}

void objGame::goodLanding(const std::shared_ptr<objPod>& pod)
{
    landingPad->parkPod(pod);
    if (manCount + womanCount >= nextfreePod) {
        grantFreePod();
    }
}

void objGame::grantFreePod()
{
    soundMan->playAudio(4, sndFreePod);
    podRemaining += 1;
    nextfreePod += 50;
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

void objGame::saveINIFile()
{
    const TextFile file = openForWriting(getSavePath() + settingsFileName);
    if (!file) {
        return;
    }
    writeTextLine(file, "fullscreen:" + std::to_string(isFullscreen));
    writeTextLine(file, "musicVolume:" + formatFloat(musicVolume));
    writeTextLine(file, "sfxVolume:" + formatFloat(sfxVolume));
    writeTextLine(file, "voiceVolume:" + formatFloat(voiceVolume));
    closeFile(file);
}

bool objGame::loadINIFile(bool applyVolumes)
{
    const TextFile file = openForReading(getSavePath() + settingsFileName);
    if (!file) {
        saveINIFile();
        return false;
    }
    // A damaged line keeps the value in force rather than taking garbage.
    const std::string modeText = valueOf(readTextLine(file));
    char* end = nullptr;
    const long mode = std::strtol(modeText.c_str(), &end, 10);
    if (!modeText.empty() && end != modeText.c_str()) {
        isFullscreen = static_cast<uint8_t>(mode & 0xFF) != 0 ? 1 : 0;
    }
    if (applyVolumes) {
        setMusicVolume(readVolume(readTextLine(file), musicVolume));
        setSfxVolume(readVolume(readTextLine(file), sfxVolume));
        setVoiceVolume(readVolume(readTextLine(file), voiceVolume));
    }
    closeFile(file);
    return false;
}
