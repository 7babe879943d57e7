/*
 * Keeps the global list of elements, numbers them as they are built and tests one element against
 * the others. setPosition keeps the element, its physics body and its sprite in step, and
 * checkCollision then compares sprites in screen coordinates. Subclasses react by overriding
 * collision and groundHit.
 */
#include "flight/objGameElement.h"

#include "platform/Sprite.h"

GameElementList gameElementList;
int nextElementId = 0;

objGameElement::objGameElement()
{
    // Counts before assigning, so the first element gets 1.
    ++nextElementId;
    objID = nextElementId;
}

void objGameElement::update()
{
}

void objGameElement::setPosition(float x, float y)
{
    this->x = x;
    this->y = y;
    if (physics) {
        physics->posX = x;
        physics->posY = y;
    }
    screenX = static_cast<int>(x);
    // World y grows upward and screen y downward: with the ground at 526, y = 100 puts the sprite
    // at 426.
    screenY = static_cast<int>(static_cast<float>(objPhysics::ground) - y);
    if (imgChasis) {
        imgChasis->x = screenX;
        imgChasis->y = screenY;
    }
}

void objGameElement::groundHit()
{
}

void objGameElement::collision(objGameElement& other)
{
    (void)other;
}

void objGameElement::checkCollision()
{
    if (!imgChasis) {
        return;
    }
    const objImage& a = *imgChasis;
    const int wA = spriteWidth(a.Image);
    const int hA = spriteHeight(a.Image);
    for (GameElementLink link = gameElementList.first(); link; link = GameElementList::next(link)) {
        objGameElement* const other = link->value.get();
        if (other == nullptr || other == this || !other->imgChasis) {
            continue;
        }
        const objImage& b = *other->imgChasis;
        const int wB = spriteWidth(b.Image);
        const int hB = spriteHeight(b.Image);
        // The cheap rectangle test first: the pixel test runs only for overlapping rectangles.
        if (!(a.x + wA > b.x && a.x < b.x + wB && a.y + hA > b.y && a.y < b.y + hB)) {
            continue;
        }
        if (!spritesOverlap(a.Image, static_cast<float>(a.x), static_cast<float>(a.y), a.frame, b.Image,
                            static_cast<float>(b.x), static_cast<float>(b.y), b.frame)) {
            continue;
        }
        // Keep the other element alive through the handler, which may remove it from every list.
        const std::shared_ptr<objGameElement> held = link->value;
        collision(*held);
        // One hit ends the check, so later elements and the ground are not looked at in this call.
        return;
    }
    // posY is the sprite's top edge, so its height is taken off to find the bottom: 40 with a
    // sprite 46 high gives -6, which is a ground hit.
    if (physics && physics->posY - static_cast<float>(hA) <= 0.0f) {
        groundHit();
    }
}

void objGameElement::addToElements()
{
    // shared_from_this needs a shared_ptr that already owns the element, so this cannot be called
    // from a constructor.
    eLink = gameElementList.append(shared_from_this());
}

void objGameElement::leaveElements()
{
    // An element that was never added has an empty link, which the list ignores.
    gameElementList.remove(eLink);
}

std::shared_ptr<objGameElement> findElement(int objID)
{
    for (GameElementLink link = gameElementList.first(); link; link = GameElementList::next(link)) {
        if (link->value && link->value->objID == objID) {
            return link->value;
        }
    }
    return nullptr;
}
