// The browser's build has no worker threads: the pictures asked for ahead of their use are decoded one a
// frame between frames, once their files are here; one needed sooner is decoded when it is first needed.
#include "platform/SpriteDecoder.h"

#include <deque>
#include <utility>

#include "platform/Files.h"
#include "platform/SpriteData.h"

namespace {

std::deque<std::pair<std::weak_ptr<SpriteData>, std::string>> queue;

}  // namespace

void SpriteDecoder::request(const std::shared_ptr<SpriteData>& sprite, const std::string& path)
{
    for (const auto& entry : queue) {
        if (entry.first.lock() == sprite) {
            return;
        }
    }
    queue.emplace_back(sprite, path);
}

SpriteDecoder::Taken SpriteDecoder::take(const SpriteData* sprite, DecodedImage& /*image*/, std::string& /*error*/)
{
    std::erase_if(queue, [sprite](const auto& entry) {
        const auto queued = entry.first.lock();
        return !queued || queued.get() == sprite;
    });
    return Taken::notQueued;
}

void SpriteDecoder::deliverFinished()
{
    while (!queue.empty()) {
        const std::shared_ptr<SpriteData> sprite = queue.front().first.lock();
        if (!sprite || !sprite->awaitingPixels()) {
            queue.pop_front();
            continue;
        }
        if (!allDataArrived()) {
            return;
        }
        const std::string path = queue.front().second;
        queue.pop_front();
        DecodedImage image;
        std::string error;
        const bool ok = ImageLoader::load(path, image, error);
        sprite->adopt(ok, std::move(image), error);
        return;
    }
}

int SpriteDecoder::pending()
{
    return static_cast<int>(queue.size());
}
