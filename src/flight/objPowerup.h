// The resource packages the mothership drops: air, water, food and fuel. A package drifts down and to the
// right; air, water and food that touch the landing pad are delivered into the station's stores, air and
// fuel can be caught by a pod without cargo, and any package can be pushed or carried by a pod. Fuel is
// volatile: it never lands, and from level 2 on it explodes on anything it hits.
#pragma once

#include <cstdint>
#include <memory>

#include "core/SaveGame.h"
#include "core/objAnimation.h"
#include "flight/objGameElement.h"
#include "platform/Sprite.h"

class objPod;

class objPowerup : public objGameElement {
public:
    static constexpr int type_air = 0;
    static constexpr int type_water = 1;
    static constexpr int type_food = 2;
    static constexpr int type_fuel = 3;

    static constexpr float packageMass = 5.0f;
    static constexpr int maxLife = 5000;
    static constexpr int blinkAt = 4600;
    // What one delivered package adds to the station's store of its kind.
    static constexpr float deliveredAmount = 40.0f;

    int collisionTime = 0;
    int pType = type_air;
    std::shared_ptr<objAnimation> animObj;
    int life = 0;
    int oldCollision = 0;
    int shieldHitCount = 0;
    int impactX = 0;
    int impactY = 0;

    // Drops a new package of `pType` at a random column above the screen; none for an unknown kind.
    static std::shared_ptr<objPowerup> createOfType(int pType);
    // A package of the record's kind, in play where and as it was saved; none for an unknown kind.
    static std::shared_ptr<objPowerup> loadNew(const SaveGame::Package& saved);

    void update() override;
    // Touching the ground needs nothing: a package bursts in update() once it sinks below height 50.
    void collision(objGameElement& other) override;

    // The construction shared by all kinds: body, random place and drift, element list, animation.
    virtual void init();
    virtual void explode();
    // A pod without cargo caught the package; only air and fuel can be caught.
    virtual void captured(objPod& pod);
    // Leaves every list and lowers the mothership's count of its kind; a second call does nothing.
    virtual void remove();

    // The package's record in a save game.
    virtual void saveData(SaveGame::Package& saved) const;
    virtual void loadData(const SaveGame::Package& saved);

    bool hasExploded() const { return exploded; }
    bool isRemoved() const { return removed; }

protected:
    // Builds the sprite object (behind the station's shield) and the package of `kind`, then init().
    static void build(const std::shared_ptr<objPowerup>& package, const Sprite& sprite, int kind);

    template <typename Kind>
    static std::shared_ptr<objPowerup> make(const Sprite& sprite, int kind)
    {
        auto package = std::make_shared<Kind>();
        build(package, sprite, kind);
        return package;
    }

private:
    bool overlapsAnotherPackage() const;
    void deliver();
    void bounce();
    void matchSpeed(const objGameElement& pod);
    void chainExplosion(objGameElement& other);
    void damageStation();

    bool exploded = false;
    bool removed = false;
};

class objPwr_O2 : public objPowerup {
public:
    static std::shared_ptr<objPowerup> createNew();
    void captured(objPod& pod) override;
};

class objPwr_water : public objPowerup {
public:
    static std::shared_ptr<objPowerup> createNew();
};

class objPwr_food : public objPowerup {
public:
    static std::shared_ptr<objPowerup> createNew();
};

class objPwr_fuel : public objPowerup {
public:
    static std::shared_ptr<objPowerup> createNew();
    void captured(objPod& pod) override;
};
