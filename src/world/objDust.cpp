#include "world/objDust.h"

#include "core/Assets.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "world/objStormHaze.h"
#include "world/objWorld.h"

DustList objDust::dustList;
int objDust::dustTimer = 100;
float objDust::dustThickness = 0.2f;

std::shared_ptr<objDust> objDust::createNew(int x, int y, float speedX)
{
    auto puff = std::make_shared<objDust>();
    puff->x = static_cast<float>(x);
    puff->y = static_cast<float>(y);
    puff->speedX = speedX;
    puff->growBy = randomFloat() * 0.001f;
    puff->angle = randomInt(0, 360);
    // Only a draw of 0 gives the puff a rock; other values all mean none.
    puff->noRock = static_cast<uint8_t>(randomInt(0, 10));
    puff->r_scale = 1.0f + randomFloat() * 1.0f;
    puff->r_speedX = speedX * 0.8f + randomFloat() * 0.2f;
    // remove hands this link back to the list.
    puff->link = dustList.append(puff);
    return puff;
}

void objDust::updateAll()
{
    dustList.forEach([](const std::shared_ptr<objDust>& puff) { puff->update(); });
}

void objDust::launchDust()
{
    // From its initial 100 the timer lets the first puff out on the 100th call, then one on every
    // 20th.
    --dustTimer;
    if (dustTimer > 0) {
        return;
    }
    const int y = randomInt(400, 500);
    const std::shared_ptr<objDust> puff = createNew(-150, y, static_cast<float>(randomInt(1, 2)));
    // Rocks roll only while the storm is at full strength.
    if (!world || world->stormRocks == 0) {
        puff->noRock = 1;
    }
    dustTimer = 20;
}

void objDust::renderAll()
{
    dustList.forEach([](const std::shared_ptr<objDust>& puff) { puff->render(); });
    // The storm's air thickens with its dust.
    objStormHaze::render();
}

void objDust::setThickness(float t)
{
    dustThickness = t;
}

void objDust::removeAll()
{
    dustList.clear();
}

void objDust::remove()
{
    dustList.remove(link);
}

void objDust::update()
{
    x += speedX;
    y += speedY;
    scale += growBy;
    --life;
    r_x += r_speedX;
    r_angle += static_cast<float>(randomInt(1, 3));
    if (r_angle > 360.0f) {
        r_angle = 0.0f;
    }
    // At speed 1 a puff launched at -150 has reached 950 after its 1100 updates. Removal comes
    // last, since the list may then no longer hold the puff.
    if (life == 0) {
        remove();
    }
}

void objDust::render()
{
    setBlendMode(Blend::Alpha);
    setDrawRotation(r_angle);
    if (noRock == 0) {
        setDrawScale(r_scale, r_scale);
        // Drawn before the puff's alpha is set, so thin dust does not fade the rock.
        drawSprite(imgSmallRock, x, static_cast<float>(baseLine), 0);
    }
    // A storm that has died down leaves its last puffs moving but unseen.
    if (dustThickness > 0.0f) {
        setDrawAlpha(dustThickness);
        setDrawScale(scale, scale);
        setDrawRotation(static_cast<float>(angle));
        drawSprite(imgDust, x, y, 0);
    }
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawRotation(0.0f);
}
