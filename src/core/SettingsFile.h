// The settings file "ovix.ini": the display mode and the three volumes, one labelled line each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SettingsFile {
public:
    uint8_t fullscreen = 0;
    float musicVolume = 0.5f;
    float sfxVolume = 0.5f;
    float voiceVolume = 0.5f;

    // "fullscreen:0", "musicVolume:0.500000000", "sfxVolume:...", "voiceVolume:...".
    std::vector<std::string> lines() const;
    // Reads the file's lines in order. A line that is missing or holds no usable value keeps the value
    // already held, so a damaged file never stops the game; volumes are kept within 0..1.
    void parse(const std::vector<std::string>& lines);

private:
    // The display mode of line 1 alone; false when the line holds no whole number (and nothing else).
    static bool readMode(const std::string& line, uint8_t& mode);
    // A volume line; false when it holds no finite number (and nothing else). The volume is kept within
    // 0..1.
    static bool readVolume(const std::string& line, float& volume);
};
