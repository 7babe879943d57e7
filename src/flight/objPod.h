// A rescue pod: the one thing the player flies. It sinks from the mothership with ten colonists, is pushed
// by its retro engine (up) and three thrusters (right, left, down), and ends landed on the pad, exploded,
// or lost out of bounds.
#pragma once

#include <cstdint>
#include <memory>

#include "core/SaveGame.h"
#include "flight/objACTEngine.h"
#include "flight/objGameElement.h"
#include "flight/objRetroEngine.h"

class objPod : public objGameElement {
public:
    // Largest sideways speed, exclusive, at which a landing holds; single precision on purpose.
    static constexpr float safeSpeedX = 0.03f;
    // Sinking faster than this on touchdown is a crash.
    static constexpr float safeSpeedY = 0.1f;
    static constexpr int payload_fuel = 1;
    static constexpr int payload_air = 2;
    static constexpr int payload_food = 3;
    static constexpr int payload_water = 4;

    int payload = 0;
    std::shared_ptr<objRetroEngine> retro;
    // The left-side thruster pushes toward larger x, the right-side one toward smaller x.
    std::shared_ptr<objACTEngine> ACTEngineL;
    std::shared_ptr<objACTEngine> ACTEngineR;
    // Never built: the pod has no bottom thruster.
    std::shared_ptr<objACTEngine> ACTEngineB;
    std::shared_ptr<objACTEngine> ACTEngineT;
    float fuel = 0.0f;
    float air = 0.0f;
    int manCount = 0;
    int womanCount = 0;
    int childCount = 0;
    uint8_t isAborting = 0;
    uint8_t landed = 0;
    int soundDelay = 0;
    int shieldHitCount = 0;
    int life = 0;

    // A pod at (400, 700) with random fuel and air, its sprite in the draw list and itself in
    // gameElementList. The mothership's launch places it and gives it its crew and speed.
    static std::shared_ptr<objPod> createNew();

    void update() override;
    void setPosition(float x, float y) override;
    void groundHit() override;
    void collision(objGameElement& other) override;

    // Leaves the draw list and gameElementList (the mothership takes it out of podList).
    virtual void remove();
    virtual void explode();
    // Stops the pod dead; used at touchdown.
    virtual void manualControl();
    // With more than 20 air and 20 fuel the pod flies itself back up and out.
    virtual void abort();
    // The crew label beside the pod in flight.
    virtual void renderLabel();
    virtual void fireRetro();
    virtual void stopRetro();
    virtual void fireLeftACT();
    virtual void fireRightACT();
    virtual void fireTopACT();
    virtual void stopACT();
    virtual void allEnginesOff();

    std::shared_ptr<objPod> self();

    // The pod's record in a save game. Loading takes the saved objID and moves the pod to its saved place.
    virtual void saveData(SaveGame::Pod& saved) const;
    virtual void loadData(const SaveGame::Pod& saved);

private:
    // The pad accepted the pod: crew credited, engines down, parked by the pad.
    void touchdown();
    // Exhaust and fuel of every engine that is on.
    void burnEngines();
};
