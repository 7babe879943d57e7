// The glow that makes falling rock read as danger: a halo along the shower's trails and a burning head on
// each of its rocks, and a fiery corona with a short tail around a single meteor. Drawing only, additive
// over the scene; it reads the rocks and the meteor where they are and changes nothing of them.
#pragma once

#include <vector>

class objHazardGlow {
public:
    // Drawing scales of the pieces (the particle sprite is 32 px across).
    static constexpr float haloScale = 0.5f;
    static constexpr float headScale = 0.7f;
    static constexpr float headGlowScale = 1.6f;
    static constexpr float meteorGlowScale = 3.4f;

    // Under the trail's puffs: a wider, fainter halo of each.
    static void renderTrailHalos();
    // Over them: the burning head of every rock in the air.
    static void renderRockHeads();
    // The single meteor, if one is in the sky, and the flashes of the meteors that burst.
    static void renderMeteor();

    // A meteor burst at (x, y) on the screen: a white-hot flash that swells and fades over flashFrames.
    static void meteorBurst(float x, float y);
    static constexpr int flashFrames = 24;
    static constexpr float flashScale = 7.0f;
    // The flashes still showing, each with the frames it has left (counted as they are drawn).
    struct Flash {
        float x;
        float y;
        int life;
    };
    static std::vector<Flash>& flashes();
    static void clearFlashes();
};
