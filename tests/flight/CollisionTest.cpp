#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FlightWorld.h"

namespace {

// A square sprite, opaque where `opaque(x, y)` holds.
template <typename Fn>
Sprite shape(int w, int h, Fn opaque)
{
    Sprite sprite = createSprite(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (opaque(x, y)) {
                writePixel(sprite, 0, x, y, 0xFFFFFFFFu);
            }
        }
    }
    return sprite;
}

Sprite solid(int w, int h)
{
    return shape(w, h, [](int, int) { return true; });
}

// An element that records what it is told; on a contact it may take elements out of the list.
class Probe : public objGameElement {
public:
    std::vector<int> hits;
    int groundHits = 0;
    int steps = 0;
    // Not owning: a probe may be asked to remove itself.
    std::vector<std::weak_ptr<objGameElement>> removeOnContact;

    void setPosition(float x, float y) override
    {
        objGameElement::setPosition(x, y);
        ++steps;
    }
    void collision(objGameElement& other) override
    {
        hits.push_back(other.objID);
        for (const auto& weak : removeOnContact) {
            if (const auto element = weak.lock()) {
                element->imgChasis->remove();
                element->leaveElements();
            }
        }
    }
    void groundHit() override { ++groundHits; }
};

std::shared_ptr<Probe> probe(const Sprite& sprite, float x, float y)
{
    auto element = std::make_shared<Probe>();
    element->imgChasis = objImage::newImage(sprite, 0, 0, nullptr);
    element->physics = std::make_shared<objPhysics>();
    element->addToElements();
    element->setPosition(x, y);
    element->steps = 0;
    return element;
}

}  // namespace

TEST(Collision, RectangleThenPixels)
{
    struct Case {
        const char* name;
        Sprite a;
        float bx;
        float by;
        Sprite b;
        bool contact;
    };
    const Sprite leftHalf = shape(10, 10, [](int x, int) { return x < 5; });
    const Sprite rightHalf = shape(10, 10, [](int x, int) { return x >= 5; });
    // A stands at (100, 300): screen columns 100-109, rows 226-235.
    const Case cases[] = {
        {"overlapping squares", solid(10, 10), 102.0f, 305.0f, solid(10, 10), true},
        {"edges only shared on the right", solid(10, 10), 110.0f, 300.0f, solid(10, 10), false},
        {"edges only shared below", solid(10, 10), 100.0f, 290.0f, solid(10, 10), false},
        {"one pixel in", solid(10, 10), 109.0f, 291.0f, solid(10, 10), true},
        // B's opaque half lies beside A's opaque half: the rectangles overlap, the pixels do not.
        {"rectangles overlap, pixels apart", leftHalf, 103.0f, 300.0f, rightHalf, false},
        {"opaque halves overlap", leftHalf, 103.0f, 300.0f, leftHalf, true},
    };
    for (const Case& c : cases) {
        FlightWorld world(false);
        const auto a = probe(c.a, 100.0f, 300.0f);
        const auto b = probe(c.b, c.bx, c.by);
        a->checkCollision();
        EXPECT_EQ(!a->hits.empty(), c.contact) << c.name;
        if (c.contact) {
            EXPECT_EQ(a->hits.front(), b->objID) << c.name;
        }
        // Only the tester is told.
        EXPECT_TRUE(b->hits.empty()) << c.name;
    }
}

TEST(Collision, FirstContactInListOrderAndNoGroundTestThen)
{
    FlightWorld world(false);
    const auto first = probe(solid(10, 10), 100.0f, 5.0f);
    const auto tester = probe(solid(10, 10), 105.0f, 8.0f);
    const auto second = probe(solid(10, 10), 108.0f, 4.0f);
    // The tester's sprite reaches below the ground line, yet the contact wins.
    tester->checkCollision();
    EXPECT_EQ(tester->hits, std::vector<int>{first->objID});
    EXPECT_EQ(tester->groundHits, 0);
    first->imgChasis->remove();
    first->leaveElements();
    second->imgChasis->remove();
    second->leaveElements();
    for (int frame = 0; frame < 3; ++frame) {
        tester->checkCollision();
    }
    EXPECT_EQ(tester->groundHits, 3);
}

