// The browser's build has no worker threads: the pictures asked for ahead of their use are decoded one a
// frame between frames, in the order they were asked for, each once its file is here (one of the rest of
// the data waits for it, the others go on); one needed sooner is decoded when it is first needed.
#include "platform/SpriteDecoder.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/Backend.h"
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

std::vector<SpriteDecoder::Finished> SpriteDecoder::takeFinished()
{
    std::erase_if(queue, [](const auto& entry) {
        const auto sprite = entry.first.lock();
        return !sprite || !sprite->awaitingPixels();
    });
    // The first picture whose file is here; those still on their way wait for the rest of the data.
    const auto next = std::find_if(queue.begin(), queue.end(),
                                   [](const auto& entry) { return !dataFileComing(entry.second); });
    if (next == queue.end()) {
        return {};
    }
    const std::shared_ptr<SpriteData> sprite = next->first.lock();
    const std::string path = next->second;
    queue.erase(next);
    std::vector<Finished> finished(1);
    finished[0].sprite = sprite;
    finished[0].ok = ImageLoader::load(path, finished[0].image, finished[0].error);
    return finished;
}

int SpriteDecoder::pending()
{
    return static_cast<int>(queue.size());
}
