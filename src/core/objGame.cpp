#include "core/objGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "platform/Clock.h"
#include "platform/Files.h"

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
    soundMan->setVolume(0, v);
    musicVolume = v;
}

void objGame::setSfxVolume(float v)
{
    for (int channel : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
        soundMan->setVolume(channel, v);
    }
    sfxVolume = v;
}

void objGame::setVoiceVolume(float v)
{
    soundMan->setVolume(10, v);
    voiceVolume = v;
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
