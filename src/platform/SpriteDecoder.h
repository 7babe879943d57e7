// Decoding of sprites' pictures on a worker thread, ahead of their first use, so that a frame that first
// draws a large picture (the explosion strip, say) does not stall while it is decoded. The worker only
// reads files and fills buffers; sprites and textures are touched on the main thread alone, which takes the
// finished pictures at the end of each frame (or at once, waiting if need be, when one is needed sooner).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ImageLoader.h"

class SpriteData;

class SpriteDecoder {
public:
    // Queues the decoding of the sprite's file, unless its pixels are decoded or queued already.
    static void request(const std::shared_ptr<SpriteData>& sprite, const std::string& path);

    enum class Taken { notQueued, decoded, failed };
    // The sprite's picture if it was queued: a finished one is handed over, one being decoded is waited for,
    // one not started yet is dropped from the queue (notQueued: the caller decodes it itself). error holds
    // the reason when failed.
    static Taken take(const SpriteData* sprite, DecodedImage& image, std::string& error);

    // A picture decoded for a sprite that is still there.
    struct Finished {
        std::shared_ptr<SpriteData> sprite;
        bool ok = false;
        DecodedImage image;
        std::string error;
    };
    // Main thread, once a frame: the pictures finished since the last call, for their sprites to adopt
    // (see SpriteData::adopt).
    static std::vector<Finished> takeFinished();

    // Pictures queued or being decoded (for tests and benchmarks).
    static int pending();
};
