#include "platform/SpriteData.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/ImageLoader.h"
#include "platform/PlatformInternal.h"
#include "platform/Sprite.h"
#include "platform/SpriteDecoder.h"

namespace {

std::atomic<bool> brokenPicture{false};

// The game was told at start-up that the picture is fine; it cannot go on without it. This may be the middle
// of a frame, even the decoder's thread: the picture is said and marked, and the main loop ends the run.
void reportBrokenPicture(const std::string& reason)
{
    std::fprintf(stderr, "ovix: %s; the picture was fine at start-up, the game cannot go on\n", reason.c_str());
    std::fflush(stderr);
    brokenPicture = true;
}

// The handles of sprites gone, until the GL device takes them. Never destroyed: sprites held by the game's
// globals go at exit, after the statics of this file may have.
struct GoneHandles {
    std::mutex mutex;
    std::vector<uint32_t> handles;
};

GoneHandles& goneHandles()
{
    static GoneHandles* const gone = new GoneHandles;
    return *gone;
}

}  // namespace

// alphaAt() returns this byte's address with step 0, so it has to outlive the call.
const uint8_t SpriteData::solid = 255;

bool pictureBroken()
{
    return brokenPicture;
}

void forgetBrokenPicture()
{
    brokenPicture = false;
}

// The lower bounds of 1 keep later arithmetic valid: clampFrame() needs a range that is not
// reversed and cellOrigin() divides by columns_. A partial column at the right edge is not
// counted: an image 100 wide with cells of 30 has 3 columns.
SpriteData::SpriteData(int imageWidth, int imageHeight, std::vector<uint8_t> rgba, int cellWidth, int cellHeight,
                       int firstCell, int frameCount)
    : imageWidth_(imageWidth),
      imageHeight_(imageHeight),
      rgba_(std::move(rgba)),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      firstCell_(firstCell),
      frameCount_(std::max(frameCount, 1)),
      columns_(std::max(imageWidth / std::max(cellWidth, 1), 1))
{
    // Sprites may be made on any thread; none takes another's name.
    static std::atomic<uint32_t> nextHandle{1};
    // Relaxed order is enough: the number has to be unique, but it orders no other memory between
    // threads.
    handle_ = nextHandle.fetch_add(1, std::memory_order_relaxed);
}

// Delegates with an empty pixel buffer, then clears decoded_ so that the first read of pixels or
// alpha calls decode(). Opaqueness is recorded only when it is true; otherwise isOpaque() finds
// out by scanning.
SpriteData::SpriteData(const std::string& source, int imageWidth, int imageHeight, bool opaque, int cellWidth,
                       int cellHeight, int firstCell, int frameCount)
    : SpriteData(imageWidth, imageHeight, {}, cellWidth, cellHeight, firstCell, frameCount)
{
    source_ = source;
    decoded_ = false;
    if (opaque) {
        opaque_ = true;
        opaqueKnown_ = true;
    }
}

SpriteData::~SpriteData()
{
    GoneHandles& gone = goneHandles();
    const std::lock_guard<std::mutex> lock(gone.mutex);
    gone.handles.push_back(handle_);
}

void SpriteData::takeGoneHandles(std::vector<uint32_t>& handles)
{
    handles.clear();
    GoneHandles& gone = goneHandles();
    const std::lock_guard<std::mutex> lock(gone.mutex);
    handles.swap(gone.handles);
}

SpriteData::PixelArea SpriteData::takeChanges()
{
    const PixelArea area = changes_;
    changes_ = PixelArea{};
    return area;
}

void SpriteData::setHandle(int x, int y)
{
    handleX_ = x;
    handleY_ = y;
}

int SpriteData::clampFrame(int frame) const
{
    return std::clamp(frame, 0, frameCount_ - 1);
}

// Cells are numbered row by row. With 4 columns of 32 x 32 cells and firstCell_ 2, frame 3 is cell
// 5, whose corner is (32, 32).
void SpriteData::cellOrigin(int frame, int& x, int& y) const
{
    const int cell = firstCell_ + clampFrame(frame);
    x = (cell % columns_) * cellWidth_;
    y = (cell / columns_) * cellHeight_;
}

