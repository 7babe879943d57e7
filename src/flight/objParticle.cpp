#include "flight/objParticle.h"

#include "core/Assets.h"
#include "flight/objVector.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

ParticleList particles;

std::shared_ptr<objParticle> objParticle::createNew(int x, int y, float speed, float angle, float scale, int life,
                                                    int spread, int colorChangeTime)
{
    objVector v = objVector::Create(speed, 0.0);
    const float direction = angle + static_cast<float>(randomInt(-spread, spread));
    v.Rotate(direction);
    auto particle = std::make_shared<objParticle>();
    particle->x = static_cast<float>(x);
    particle->y = static_cast<float>(y);
    particle->scale = scale;
    particle->colorChangeTime = colorChangeTime;
    // The rotated vector plus a tenth of itself.
    particle->speedY = static_cast<float>(v.y + v.y * 0.1);
    particle->speedX = static_cast<float>(v.x + v.x * 0.1);
    particle->life = randomInt(life, 2 * life);
    particle->pLink = particles.append(particle);
    return particle;
}

void objParticle::update()
{
    x += speedX;
    y += speedY;
    // Over the landing pad the deck stops the spray early; elsewhere the ground line does.
    const bool overPad = x > 45.0f && x < 171.0f;
    if (y > 470.0f && hasReflected == 0 && (overPad || y > 500.0f)) {
        speedY = -0.05f * speedY;
        speedX = speedX * static_cast<float>(randomInt(1, 3));
        life = 50;
        r = 17;
        g = 17;
        b = 17;
        hasReflected = 1;
    }
    if (life < colorChangeTime) {
        r = 68;
        g = 17;
        b = 0;
    }
    --life;
    // A particle created with no life at all goes at once rather than living for ever.
    if (life <= 0) {
        remove();
    }
}

void objParticle::remove()
{
    particles.remove(pLink);
}

void objParticle::render()
{
    setDrawScale(scale, scale);
    setDrawColor(r, g, b);
    drawSprite(imgParticle, x, y, 0);
    setDrawColor(255, 255, 255);
    setDrawScale(1.0f, 1.0f);
}
