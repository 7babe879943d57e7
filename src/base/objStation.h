// The colony's station on the right of the ground: its body, foundation, radars, antennas, windows and
// flood lights, its health, and the shield dome that guards it while there is power. Pods crash into it;
// meteors and fuel packages that reach it burn scorch marks into its picture.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/objAntenna.h"
#include "base/objFloodLight.h"
#include "base/objIntLight.h"
#include "base/objShield.h"
#include "base/objStructure.h"
#include "core/SaveGame.h"
#include "core/objAnimation.h"

class objStation;

extern std::shared_ptr<objStation> station;

class objStation : public objStructure {
public:
    std::shared_ptr<objImage> radar;
    std::shared_ptr<objImage> stationBase;
    std::shared_ptr<objAnimation> radar2;
    int shieldCenterX = 605;
    int shieldCenterY = 565;
    int shieldThreshold = 285;
    std::shared_ptr<objShield> shield;
    int health = 99;
    // Impact points (x, y) in the body sprite's pixels, in the order of the hits, then one free pair.
    std::vector<int> damageArray{0, 0};
    std::array<std::shared_ptr<objAntenna>, 3> antennaArray;
    std::array<std::shared_ptr<objIntLight>, 6> intLightArray;
    std::array<std::shared_ptr<objFloodLight>, 2> floodLightArray;

    // Builds the station and all its parts at (x, y); the order of creation is their drawing order.
    static std::shared_ptr<objStation> createNew(int x, int y);

    static constexpr int fullHealth = 99;
    // Objects this close to the dome's edge are already caught by it.
    static constexpr int shieldMargin = 30;
    static constexpr int meteorCost = 100;
    static constexpr int packageCost = 5;

    virtual void moveRadar(int i);
    // A new game or level: full health and an unmarked picture.
    virtual void reset();
    // One impact at (x, y) of the station's picture: a scorch mark, `amount` off the health, the point
    // recorded, and a word from the radio when it hurt.
    virtual void damage(int x, int y, int amount);
    // Radar aiming, the shield's strikes at packages, the shield's fade and the lights; every frame.
    void update() override;
    // Lets the windows flicker and the flood lights sweep.
    virtual void manageLights();

    // Health and the impact points; loading burns the marks into the freshly reset picture again.
    virtual void saveData(SaveGame::Station& saved) const;
    virtual void loadData(const SaveGame::Station& saved);

    // Whether screen point (px, py) lies within the dome's reach.
    bool insideShield(double px, double py) const;
    // The dome turns back a meteor at screen (px, py) if there is power: true when it was stopped (the
    // caller then explodes the meteor).
    bool shieldStopsMeteor(int px, int py);

private:
    void aimRadar();
    void strikePackages();
};
