// The sound channels the sound manager reserves at start-up, and what each is for: the game's thirteen, 0
// to 12, and one more for the low-supply alarm. A channel stands for one kind of sound, so a new sound on it
// replaces the last one of its kind. Channel 0 plays at the music volume, channel 10 at the voice volume,
// every other one at the effects volume.
#pragma once

namespace soundChannel {

// The menu, game, level-won and result tunes; the only channel that is faded.
inline constexpr int music = 0;
// The pod's attitude thrusters (looped).
inline constexpr int thrusters = 1;
// The pod's retro engine (looped).
inline constexpr int retroEngine = 2;
inline constexpr int shield = 3;
// A free pod, a package caught or landing.
inline constexpr int rewards = 4;
// The landing pad's elevator and a pod's touchdown; also the settings screen's effects-volume sample.
inline constexpr int landing = 5;
// Explosions, panned to where they happen.
inline constexpr int explosions = 6;
// Reserved; no sound is played on it.
inline constexpr int spare = 7;
// The storm's wind (looped, its volume follows the storm).
inline constexpr int wind = 8;
// The mothership's launch beep; the buzz of a refused action on the load/save screen.
inline constexpr int beeps = 9;
// Radio speech and spoken screen texts.
inline constexpr int voice = 10;
// The bar graphs' counter (looped).
inline constexpr int counter = 11;
// A shower rock's launch.
inline constexpr int swoosh = 12;
// The low-supply alarm, which nothing else plays on.
inline constexpr int alarm = 13;

inline constexpr int count = 14;

}  // namespace soundChannel
