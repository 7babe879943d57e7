// Any bytes as the settings file: the values stay in their ranges, and what is then written reads back
// to the same values.
#include <cstddef>
#include <cstdint>

#include "FuzzLines.h"
#include "core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    SettingsFile settings;
    settings.parse(fuzzLines(data, size));
    FUZZ_CHECK(settings.fullscreen <= 1);
    for (const float volume : {settings.musicVolume, settings.sfxVolume, settings.voiceVolume}) {
        FUZZ_CHECK(volume >= 0.0f && volume <= 1.0f);
    }
    SettingsFile again;
    again.fullscreen = 1;
    again.musicVolume = 0.5f;
    again.parse(settings.lines());
    FUZZ_CHECK(again.fullscreen == settings.fullscreen);
    FUZZ_CHECK(again.musicVolume == settings.musicVolume);
    FUZZ_CHECK(again.sfxVolume == settings.sfxVolume);
    FUZZ_CHECK(again.voiceVolume == settings.voiceVolume);
    return 0;
}
