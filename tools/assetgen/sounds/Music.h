// The game's music: 44.1 kHz stereo tracks written as a score for the sequencer, plus the splash jingle.
#pragma once

#include <vector>

namespace synth {

struct MusicRecipe {
    const char* file;
    // Interleaved stereo; loops end exactly where they start.
    std::vector<float> (*make)();
};

// menuMusic, music, sectionWin, finalWin (loops) and loserMusic (played once).
const std::vector<MusicRecipe>& musicRecipes();

// The splash jingle: a synth chime with `voice` (mono 44.1 kHz, may be empty) saying the game's name over it.
// Mono, mastered loud because the game always plays it at a quarter of full volume.
std::vector<float> makeLogoSignon(const std::vector<float>& voice);

}  // namespace synth
