// A horizontal bar with its value written beside it, filled in proportion to the value; it can count up
// to a new value a step per drawn frame while the counter sound runs. Used by the station status.
#pragma once

#include <cstdint>
#include <memory>

class objBarGraph {
public:
    static constexpr int leftToRight = 0;

    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // Only left to right draws a filling; no bar is ever built another way.
    int direction = leftToRight;
    float least = 0.0f;
    float most = 0.0f;
    float value = 0.0f;
    // Where a counting animation stops.
    float newValue = 0.0f;
    // Width of the filled part, in pixels.
    float mFactor = 0.0f;
    uint8_t colorR = 0;
    uint8_t colorG = 0;
    uint8_t colorB = 255;
    uint8_t showValue = 1;
    uint8_t isAnimating = 0;
    // Added to `value` in every drawn frame while counting.
    float animationInc = 0.5f;

    virtual ~objBarGraph() = default;

    static std::shared_ptr<objBarGraph> createNew(int x, int y, int w, int h, int least, int most);

    virtual void set(float v);
    // Counts up towards v from the value shown, with the looping counter sound on channel 11.
    virtual void animatedSet(float v);
    virtual void render();
};
