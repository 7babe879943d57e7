// The few bright stars that twinkle on the scrolling sky, and the field that holds them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class objStar {
public:
    int x = 0;
    int y = 0;
    float scale = 1.0f;
    float angle = 0.0f;
    // Lengths of the two twinkle phases, counted in drawing calls.
    int onTime = 0;
    int offTime = 0;
    int timer = 0;
    int yStart = 0;
    int yEnd = 600;
    uint8_t isBright = 1;
    uint8_t brightness = 255;

    virtual ~objStar() = default;

    // A star at a random place of the sky tile, with a random size, tilt and rhythm.
    static std::shared_ptr<objStar> Create();

    virtual void setLocation(int x, int y);
    // One twinkle step, then the star drawn `offset` pixels lower.
    virtual void render(float offset);
};

class objStarField;

// The stars of the sky tile.
extern std::array<std::shared_ptr<objStar>, 5> starArray;

class objStarField {
public:
    virtual ~objStarField() = default;

    static std::shared_ptr<objStarField> Create();

    virtual void render(float offset);
};
