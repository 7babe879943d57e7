// A small flashing light on a structure: dark, then growing, holding and shrinking again, one phase after
// the other. The pulse advances each time the beacon is drawn.
#pragma once

#include <array>
#include <memory>

#include "core/objImage.h"

class objBeacon : public objImage {
public:
    static constexpr int dark = 0;
    static constexpr int attack = 1;
    static constexpr int hold = 2;
    static constexpr int decay = 3;

    // Frames of the dark, attack, hold and decay phases; a phase of n frames shows n + 1 frames.
    std::array<int, 4> envelopArray{10, 3, 3, 3};
    int timer = 0;
    int state = dark;
    // The full drawing scale of the flash.
    float size = 1.0f;
    float attackInc = 0.0f;
    float decayInc = 0.0f;
    // Offset from the owning structure, which adds its own position.
    int posX = 0;
    int posY = 0;

    // A red beacon of size 1 in the draw list; it starts flashing on its first drawn frame.
    static std::shared_ptr<objBeacon> init(int offsetX, int offsetY);

    void setBeaconColor(int r, int g, int b);
    // Sets the size and the attack and decay steps to match the envelope in force; the next flash grows
    // from nothing.
    void setBeaconSize(float s);
    void render() override;
};
