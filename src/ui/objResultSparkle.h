// The win and lost pictures come a little alive: a few stars twinkle in their skies and, on the win
// picture, the station's roof beacon blinks (with reduced flashing it fades in and out). Drawn over the picture, under the buttons; fixed
// places and a frame count, no random numbers.
#pragma once

#include <vector>

class objResultSparkle {
public:
    struct Star {
        int x;
        int y;
        float scale;
        // Where in its cycle the star starts, and the cycle's length in frames.
        int phase;
        int period;
    };

    // The beacon on the station's roof, as the pictures show it, and its cycle.
    static constexpr int beaconX = 787;
    static constexpr int beaconY = 372;
    static constexpr int beaconPeriod = 90;
    static constexpr int beaconOn = 12;

    // A picture with the station standing lit has its beacon blink.
    objResultSparkle(std::vector<Star> stars, bool beacon);

    void update();
    void render() const;
    // How bright a star is this frame, 0 to 1, and the beacon.
    float starLight(const Star& star) const;
    float beaconLight() const;
    const std::vector<Star>& starList() const { return stars; }

private:
    std::vector<Star> stars;
    bool hasBeacon = false;
    long ticks = 0;
};
