// The browser's build has no worker threads: a sprite's picture is decoded when it is first needed.
#include "platform/SpriteDecoder.h"

void SpriteDecoder::request(const std::shared_ptr<SpriteData>& /*sprite*/, const std::string& /*path*/) {}

SpriteDecoder::Taken SpriteDecoder::take(const SpriteData* /*sprite*/, DecodedImage& /*image*/,
                                         std::string& /*error*/)
{
    return Taken::notQueued;
}

void SpriteDecoder::deliverFinished() {}

int SpriteDecoder::pending()
{
    return 0;
}