bool SpriteData::isOpaque() const
{
    // The scan covers the whole image, not one frame, and its result is cached until setPixel()
    // makes it doubtful. It may decode the picture through alphaAt().
    if (!opaqueKnown_) {
        opaque_ = true;
        const size_t count = static_cast<size_t>(imageWidth_) * static_cast<size_t>(imageHeight_);
        int step = 1;
        const uint8_t* alpha = alphaAt(0, 0, step);
        for (size_t i = 0; i < count; ++i) {
            if (alpha[i * static_cast<size_t>(step)] != 255) {
                opaque_ = false;
                break;
            }
        }
        opaqueKnown_ = true;
    }
    return opaque_;
}

// Builds a cell's outline in one pass over its alpha and caches it by cell number. Cells that
// reach outside the image get null, since the pass would read beyond the pixels. The pointer leads
// into outlines_, so a later call that enlarges the vector can invalidate it.
const SpriteData::Outline* SpriteData::outline(int cellX, int cellY)
{
    if (written_ || cellWidth_ <= 0 || cellHeight_ <= 0 || cellX < 0 || cellY < 0
        || cellX + cellWidth_ > imageWidth_ || cellY + cellHeight_ > imageHeight_) {
        return nullptr;
    }
    const size_t cell = static_cast<size_t>(cellY / cellHeight_) * static_cast<size_t>(columns_)
                        + static_cast<size_t>(cellX / cellWidth_);
    if (cell >= outlines_.size()) {
        outlines_.resize(cell + 1);
    }
    if (outlines_[cell]) {
        return &*outlines_[cell];
    }
    Outline& o = outlines_[cell].emplace();
    // Texel (x, y) covers [x, x + 1] x [y, y + 1]; with the margin it is [x - 1, x + 2] x [y - 1, y + 2].
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int minSum = 0;
    int maxSum = 0;
    int minDiff = 0;
    int maxDiff = 0;
    int runTop = cellY;
    // For each column, how many fully opaque texels end at the row being read: the largest opaque
    // rectangle ending at each row is then the largest rectangle under these heights.
    std::vector<int> heights(static_cast<size_t>(cellWidth_), 0);
    std::vector<int> rising;
    long largest = 0;
    for (int y = cellY; y < cellY + cellHeight_; ++y) {
        int step = 1;
        const uint8_t* alpha = alphaAt(cellX, y, step);
        bool rowOpaque = true;
        for (int x = cellX; x < cellX + cellWidth_; ++x, alpha += step) {
            // The solid areas need alpha 255, while the octagon takes in every texel whose alpha
            // is not 0, so the two tests are kept apart.
            rowOpaque = rowOpaque && *alpha == 255;
            int& height = heights[static_cast<size_t>(x - cellX)];
            height = *alpha == 255 ? height + 1 : 0;
            if (*alpha == 0) {
                continue;
            }
            if (o.empty) {
                o.empty = false;
                minX = maxX = x;
                minY = maxY = y;
                minSum = maxSum = x + y;
                minDiff = maxDiff = x - y;
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            minSum = std::min(minSum, x + y);
            maxSum = std::max(maxSum, x + y);
            minDiff = std::min(minDiff, x - y);
            maxDiff = std::max(maxDiff, x - y);
        }
        // Columns whose heights still rise, left to right; a lower column closes the taller ones before it.
        rising.clear();
        for (int x = 0; x <= cellWidth_; ++x) {
            // The extra column of height 0 past the right edge closes whatever is still rising.
            // For heights 2, 3, 1, column 2 closes the 3 (area 3) and then the 2, which reaches
            // back to column 0 (area 2 x 2 = 4); the extra column closes the 1 (area 3), so 4
            // wins.
            const int height = x < cellWidth_ ? heights[static_cast<size_t>(x)] : 0;
            while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(top) * (x - left);
                if (area > largest) {
                    largest = area;
                    o.solidLeft = cellX + left;
                    o.solidRight = cellX + x;
                    o.solidTop = y + 1 - top;
                    o.solidBottom = y + 1;
                }
            }
            rising.push_back(x);
        }
        // A row with a gap restarts the run below it. The strict comparison keeps the upper of two
        // equally long runs.
        if (!rowOpaque) {
            runTop = y + 1;
        } else if (y + 1 - runTop > o.opaqueBottom - o.opaqueTop) {
            o.opaqueTop = runTop;
            o.opaqueBottom = y + 1;
        }
    }
    if (!o.empty) {
        o.minX = static_cast<float>(minX - 1);
        o.maxX = static_cast<float>(maxX + 2);
        o.minY = static_cast<float>(minY - 1);
        o.maxY = static_cast<float>(maxY + 2);
        // The corners of the widened texel give these offsets: the smallest sum is (x - 1) + (y -
        // 1), the largest (x + 2) + (y + 2), and the differences reach 3 either way. A lone texel
        // at (5, 3) gets sums 6 to 12 and differences -1 to 5.
        o.minSum = static_cast<float>(minSum - 2);
        o.maxSum = static_cast<float>(maxSum + 4);
        o.minDiff = static_cast<float>(minDiff - 3);
        o.maxDiff = static_cast<float>(maxDiff + 3);
    }
    return &o;
}

