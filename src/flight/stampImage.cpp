/*
 * Walks over the source frame pixel by pixel, reads the target pixel beneath and writes the blend
 * of the two straight back. The target is changed in place, so a later stamp blends over the
 * result of an earlier one.
 */
#include "flight/stampImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

int channel(uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFFu);
}

// One target pixel after blending source pixel s over target pixel d.
uint32_t blend(uint32_t s, uint32_t d, float alphaScale, float colourScale)
{
    // An opaque source pixel replaces the target outright.
    const float sA = static_cast<float>(channel(s, 24)) * alphaScale;
    // Only a scaled alpha of exactly 255 counts as opaque; 255 at scale 0.5 gives 127.5 and keeps
    // the target in the mix.
    const float dA = sA == 255.0f ? 0.0f : static_cast<float>(channel(d, 24));
    const int total = static_cast<int>(dA + sA);
    // A faint source over a transparent pixel adds less than one step of alpha: nothing to blend.
    if (total <= 0) {
        // Leaving here also keeps the divisions by total below away from zero.
        return d;
    }
    // The stored alpha is capped, but total stays uncapped as the divisor: 127.5 over 255 makes
    // total 382 and stores 255.
    uint32_t result = static_cast<uint32_t>(std::min(total, 255)) << 24;
    for (const int shift : {16, 8, 0}) {
        const float sk = static_cast<float>(channel(s, shift));
        const float dk = static_cast<float>(channel(d, shift));
        const float mixed = sk * colourScale * sA / static_cast<float>(total)
                            + (dA / static_cast<float>(total)) * (dk * dA / static_cast<float>(total));
        // A colourScale above 1 can pass 255, and without the clamp the excess bits would spill
        // into the neighbouring channel.
        const int value = std::clamp(static_cast<int>(mixed), 0, 255);
        result |= static_cast<uint32_t>(value) << shift;
    }
    return result;
}

}  // namespace

bool stampImage(const Sprite& source, int frame, const Sprite& target, int targetFrame, int offsetX, int offsetY,
                bool onlyOpaque, float alphaScale, float colourScale)
{
    if (!source) {
        std::fputs("image doesnt exist\n", stderr);
        return false;
    }
    // A missing target fails without a message, unlike a missing source.
    if (!target) {
        return false;
    }
    const int width = spriteWidth(source);
    const int height = spriteHeight(source);
    const int targetWidth = spriteWidth(target);
    const int targetHeight = spriteHeight(target);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const int tx = offsetX + i;
            const int ty = offsetY + j;
            if (tx < 0 || ty < 0 || tx >= targetWidth || ty >= targetHeight) {
                continue;
            }
            const uint32_t s = readPixel(source, frame, i, j);
            const uint32_t d = readPixel(target, targetFrame, tx, ty);
            const float sA = static_cast<float>(channel(s, 24)) * alphaScale;
            if (sA == 0.0f || (onlyOpaque && channel(d, 24) != 255)) {
                continue;
            }
            writePixel(target, targetFrame, tx, ty, blend(s, d, alphaScale, colourScale));
        }
    }
    // True even when no pixel changed, for instance with the source wholly outside the target.
    return true;
}
