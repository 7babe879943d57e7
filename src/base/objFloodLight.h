// A flood lamp on the station's foot: a housing with two heads whose mirrored light cones sweep from side
// to side while a storm blows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/objImage.h"
#include "flight/objVector.h"

class objFloodLight {
public:
    std::shared_ptr<objImage> beam1;
    std::shared_ptr<objImage> beam2;
    std::shared_ptr<objImage> image;
    objVector origin;
    // Far corners of a cone, relative to a lamp head.
    objVector leftPoint;
    objVector rightPoint;
    float beamAngle = 30.0f;
    int distanceToGround = 0;
    float angle = 0.0f;
    float finalAngle = 0.0f;
    uint8_t isMoving = 0;
    float speed = 0.2f;
    float movement = 0.0f;
    uint8_t pingpong = 0;
    // The triangles (x0, y0, x1, y1, x2, y2) of the two cones, in screen pixels.
    std::array<float, 6> beamArray{};
    std::array<float, 6> beamArray2{};
    int x = 0;
    int y = 0;

    virtual ~objFloodLight() = default;

    // A lamp at screen (x, y) whose cones reach d pixels down; it starts off, pointing straight down.
    static std::shared_ptr<objFloodLight> createNew(int x, int y, int d);

    // Starts a sweep towards `target`, kept within [-60, 60] degrees.
    virtual void setAngle(float target);
    // Lights the cones and swings them between -30 and 30 degrees.
    virtual void on();
    // Hides the cones; the sweep stops where it is.
    virtual void off();
    // Advances the sweep and writes the cones' triangles; every frame.
    virtual void update();

private:
    // The point where the ray from the head, turned by `turn` degrees from straight down, meets the line
    // d pixels below.
    objVector corner(float turn) const;
};
