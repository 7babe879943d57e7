#include "ui/objNotice.h"

#include <algorithm>
#include <cmath>

#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

// The PODS readout of the top panel: its label and number.
constexpr int boxLeft = 2;
constexpr int boxTop = 21;
constexpr int boxWidth = 74;
constexpr int boxHeight = 21;
constexpr float podsNumberX = 50.0f;
constexpr float podsNumberY = 20.0f;
// The number pulses three times a second.
constexpr int pulseFrames = 20;

}  // namespace

void objNotice::show(const std::string& words)
{
    text = words;
    left = showFrames;
}

std::string objNotice::lossText(Loss why)
{
    switch (why) {
    case Loss::AboveWorld:
        return _("Pod lost: it flew too high.");
    case Loss::OutOfRange:
        return _("Pod lost: it flew out of range.");
    case Loss::Crashed:
        break;
    }
    return _("Pod destroyed.");
}

void objNotice::podLost(Loss why)
{
    show(lossText(why));
    podsLeft = podsFrames;
}

void objNotice::update()
{
    left = std::max(0, left - 1);
    podsLeft = std::max(0, podsLeft - 1);
}

void objNotice::clear()
{
    text.clear();
    left = 0;
    podsLeft = 0;
}

float objNotice::podsMark() const
{
    if (podsLeft <= 0) {
        return 0.0f;
    }
    const float remaining = static_cast<float>(podsLeft) / static_cast<float>(podsFrames);
    if (gameOptions.reduceFlashing) {
        return remaining;
    }
    return (podsLeft / (pulseFrames / 2)) % 2 == 0 ? 1.0f : 0.0f;
}

void objNotice::render() const
{
    const float mark = podsMark();
    if (mark > 0.0f) {
        setDrawColor(255, 40, 40);
        setDrawAlpha(mark);
        drawBox(boxLeft, boxTop, boxWidth, boxHeight, 2);
        setFont(fontMain);
        drawString(std::to_string(std::max(0, podRemaining - 1)), podsNumberX, podsNumberY);
        setDrawAlpha(1.0f);
    }
    if (left > 0 && !text.empty()) {
        const float alpha = std::min(1.0f, static_cast<float>(left) / static_cast<float>(fadeFrames));
        setFont(fontMain);
        const int width = stringWidth(text);
        const float x = static_cast<float>((800 - width) / 2);
        setDrawColor(0, 0, 0);
        setDrawAlpha(0.6f * alpha);
        fillRect(x - 10.0f, static_cast<float>(row - 2), static_cast<float>(width + 20),
                 static_cast<float>(fontHeight() + 4));
        setDrawColor(255, 110, 80);
        setDrawAlpha(alpha);
        drawString(text, x, static_cast<float>(row));
        setDrawAlpha(1.0f);
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}
