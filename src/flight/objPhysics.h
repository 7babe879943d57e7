// The physics body of a game element and the once-per-frame step of the play field, plus the geometric
// helpers the explosions and flood lights use. World coordinates: x to the right, y the height above the
// ground line (screen row 526 - y); speeds in pixels per frame.
#pragma once

#include <cstdint>
#include <optional>

#include "core/SaveGame.h"
#include "flight/objVector.h"

// The horizontal wind of the moment (0, or the storm's force); positive pushes toward larger x.
extern float windForce;

class objPhysics {
public:
    static constexpr int ground = 526;
    static constexpr float gForce = -0.0005f;
    static constexpr int updateDelay = 3;
    static constexpr int windHeight = 255;
    static constexpr float maxWindForce = 0.01f;

    float posX = 0.0f;
    float posY = 0.0f;
    objVector speed;
    float accX = 0.0f;
    float accY = 0.0f;
    float forceX = 0.0f;
    float forceY = 0.0f;
    float mass = 1.0f;
    float oldX = 0.0f;
    float oldY = 0.0f;
    uint8_t hasCollision = 1;
    uint8_t isMovable = 1;
    uint8_t hasGravity = 0;

    virtual ~objPhysics() = default;

    // The world needs no set-up; kept so start-up reads as a list of what exists.
    static void initWorld();
    // Moves every movable element of gameElementList one frame, places its sprite and lets it test its
    // collisions, one element after the other in list order. Handlers may remove elements meanwhile.
    static void updateWorld();

    // The acceleration follows from the mass of the moment the force is set.
    void setForce(float fx, float fy);

    // The body's record in a save game: position, mass, speed, forces and flags.
    void saveData(SaveGame::Physics& saved) const;
    void loadData(const SaveGame::Physics& saved);
};

// Pushes every package and every flying pod within `radius` of (x, y) away from it, full `strength` at the
// centre falling to nothing at the radius. Only speeds change.
void blastImpulse(int x, int y, int radius, float strength);

// Where the line through p1 and p2 crosses the line through p3 and p4; none for parallel lines, which also
// prints "ERROR" on standard output.
std::optional<objVector> intersectLines(const objVector& p1, const objVector& p2, const objVector& p3,
                                        const objVector& p4);

double pointDistance(float x1, float y1, float x2, float y2);
