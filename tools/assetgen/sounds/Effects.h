// The game's sound effects: mono, 44.1 kHz, peaking at about -1 dBFS, each starting at once (no leading
// silence). Loops (counter, retroRocket, thrusters, wind) end exactly where they start.
#pragma once

#include <vector>

namespace synth {

// One effect file and the pure function that synthesises its samples (same output on every run).
struct EffectRecipe {
    const char* file;
    std::vector<float> (*make)();
};

const std::vector<EffectRecipe>& effectRecipes();

}  // namespace synth
