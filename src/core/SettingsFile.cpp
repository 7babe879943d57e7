/*
 * Turns the display mode and the three volumes into labelled lines and reads them back. Position
 * alone decides which setting a line feeds, since the labels are cut off unread, so lines() and
 * parse() must keep the same order. Each value is stored only once its own number has been read.
 */
#include "core/SettingsFile.h"

#include <algorithm>

#include "core/FileNumbers.h"

namespace {

// The value of a "label:value" line; the label is never looked at.
std::string valueOf(const std::string& line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? std::string() : line.substr(colon + 1);
}

}  // namespace

std::vector<std::string> SettingsFile::lines() const
{
    return {"fullscreen:" + std::to_string(fullscreen), "musicVolume:" + formatFloat(musicVolume),
            "sfxVolume:" + formatFloat(sfxVolume), "voiceVolume:" + formatFloat(voiceVolume)};
}

void SettingsFile::parse(const std::vector<std::string>& lines)
{
    float* const volumes[] = {&musicVolume, &sfxVolume, &voiceVolume};
    if (!lines.empty()) {
        readMode(lines[0], fullscreen);
    }
    for (std::size_t i = 1; i < lines.size() && i <= 3; ++i) {
        readVolume(lines[i], *volumes[i - 1]);
    }
}

bool SettingsFile::readMode(const std::string& line, uint8_t& mode)
{
    long long value = 0;
    if (!readWholeNumber(valueOf(line), value)) {
        return false;
    }
    // Only the low byte counts: 2 and -1 both give 1, while 256 gives 0.
    mode = static_cast<uint8_t>(value & 0xFF) != 0 ? 1 : 0;
    return true;
}

bool SettingsFile::readVolume(const std::string& line, float& volume)
{
    double value = 0.0;
    if (!readFiniteNumber(valueOf(line), value)) {
        return false;
    }
    volume = static_cast<float>(std::clamp(value, 0.0, 1.0));
    return true;
}
