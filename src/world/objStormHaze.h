// The dust of a storm, seen thickening: over the blowing puffs, a sandy haze that rises from the ground and
// grows with the storm's strength (the puffs' own thickness), thickest at full strength and gone when the
// storm has died down. Drawing only.
#pragma once

class objStormHaze {
public:
    // The haze's opacity at the ground, at the storm's full thickness.
    static constexpr float groundAlpha = 0.5f;
    // The thickness at which the storm is at full strength.
    static constexpr float fullThickness = 0.3f;
    // Rows from the top of the haze to the ground, and the number of bands it is drawn in.
    static constexpr int top = 300;
    static constexpr int bottom = 537;
    static constexpr int bands = 12;

    // How much of the full haze the current thickness shows, 0 to 1.
    static float strength();
    static void render();
};
