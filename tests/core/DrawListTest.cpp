/*
 * Exercises imageList, the shared list that images, animations and explosions join when they are
 * created. A walk over it renders the visible objects in list order. Rendering is also what
 * advances an animation, so the tests count renders instead of measuring time. They check
 * insertion order, frame positions, blinking, and removal both by call and from inside a walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestGame.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objAnimation.h"
#include "core/objExplosion.h"
#include "core/objImage.h"
#include "platform/Audio.h"
#include "platform/Sprite.h"

namespace {

// Draws the list as the game screen does and returns how many objects were drawn.
int drawList()
{
    // An object counts as drawn even when its own render() takes it off the list, so this number
    // can exceed the list size after the walk.
    int drawn = 0;
    imageList.forEach([&](const std::shared_ptr<objImage>& image) {
        if (image->visibility != 0) {
            image->render();
            ++drawn;
        }
    });
    return drawn;
}

// A small sprite; the tests give the animations their frame count.
Sprite smallSprite()
{
    return createSprite(4, 4);
}

std::shared_ptr<objAnimation> animation(int frames)
{
    auto anim = objAnimation::newAnim(smallSprite(), 0, 0, nullptr);
    anim->length = frames;
    return anim;
}

}  // namespace

TEST(DrawList, NewImagesAppendOrGoBehindTheirLink)
{
    TestGame test;
    auto a = objImage::newImage(nullptr, 0, 0, nullptr);
    auto b = objImage::newImage(nullptr, 0, 0, nullptr);
    // a->iLink is the place of a in the list. The new image goes directly before it and is drawn
    // earlier, which gives the order c, a, b.
    auto c = objImage::newImage(nullptr, 0, 0, a->iLink);
    std::vector<objImage*> order;
    imageList.forEach([&](const std::shared_ptr<objImage>& image) { order.push_back(image.get()); });
    EXPECT_EQ(order, (std::vector<objImage*>{c.get(), a.get(), b.get()}));
    b->remove();
    // A second remove must change nothing: the size stays 2.
    b->remove();
    EXPECT_EQ(imageList.size(), 2u);
    EXPECT_FALSE(b->Image);
}

TEST(DrawList, AnimationModes)
{
    struct Case {
        const char* name;
        int mode;
        int frames;
        float rate;
        std::vector<int> drawn;  // rFrame after each render
    };
    // Ping-pong shows each end twice before turning: 1, 2, 2, 1, 0, 0. The slow loop moves by 0.5
    // through 0.5, 1.0, 1.5, back to 0 on reaching 2.0, then 0.5 and 1.0; the whole parts are 0,
    // 1, 1, 0, 0, 1.
    const Case cases[] = {
        // A loop never draws frame `length`: it returns to 0 in the frame its position reaches it.
        {"loop", objAnimation::Loop, 3, 1.0f, {1, 2, 0, 1, 2, 0}},
        {"ping-pong", objAnimation::pingpong, 3, 1.0f, {1, 2, 2, 1, 0, 0, 1, 2}},
        {"slow loop", objAnimation::Loop, 2, 0.5f, {0, 1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        TestGame test;
        auto anim = animation(c.frames);
        anim->mode = c.mode;
        anim->framRate = c.rate;
        anim->play();
        std::vector<int> drawn;
        for (std::size_t i = 0; i < c.drawn.size(); ++i) {
            anim->render();
            drawn.push_back(static_cast<int>(anim->rFrame));
        }
        EXPECT_EQ(drawn, c.drawn) << c.name;
    }
}

TEST(DrawList, StoppedAnimationStandsStillAndRestartsFromZero)
{
    TestGame test;
    auto anim = objAnimation::newAnim(smallSprite(), 0, 0, nullptr);
    EXPECT_EQ(anim->length, 1);
    anim->render();
    EXPECT_EQ(anim->frame, 0.0f);
    anim->play();
    anim->render();
    anim->pause();
    anim->render();
    // Of the three renders, the one between play() and pause() moves the position, by 0.2. Pausing
    // keeps that position, while stop() returns it to 0.
    EXPECT_FLOAT_EQ(anim->frame, 0.2f);
    anim->stop();
    EXPECT_EQ(anim->frame, 0.0f);
}

TEST(DrawList, BlinkAlternatesEveryFifteenDrawnFrames)
{
    TestGame test;
    auto anim = animation(2);
    anim->blink = 1;
    std::vector<int> states;
    for (int i = 0; i < 45; ++i) {
        anim->render();
        states.push_back(anim->blinkState);
    }
    // Index 13 is the 14th render. The state flips on the 15th, index 14, and back on the 30th,
    // index 29, although play() was not called.
    EXPECT_EQ(states[13], 0);
    EXPECT_EQ(states[14], 1);
    EXPECT_EQ(states[28], 1);
    EXPECT_EQ(states[29], 0);
}

// An explosion is drawn on 105 frames and leaves the draw list on the 106th, in the middle of the walk,
// which carries on with the objects behind it.
TEST(DrawList, ExplosionRemovesItselfDuringTheWalk)
{
    TestGame test;
    stripExplosion = smallSprite();
    auto front = objImage::newImage(nullptr, 0, 0, nullptr);
    objExplosion::newExplosion(10, 20, front->iLink, 0.5f, createSilentSound(1.0, false));
    auto back = objImage::newImage(nullptr, 0, 0, nullptr);
    EXPECT_TRUE(soundMan->isPlaying(6));
    ASSERT_EQ(imageList.size(), 3u);
    // The explosion was linked before front, so it heads the list although front was created
    // earlier.
    auto explosion = std::dynamic_pointer_cast<objExplosion>(imageList.first()->value);
    ASSERT_TRUE(explosion);
    EXPECT_FLOAT_EQ(explosion->scaleX, 0.5f);
    for (int frame = 1; frame <= 105; ++frame) {
        EXPECT_EQ(drawList(), 3) << frame;
    }
    // In this 106th walk the explosion is still rendered and counted before it is gone, and back
    // is still reached: 3 drawn, 2 left.
    EXPECT_EQ(drawList(), 3);
    EXPECT_EQ(imageList.size(), 2u);
    EXPECT_EQ(drawList(), 2);
    stripExplosion.reset();
}

TEST(DrawList, InvisibleOneShotNeverRemovesItself)
{
    TestGame test;
    auto anim = animation(2);
    anim->mode = objAnimation::onshot;
    // The walk skips objects with visibility 0, so render() is not called, the position stays at 0
    // and the one-shot does not reach the end where it would leave the list.
    anim->visibility = 0;
    anim->play();
    for (int i = 0; i < 100; ++i) {
        drawList();
    }
    EXPECT_EQ(imageList.size(), 1u);
    EXPECT_EQ(anim->frame, 0.0f);
}
