#include "flight/objMeteorShower.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/objExplosion.h"
#include "core/objGame.h"
#include "flight/objHazardGlow.h"
#include "flight/objPhysics.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

std::shared_ptr<objMeteorShower> meteorShower;
RockList rockList;
RockParticleList rockParticleList;

std::shared_ptr<objMeteorShower> objMeteorShower::newShower()
{
    return std::make_shared<objMeteorShower>();
}

void objMeteorShower::update()
{
    // At the limit the second test is skipped, so no random number is drawn.
    if (rockList.size() < static_cast<std::size_t>(maxRocks) && randomInt(0, 100) == 0) {
        launchrock();
    }
    // Rocks go first, so a puff made in this pass already moves and ages once in the pass below.
    rockList.forEach([](const std::shared_ptr<objMRock>& rock) { rock->update(); });
    rockParticleList.forEach([](const std::shared_ptr<objMParticle>& puff) { puff->update(); });
}

void objMeteorShower::launchrock()
{
    const int angle = randomInt(95, 130);
    // Starts 100 pixels above the top of the screen.
    objMRock::createRock(randomInt(0, 700), -100, 3.0f, static_cast<float>(angle));
}

void objMeteorShower::removePieces()
{
    // Goes through the rock's own remove, so clearing the shower also sets off its blast, sound
    // and explosion.
    rockList.forEach([](const std::shared_ptr<objMRock>& rock) { rock->remove(); });
    rockParticleList.forEach([](const std::shared_ptr<objMParticle>& puff) { puff->remove(); });
}

void objMeteorShower::render()
{
    // The single meteor burns in the same pass as the shower's rocks.
    objHazardGlow::renderMeteor();
    if (rockParticleList.empty()) {
        return;
    }
    objHazardGlow::renderTrailHalos();
    // One state for all puffs, so the renderer can batch the whole trail field.
    setBlendMode(Blend::Light);
    setDrawColor(255, 216, 116);
    setDrawScale(0.15f, 0.15f);
    rockParticleList.forEach([](const std::shared_ptr<objMParticle>& puff) { puff->render(); });
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
    setBlendMode(Blend::Alpha);
    objHazardGlow::renderRockHeads();
}

std::shared_ptr<objMRock> objMRock::createRock(int x, int y, float vSpeed, float angle)
{
    auto rock = std::make_shared<objMRock>();
    rock->x = static_cast<float>(x);
    rock->y = static_cast<float>(y);
    rock->angle = static_cast<int>(angle);
    rock->life = randomInt(100, 200);
    rock->vSpeed = vSpeed;
    rock->speed = objVector::CreateFromScalarRotation(static_cast<float>(rock->angle), vSpeed);
    soundMan->playAudio(soundChannel::swoosh, sndSwoosh);
    rock->link = rockList.append(rock);
    return rock;
}

void objMRock::update()
{
    --plCounter;
    if (plCounter == 0) {
        const int left = static_cast<int>(x - 2.0f);
        const int right = static_cast<int>(x + 2.0f);
        // Puffs take the rock's direction at a fifth of its speed: 3.0 gives 0.6, so they fall
        // behind and form the trail.
        objMParticle::createParticle(randomInt(left, right), static_cast<int>(y), vSpeed * 0.2f,
                                     static_cast<float>(angle), rockParticleList);
        plCounter = plDelay;
    }
    --life;
    x = static_cast<float>(x + speed.x);
    y = static_cast<float>(y + speed.y);
    if (life == 0 || y > static_cast<float>(ground)) {
        remove();
    }
}

void objMRock::remove()
{
    if (!rockList.contains(link)) {
        return;
    }
    blastImpulse(static_cast<int>(x), static_cast<int>(static_cast<float>(objPhysics::ground) - y), 100, 1.0f);
    soundMan->setBalance(soundChannel::explosions, 0.0f);
    soundMan->setVolume(soundChannel::explosions, sfxVolume);
    // The small burst shows just behind the station's first flood light.
    ImageLink beforeLink;
    if (station && station->floodLightArray[0] && station->floodLightArray[0]->image) {
        beforeLink = station->floodLightArray[0]->image->iLink;
    }
    objExplosion::newExplosion(static_cast<int>(x - 20.0f), static_cast<int>(y - 15.0f), beforeLink, 0.2f,
                               sndExplosion3);
    rockList.remove(link);
}

std::shared_ptr<objMParticle> objMParticle::createParticle(int x, int y, float speed, float angle,
                                                           RockParticleList& list)
{
    auto puff = std::make_shared<objMParticle>();
    puff->x = static_cast<float>(x);
    puff->y = static_cast<float>(y);
    puff->angle = static_cast<int>(angle);
    puff->speed = objVector::CreateFromScalarRotation(static_cast<float>(puff->angle), speed);
    // Spreads a fade from 1 to 0 over the puff's starting life, so it must be worked out before
    // update counts life down.
    puff->alphaDecay = 1.0f / static_cast<float>(puff->life);
    // A plain pointer that does not own the list, so the list has to outlive the puff.
    puff->particleList = &list;
    puff->link = list.append(puff);
    return puff;
}

void objMParticle::update()
{
    x = static_cast<float>(x + speed.x);
    y = static_cast<float>(y + speed.y);
    --life;
    // A bright head, then a quick drop to a dimmer glow that fades out.
    if (life == 90) {
        alpha = 0.4f;
    }
    // After the drop at 90 the decay runs for 90 down to 21, 70 times in all; over the last 20
    // steps alpha holds still.
    if (life > 20) {
        alpha -= alphaDecay;
    }
    if (life == 0) {
        remove();
    }
}

void objMParticle::remove()
{
    if (particleList != nullptr) {
        particleList->remove(link);
    }
}

void objMParticle::render()
{
    // A faded puff still moves but costs no drawing.
    if (alpha <= 0.0f) {
        return;
    }
    // Sets alpha alone; colour, scale and blend mode come from objMeteorShower::render, which must
    // have set them first.
    setDrawAlpha(alpha);
    drawSprite(imgDust, x, y, 0);
}