void SpriteData::decode() const
{
    DecodedImage image;
    std::string error;
    const SpriteDecoder::Taken taken = SpriteDecoder::take(this, image, error);
    bool ok = taken == SpriteDecoder::Taken::decoded;
    // Only a picture that was not queued is loaded here; a failure on the worker is final and goes
    // to place() with its reason.
    if (taken == SpriteDecoder::Taken::notQueued) {
        ok = ImageLoader::load(source_, image, error);
    }
    place(ok, image, error);
}

void SpriteData::place(bool ok, DecodedImage& image, const std::string& error) const
{
    if (ok && (image.width != imageWidth_ || image.height != imageHeight_)) {
        ok = false;
        reportBrokenPicture(source_ + ": the picture is now " + std::to_string(image.width) + " x "
                            + std::to_string(image.height) + ", it was " + std::to_string(imageWidth_) + " x "
                            + std::to_string(imageHeight_));
    } else if (!ok) {
        reportBrokenPicture(error);
    }
    // A broken picture is drawn and tested as see-through for what is left of the run.
    rgba_ = ok ? std::move(image.rgba)
               : std::vector<uint8_t>(static_cast<std::size_t>(imageWidth_) * static_cast<std::size_t>(imageHeight_) * 4, 0);
    decoded_ = true;
}

bool SpriteData::adopt(bool ok, DecodedImage image, const std::string& error)
{
    if (decoded_) {
        return false;
    }
    place(ok, image, error);
    return true;
}

void SpriteData::uploaded()
{
    // Pixels made in memory or written to could not be restored from a file. The test for empty
    // rgba_ also protects a second call: it would otherwise empty alpha_ and declare the sprite
    // opaque.
    if ((source_.empty() && !whiteUnderAlpha_) || written_ || rgba_.empty()) {
        return;
    }
    const size_t count = rgba_.size() / 4;
    alpha_.resize(count);
    bool opaque = true;
    for (size_t i = 0; i < count; ++i) {
        alpha_[i] = rgba_[i * 4 + 3];
        opaque = opaque && alpha_[i] == 255;
    }
    if (opaque) {
        // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
        std::vector<uint8_t>().swap(alpha_);
    }
    opaque_ = opaque;
    opaqueKnown_ = true;
    std::vector<uint8_t>().swap(rgba_);
}

const uint8_t* SpriteData::pixels()
{
    if (!decoded_) {
        decode();
    }
    if (rgba_.empty()) {
        DecodedImage image;
        std::string error;
        const size_t count = static_cast<size_t>(imageWidth_) * static_cast<size_t>(imageHeight_);
        if (!whiteUnderAlpha_ && ImageLoader::load(source_, image, error) && image.width == imageWidth_
            && image.height == imageHeight_) {
            rgba_ = std::move(image.rgba);
        } else {
            // White under the alpha that is known: what the picture is, or the best left of it when its file
            // is gone or changed since.
            rgba_.assign(count * 4, 255);
            for (size_t i = 0; i < count && !alpha_.empty(); ++i) {
                rgba_[i * 4 + 3] = alpha_[i];
            }
        }
        // The alpha is now part of rgba_, which alphaAt() looks at first.
        std::vector<uint8_t>().swap(alpha_);
    }
    return rgba_.data();
}

void SpriteData::setPixel(int imageX, int imageY, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    written_ = true;
    ++version_;
    uint8_t* p = const_cast<uint8_t*>(pixelAt(imageX, imageY));
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
    if (a != 255) {
        opaque_ = false;
        opaqueKnown_ = true;
    } else if (!opaque_) {
        opaqueKnown_ = false;
    }
    if (changes_.empty()) {
        changes_ = PixelArea{imageX, imageY, imageX + 1, imageY + 1};
    } else {
        changes_ = PixelArea{std::min(changes_.x0, imageX), std::min(changes_.y0, imageY),
                             std::max(changes_.x1, imageX + 1), std::max(changes_.y1, imageY + 1)};
    }
}
