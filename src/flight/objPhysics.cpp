#include "flight/objPhysics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flight/objGameElement.h"
#include "flight/objPod.h"
#include "supply/objMothership.h"

float windForce = 0.0f;

namespace {

// Moves one element a frame and lets it test its contacts.
void stepElement(objGameElement& element)
{
    objPhysics& b = *element.physics;
    b.oldX = b.posX;
    b.oldY = b.posY;
    if (b.isMovable != 0) {
        // The wind blows only near the ground, judged by the height before this frame's move.
        const float w = b.posY < static_cast<float>(objPhysics::windHeight) ? windForce / b.mass : 0.0f;
        const float g = b.hasGravity != 0 ? objPhysics::gForce : 0.0f;
        // Semi-implicit Euler: the new speed moves the body.
        b.speed.x = b.speed.x + b.accX + w;
        b.posX = static_cast<float>(b.posX + b.speed.x);
        b.speed.y = b.speed.y + b.accY + g;
        b.posY = static_cast<float>(b.posY + b.speed.y);
        element.setPosition(b.posX, b.posY);
        if (b.hasCollision != 0) {
            element.checkCollision();
        }
    } else if (b.hasCollision != 0) {
        element.checkCollision();
    }
}

void pushAway(objGameElement& element, int x, int y, int radius, float strength)
{
    const float cx = element.x + static_cast<float>(element.centerOffsetX);
    const float cy = element.y - static_cast<float>(element.centerOffsetY);
    objVector v = objVector::CreateFromPoints(static_cast<float>(x), static_cast<float>(y), cx, cy);
    const float d = v.CalcLength();
    v.Normalise();
    // An element exactly on the blast point has no direction to be pushed in.
    if (d >= static_cast<float>(radius) || d == 0.0f) {
        return;
    }
    v.Scale(strength * std::max(0.0f, static_cast<float>(radius) - d) / static_cast<float>(radius));
    element.physics->speed.AddVector(v);
}

}  // namespace

void objPhysics::initWorld()
{
}

void objPhysics::updateWorld()
{
    for (GameElementLink link = gameElementList.first(); link; link = GameElementList::next(link)) {
        // Held for the whole step: the element's own handler may take it out of the list.
        const std::shared_ptr<objGameElement> element = link->value;
        if (element && element->physics) {
            stepElement(*element);
        }
    }
}

void objPhysics::setForce(float fx, float fy)
{
    forceX = fx;
    forceY = fy;
    accX = fx / mass;
    accY = fy / mass;
}

void blastImpulse(int x, int y, int radius, float strength)
{
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& package) {
        if (package->physics) {
            pushAway(*package, x, y, radius, strength);
        }
    });
    podList.forEach([&](const std::shared_ptr<objPod>& pod) {
        if (pod->landed == 0 && pod->physics) {
            pushAway(*pod, x, y, radius, strength);
        }
    });
}

std::optional<objVector> intersectLines(const objVector& p1, const objVector& p2, const objVector& p3,
                                        const objVector& p4)
{
    const double a1 = p2.y - p1.y;
    const double b1 = p1.x - p2.x;
    const double c1 = a1 * p1.x + b1 * p1.y;
    const double a2 = p4.y - p3.y;
    const double b2 = p3.x - p4.x;
    const double c2 = a2 * p3.x + b2 * p3.y;
    const double det = a1 * b2 - a2 * b1;
    if (det == 0.0) {
        std::puts("ERROR");
        return std::nullopt;
    }
    return objVector((b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det);
}

double pointDistance(float x1, float y1, float x2, float y2)
{
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// The saved fields of a body, for saving (into the record) and loading (out of a const record) alike.
template <typename Body, typename Record>
void transferAll(Body& body, Record& saved)
{
    transfer(body.posX, saved.posX);
    transfer(body.posY, saved.posY);
    transfer(body.mass, saved.mass);
    transfer(body.oldX, saved.oldX);
    transfer(body.oldY, saved.oldY);
    transfer(body.speed.x, saved.speedX);
    transfer(body.speed.y, saved.speedY);
    transfer(body.accX, saved.accX);
    transfer(body.accY, saved.accY);
    transfer(body.forceX, saved.forceX);
    transfer(body.forceY, saved.forceY);
    transfer(body.hasCollision, saved.hasCollision);
    transfer(body.isMovable, saved.isMovable);
    transfer(body.hasGravity, saved.hasGravity);
}

}  // namespace

void objPhysics::saveData(SaveGame::Physics& saved) const
{
    transferAll(*this, saved);
}

void objPhysics::loadData(const SaveGame::Physics& saved)
{
    transferAll(*this, saved);
}