TEST(Collision, GroundLineIsReachedByTheSpriteBottom)
{
    struct Case {
        float y;
        bool ground;
    };
    // A 10-pixel-tall sprite: its bottom edge is at y - 10.
    const Case cases[] = {{10.5f, false}, {10.0f, true}, {3.0f, true}, {-5.0f, true}};
    for (const Case& c : cases) {
        FlightWorld world(false);
        const auto element = probe(solid(10, 10), 50.0f, c.y);
        element->checkCollision();
        EXPECT_EQ(element->groundHits, c.ground ? 1 : 0) << c.y;
    }
}

// Handlers remove elements during the physics step: the step goes on with the elements that remain and
// never moves one removed before its turn.
TEST(Collision, RemovalDuringThePhysicsStep)
{
    struct Case {
        const char* name;
        std::vector<int> removed;  // indices removed by element 2's contact
        std::vector<int> stepped;  // elements whose step ran (moved and tested)
    };
    const Case cases[] = {
        {"itself", {2}, {0, 1, 2, 3, 4}},
        {"an earlier one", {1}, {0, 1, 2, 3, 4}},
        {"a later one", {3}, {0, 1, 2, 4}},
        {"itself and the one it hit", {2, 3}, {0, 1, 2, 4}},
        {"several later ones", {3, 4}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        FlightWorld world(false);
        std::vector<std::shared_ptr<Probe>> elements;
        for (int i = 0; i < 5; ++i) {
            // Far apart, except 2 and 3, which touch.
            const float x = i == 3 ? 215.0f : 100.0f * static_cast<float>(i);
            elements.push_back(probe(solid(20, 20), x, 300.0f));
        }
        for (const int index : c.removed) {
            elements[2]->removeOnContact.push_back(elements[static_cast<std::size_t>(index)]);
        }
        objPhysics::updateWorld();
        std::vector<int> stepped;
        for (int i = 0; i < 5; ++i) {
            if (elements[static_cast<std::size_t>(i)]->steps > 0) {
                stepped.push_back(i);
            }
        }
        EXPECT_EQ(stepped, c.stepped) << c.name;
        EXPECT_EQ(elements[2]->hits.size(), 1u) << c.name;
        EXPECT_EQ(gameElementList.size(), 5u - c.removed.size()) << c.name;
    }
}

// Two pods colliding: the first to test explodes and leaves, so the second hears of nothing.
TEST(Collision, PodsCrashingIntoEachOtherExplodeOnce)
{
    FlightWorld world;
    podRemaining = 5;
    const auto a = FlightWorld::podAt(300.0f, 400.0f, 0.0, -0.5);
    const auto b = FlightWorld::podAt(310.0f, 405.0f, 0.0, -0.5);
    FlightWorld::frame();
    EXPECT_FALSE(FlightWorld::inList(a));
    EXPECT_TRUE(FlightWorld::inList(b));
    EXPECT_EQ(podRemaining, 4);
    EXPECT_EQ(activePod, b);
    EXPECT_EQ(imageList.find(a->imgChasis.get()), nullptr);
}

TEST(Elements, NumbersAndLookup)
{
    FlightWorld world(false);
    const int before = nextElementId;
    const auto a = probe(solid(2, 2), 0.0f, 100.0f);
    const auto b = probe(solid(2, 2), 10.0f, 100.0f);
    EXPECT_EQ(a->objID, before + 1);
    EXPECT_EQ(b->objID, before + 2);
    EXPECT_EQ(findElement(b->objID), b);
    EXPECT_EQ(findElement(before + 100), nullptr);
    b->leaveElements();
    EXPECT_EQ(findElement(b->objID), nullptr);
    // Numbers are never handed out twice, even after the elements are gone.
    clearFlightState();
    const auto c = probe(solid(2, 2), 0.0f, 100.0f);
    EXPECT_EQ(c->objID, before + 3);
}

TEST(Elements, SetPositionTruncatesTowardZero)
{
    FlightWorld world(false);
    const auto element = probe(solid(2, 2), -3.7f, 100.6f);
    EXPECT_EQ(element->screenX, -3);
    EXPECT_EQ(element->screenY, 425);
    EXPECT_EQ(element->imgChasis->x, -3);
    EXPECT_FLOAT_EQ(element->physics->posX, -3.7f);
}
