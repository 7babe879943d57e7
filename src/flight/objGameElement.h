// Base of every object that takes part in physics and collision: pods, packages, meteors and the static
// structures. Its sprite object is both its picture and its collision shape.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/objImage.h"
#include "core/objList.h"
#include "flight/objPhysics.h"

class objGameElement;
using GameElementList = objList<objGameElement>;
using GameElementLink = GameElementList::LinkPtr;

// Every live element in creation order: the start-up structures first, then pods, meteors and packages.
extern GameElementList gameElementList;
// The number given to the last element built; never reset while the program runs.
extern int nextElementId;

class objGameElement : public std::enable_shared_from_this<objGameElement> {
public:
    // Element kinds (`id`).
    static constexpr int kindPad = 0;
    static constexpr int kindPod = 1;
    static constexpr int kindStation = 2;
    static constexpr int kindPackage = 3;
    static constexpr int kindStructureB = 4;
    static constexpr int kindMeteor = 5;

    // Not owning: the element itself, set when it is built.
    objGameElement* parent = nullptr;
    int id = kindPad;
    int objID = 0;
    std::string group;
    float x = 0.0f;
    float y = 0.0f;
    int centerOffsetX = 0;
    int centerOffsetY = 0;
    int screenX = 0;
    int screenY = 0;
    std::shared_ptr<objImage> imgChasis;
    std::shared_ptr<objPhysics> physics;
    int colCount = 0;
    // Where the element stands in gameElementList, so that leaving it costs nothing.
    GameElementLink eLink;

    objGameElement();
    virtual ~objGameElement() = default;
    objGameElement(const objGameElement&) = delete;
    objGameElement& operator=(const objGameElement&) = delete;

    // Per-frame behaviour, before the physics step. A plain element does nothing.
    virtual void update();
    // Stores the position in the element and its body and puts the sprite at (x, 526 - y).
    virtual void setPosition(float x, float y);
    // The sprite has reached the ground line and touches nothing else this frame.
    virtual void groundHit();
    // `other` was found touching this element; only the tester is told.
    virtual void collision(objGameElement& other);
    // Reports the first element in list order whose sprite overlaps this one's, else the ground.
    void checkCollision();

    // Appends the element to gameElementList.
    void addToElements();
    // Takes the element out of gameElementList (the kinds' remove() also clear their sprites).
    void leaveElements();
};

// The first element of gameElementList with that number, or none.
std::shared_ptr<objGameElement> findElement(int objID);
