#include "flight/objHazardGlow.h"

#include <algorithm>
#include <cmath>

#include "core/Assets.h"
#include "core/objImage.h"
#include "core/objOptions.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "world/objWorld.h"

namespace {

// The particle sprite is drawn from its top-left corner: half its size moves a glow onto its centre.
constexpr float particleHalf = 16.0f;
// The halo's share of a puff's own opacity, and the faintest puff that gets one.
constexpr float haloAlpha = 0.45f;
constexpr float faintestHalo = 0.12f;
// The meteor's centre in its sprite cell, and how far behind it (up and to the left) its tail reaches.
constexpr float meteorCentreX = 30.0f;
constexpr float meteorCentreY = 23.0f;
constexpr int tailSteps = 5;
constexpr float tailStep = 9.0f;

void glow(float x, float y, float scale, float alpha)
{
    setDrawScale(scale, scale);
    setDrawAlpha(alpha);
    drawSprite(imgParticle, x - particleHalf * scale, y - particleHalf * scale, 0);
}

void restore()
{
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
    setBlendMode(Blend::Alpha);
}

// The bursts' flashes, each a frame older; one that has run out goes.
void renderFlashes()
{
    auto& all = objHazardGlow::flashes();
    if (all.empty()) {
        return;
    }
    setBlendMode(Blend::Light);
    for (objHazardGlow::Flash& flash : all) {
        const float age = 1.0f - static_cast<float>(flash.life) / static_cast<float>(objHazardGlow::flashFrames);
        float alpha = 1.0f - age;
        // A flash over much of the picture stays faint when the player asked for that.
        if (gameOptions.reduceFlashing) {
            alpha = std::min(alpha, objOptions::flashLimit);
        }
        setDrawColor(255, static_cast<int>(230 - 120 * age), static_cast<int>(180 - 170 * age));
        glow(flash.x, flash.y, objHazardGlow::flashScale * (0.5f + 0.5f * age), alpha);
        --flash.life;
    }
    all.erase(std::remove_if(all.begin(), all.end(), [](const objHazardGlow::Flash& f) { return f.life <= 0; }),
              all.end());
    restore();
}

}  // namespace

void objHazardGlow::renderTrailHalos()
{
    setBlendMode(Blend::Light);
    setDrawColor(255, 120, 40);
    // Neighbouring puffs' halos overlap: every other one, a little stronger, looks the same and costs half
    // (a software renderer pays for every pixel); a puff faded this far adds nothing to see.
    bool drawn = false;
    rockParticleList.forEach([&drawn](const std::shared_ptr<objMParticle>& puff) {
        if (puff->alpha >= faintestHalo) {
            drawn = !drawn;
            if (drawn) {
                glow(puff->x, puff->y, haloScale, std::min(1.0f, puff->alpha * haloAlpha * 1.6f));
            }
        }
    });
    restore();
}

void objHazardGlow::renderRockHeads()
{
    setBlendMode(Blend::Light);
    rockList.forEach([](const std::shared_ptr<objMRock>& rock) {
        setDrawColor(255, 110, 30);
        glow(rock->x, rock->y, headGlowScale, 0.8f);
        setDrawColor(255, 240, 200);
        glow(rock->x, rock->y, headScale, 1.0f);
    });
    restore();
}

std::vector<objHazardGlow::Flash>& objHazardGlow::flashes()
{
    static std::vector<Flash> shown;
    return shown;
}

void objHazardGlow::clearFlashes()
{
    flashes().clear();
}

void objHazardGlow::meteorBurst(float x, float y)
{
    flashes().push_back({x, y, flashFrames});
}

void objHazardGlow::renderMeteor()
{
    renderFlashes();
    if (!world || !world->meteor || !world->meteor->imgChasis) {
        return;
    }
    const objImage& sprite = *world->meteor->imgChasis;
    const float x = sprite.x + meteorCentreX;
    const float y = sprite.y + meteorCentreY;
    // The tail points back along the flight: meteors fall down and to the right.
    const double vx = world->meteor->physics->speed.x;
    const double vy = -world->meteor->physics->speed.y;
    const double length = std::sqrt(vx * vx + vy * vy);
    const float dx = length > 0.0 ? static_cast<float>(-vx / length) : -0.7f;
    const float dy = length > 0.0 ? static_cast<float>(-vy / length) : -0.7f;
    setBlendMode(Blend::Light);
    for (int i = tailSteps; i >= 1; --i) {
        const float share = 1.0f - static_cast<float>(i) / static_cast<float>(tailSteps + 1);
        setDrawColor(255, static_cast<int>(90 + 80 * share), 30);
        glow(x + dx * tailStep * static_cast<float>(i), y + dy * tailStep * static_cast<float>(i),
             meteorGlowScale * (0.35f + 0.4f * share), 0.5f * share);
    }
    setDrawColor(255, 100, 20);
    glow(x, y, meteorGlowScale, 0.55f);
    restore();
}
