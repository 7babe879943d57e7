#include "core/objExplosion.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/AssetCatalogue.h"
#include "core/Assets.h"

void objExplosion::newExplosion(int x, int y, const ImageLink& beforeLink, float scale, const Sound& sound)
{
    auto explosion = std::make_shared<objExplosion>();
    explosion->setUp(stripExplosion, x, y);
    explosion->mode = onshot;
    explosion->scaleX = scale;
    explosion->scaleY = scale;
    explosion->isRunning = 1;
    explosion->length = catalogue::stripExplosion.frames;
    explosion->framRate = 0.5f;
    soundMan->playAudio(soundChannel::explosions, sound);
    insert(explosion, beforeLink);
}
