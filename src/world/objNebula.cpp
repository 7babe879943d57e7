/*
 * Puts two stars at random spots on a nebula and draws all three together. A new nebula stays
 * hidden until its isVisible is set, which objWorld does by level.
 */
#include "world/objNebula.h"

#include "core/Assets.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

std::shared_ptr<objStar> starOnNebula(float x, float y)
{
    std::shared_ptr<objStar> star = objStar::Create();
    const int dx = randomInt(20, 180);
    const int dy = randomInt(20, 80);
    // Replaces the random place Create gave the star. On a nebula at (100, 450) it lands within
    // 120 to 280 across and 470 to 530 down.
    star->setLocation(static_cast<int>(x + static_cast<float>(dx)), static_cast<int>(y + static_cast<float>(dy)));
    return star;
}

}  // namespace

std::shared_ptr<objNebula> objNebula::Create(float x, float y)
{
    auto nebula = std::make_shared<objNebula>();
    nebula->x = x;
    nebula->y = y;
    nebula->star = starOnNebula(x, y);
    nebula->star2 = starOnNebula(x, y);
    return nebula;
}

void objNebula::render(float offset)
{
    if (isVisible == 0) {
        return;
    }
    star->render(offset);
    star2->render(offset);
    // Set after the stars, because each star's render ends by putting alpha blending back.
    setBlendMode(Blend::Light);
    drawSprite(imgNebula, x, y + offset, 0);
    setBlendMode(Blend::Alpha);
}
