// The one-shot explosion animation: plays its sound at once, bursts, fades and leaves the draw list.
#pragma once

#include "core/objAnimation.h"
#include "platform/Audio.h"

class objExplosion : public objAnimation {
public:
    float force = 0.0f;

    static void newExplosion(int x, int y, const ImageLink& beforeLink, float scale, const Sound& sound);
};
