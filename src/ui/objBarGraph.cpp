#include "ui/objBarGraph.h"

#include <algorithm>
#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

std::shared_ptr<objBarGraph> objBarGraph::createNew(int x, int y, int w, int h, int least, int most)
{
    auto bar = std::make_shared<objBarGraph>();
    bar->x = x;
    bar->y = y;
    bar->w = w;
    bar->h = h;
    bar->least = static_cast<float>(least);
    bar->most = static_cast<float>(most);
    return bar;
}

void objBarGraph::set(float v)
{
    value = v;
    // The fill is measured from zero, not from `least`; a value past the top fills the bar and no more.
    mFactor = static_cast<float>(std::min(1.0, static_cast<double>(v / (most - least))) * w);
}

void objBarGraph::animatedSet(float v)
{
    newValue = v;
    isAnimating = 1;
    soundMan->playAudio(soundChannel::counter, sndCounter);
}

void objBarGraph::render()
{
    // The count advances with the drawing, and stops on the first step that reaches the target, so it
    // may end up to one step above it.
    if (isAnimating != 0) {
        value += animationInc;
        if (value >= newValue) {
            isAnimating = 0;
            soundMan->stopAudio(soundChannel::counter);
        }
        set(value);
    }

    setDrawColor(colorR, colorG, colorB);
    if (direction == leftToRight) {
        fillRect(static_cast<float>(x), static_cast<float>(y), mFactor, static_cast<float>(h));
    }
    setDrawColor(255, 255, 255);
    drawBox(x, y, w, h, 1);

    if (showValue != 0) {
        drawString(std::to_string(static_cast<int>(value)), static_cast<float>(x + w + 10),
                   static_cast<float>(y - 3));
    }
}
