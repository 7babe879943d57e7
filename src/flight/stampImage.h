// Blends one sprite frame into the pixels of another (the station burns its scorch marks in this way).
#pragma once

#include "platform/Sprite.h"

// Blends frame `frame` of `source` into frame `targetFrame` of `target` with its top-left corner at
// (offsetX, offsetY); pixels falling outside the target are skipped. With `onlyOpaque` only fully opaque
// target pixels change. Returns false, after "image doesnt exist" on standard error, without a source.
bool stampImage(const Sprite& source, int frame, const Sprite& target, int targetFrame, int offsetX, int offsetY,
                bool onlyOpaque, float alphaScale, float colourScale);
