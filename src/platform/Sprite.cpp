#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawState.h"
#include "platform/ImageLoader.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteData.h"
#include "platform/SpriteDecoder.h"

namespace {

std::string loadError;

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

// A frame placed on the screen about its handle under the drawing state.
struct Placement {
    const SpriteData* sprite = nullptr;
    int cellX = 0;
    int cellY = 0;
    double x = 0.0;
    double y = 0.0;
};

Placement place(const Sprite& sprite, float x, float y, int frame)
{
    Placement p;
    p.sprite = sprite.get();
    sprite->cellOrigin(frame, p.cellX, p.cellY);
    p.x = static_cast<double>(x) + drawState().originX;
    p.y = static_cast<double>(y) + drawState().originY;
    return p;
}

bool opaqueAt(const Placement& p, int localX, int localY)
{
    int step = 1;
    return *p.sprite->alphaAt(p.cellX + localX, p.cellY + localY, step) != 0;
}

// One-to-one pixels: the sprite's first column lands on the screen column whose centre it covers.
bool overlapPlain(const Placement& a, const Placement& b)
{
    const int aLeft = static_cast<int>(std::ceil(a.x - 0.5)) - a.sprite->handleX();
    const int aTop = static_cast<int>(std::ceil(a.y - 0.5)) - a.sprite->handleY();
    const int bLeft = static_cast<int>(std::ceil(b.x - 0.5)) - b.sprite->handleX();
    const int bTop = static_cast<int>(std::ceil(b.y - 0.5)) - b.sprite->handleY();
    const int left = std::max(aLeft, bLeft);
    const int right = std::min(aLeft + a.sprite->cellWidth(), bLeft + b.sprite->cellWidth());
    const int top = std::max(aTop, bTop);
    const int bottom = std::min(aTop + a.sprite->cellHeight(), bTop + b.sprite->cellHeight());
    if (left >= right || top >= bottom) {
        return false;
    }
    const int width = right - left;
    for (int row = top; row < bottom; ++row) {
        int stepA = 1;
        int stepB = 1;
        const uint8_t* pa = a.sprite->alphaAt(a.cellX + left - aLeft, a.cellY + row - aTop, stepA);
        const uint8_t* pb = b.sprite->alphaAt(b.cellX + left - bLeft, b.cellY + row - bTop, stepB);
        for (int i = 0; i < width; ++i) {
            if ((pa[stepA * i] != 0) && (pb[stepB * i] != 0)) {
                return true;
            }
        }
    }
    return false;
}

// The inverse of scale-then-rotate about the handle: screen point to the frame's pixel coordinates.
struct Inverse {
    double m00 = 1.0;
    double m01 = 0.0;
    double m10 = 0.0;
    double m11 = 1.0;
    double x = 0.0;
    double y = 0.0;
    double handleX = 0.0;
    double handleY = 0.0;
    // Screen bounding box of the frame.
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

Inverse inverseOf(const Placement& p, double scaleX, double scaleY, double c, double s)
{
    Inverse inv;
    inv.m00 = c / scaleX;
    inv.m01 = s / scaleX;
    inv.m10 = -s / scaleY;
    inv.m11 = c / scaleY;
    inv.x = p.x;
    inv.y = p.y;
    inv.handleX = p.sprite->handleX();
    inv.handleY = p.sprite->handleY();
    const double corners[4][2] = {{0.0, 0.0},
                                  {static_cast<double>(p.sprite->cellWidth()), 0.0},
                                  {0.0, static_cast<double>(p.sprite->cellHeight())},
                                  {static_cast<double>(p.sprite->cellWidth()), static_cast<double>(p.sprite->cellHeight())}};
    for (int i = 0; i < 4; ++i) {
        const double lx = (corners[i][0] - inv.handleX) * scaleX;
        const double ly = (corners[i][1] - inv.handleY) * scaleY;
        const double sx = p.x + c * lx - s * ly;
        const double sy = p.y + s * lx + c * ly;
        if (i == 0) {
            inv.minX = inv.maxX = sx;
            inv.minY = inv.maxY = sy;
        } else {
            inv.minX = std::min(inv.minX, sx);
            inv.maxX = std::max(inv.maxX, sx);
            inv.minY = std::min(inv.minY, sy);
            inv.maxY = std::max(inv.maxY, sy);
        }
    }
    return inv;
}

// Whether the frame is opaque under a screen pixel's centre, given that centre in the frame's pixel
// coordinates.
bool opaqueAtLocal(const Placement& p, double lx, double ly)
{
    if (lx < 0.0 || ly < 0.0 || lx >= p.sprite->cellWidth() || ly >= p.sprite->cellHeight()) {
        return false;
    }
    return opaqueAt(p, static_cast<int>(lx), static_cast<int>(ly));
}

// Scaled or rotated: test the centre of every screen pixel both frames may cover.
bool overlapTransformed(const Placement& a, const Placement& b)
{
    const DrawState& state = drawState();
    if (state.scaleX == 0.0f || state.scaleY == 0.0f) {
        return false;
    }
    const double angle = state.rotation * degreesToRadians;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Inverse ia = inverseOf(a, state.scaleX, state.scaleY, c, s);
    const Inverse ib = inverseOf(b, state.scaleX, state.scaleY, c, s);
    const double left = std::max(ia.minX, ib.minX);
    const double right = std::min(ia.maxX, ib.maxX);
    const double top = std::max(ia.minY, ib.minY);
    const double bottom = std::min(ia.maxY, ib.maxY);
    if (left >= right || top >= bottom) {
        return false;
    }
    const int x0 = static_cast<int>(std::floor(left));
    const int x1 = static_cast<int>(std::ceil(right));
    const int y0 = static_cast<int>(std::floor(top));
    const int y1 = static_cast<int>(std::ceil(bottom));
    // The map back is affine: step it along each row instead of recomputing it per pixel.
    for (int y = y0; y < y1; ++y) {
        const double dya = y + 0.5 - ia.y;
        const double dyb = y + 0.5 - ib.y;
        const double dxa = x0 + 0.5 - ia.x;
        const double dxb = x0 + 0.5 - ib.x;
        double ax = ia.m00 * dxa + ia.m01 * dya + ia.handleX;
        double ay = ia.m10 * dxa + ia.m11 * dya + ia.handleY;
        double bx = ib.m00 * dxb + ib.m01 * dyb + ib.handleX;
        double by = ib.m10 * dxb + ib.m11 * dyb + ib.handleY;
        for (int x = x0; x < x1; ++x) {
            if (opaqueAtLocal(a, ax, ay) && opaqueAtLocal(b, bx, by)) {
                return true;
            }
            ax += ia.m00;
            ay += ia.m10;
            bx += ib.m00;
            by += ib.m10;
        }
    }
    return false;
}

// A convex polygon of at most a rectangle cut by eight half-planes.
struct TexelPolygon {
    static constexpr int capacity = 12;
    float x[capacity] = {};
    float y[capacity] = {};
    int count = 0;

    void add(float px, float py)
    {
        if (count < capacity) {
            x[count] = px;
            y[count] = py;
            ++count;
        }
    }

    // Keeps the part where a * x + b * y <= limit; corners already inside stay exactly as they were.
    void clip(float a, float b, float limit)
    {
        TexelPolygon kept;
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const float di = a * x[i] + b * y[i] - limit;
            const float dj = a * x[j] + b * y[j] - limit;
            if (di <= 0.0f) {
                kept.add(x[i], y[i]);
            }
            if ((di < 0.0f && dj > 0.0f) || (di > 0.0f && dj < 0.0f)) {
                const float t = di / (di - dj);
                kept.add(x[i] + t * (x[j] - x[i]), y[i] + t * (y[j] - y[i]));
            }
        }
        *this = kept;
    }
};

// The part (srcX, srcY, srcW, srcH) of a frame, its top-left corner at local (localX, localY) relative to
// the handle, under scale, rotation and origin. A blended part is cut to the outline of its frame, when
// there is one; a part with none of its frame's texels showing draws nothing.
void drawPiece(Renderer* renderer, const Sprite& sprite, const SpriteData::Outline* outline, float x, float y,
               int srcX, int srcY, int srcW, int srcH, float localX, float localY, Blend blend)
{
    const DrawState& state = drawState();
    if (srcW <= 0 || srcH <= 0) {
        return;
    }
    const float baseX = x + state.originX;
    const float baseY = y + state.originY;
    const bool texelExact = state.isPlain() && std::floor(baseX + localX) == baseX + localX
                            && std::floor(baseY + localY) == baseY + localY;
    // A sprite blown up several times (the storm's dust) is read from its magnified copy, unfiltered.
    // Texture coordinates stay the same: the copy covers the same picture.
    const bool blownUp = outline != nullptr && std::fabs(state.scaleX) >= Renderer::magnifyFrom
                         && std::fabs(state.scaleY) >= Renderer::magnifyFrom;
    renderer->use(sprite, blend, texelExact, blownUp && Renderer::magnifies(*sprite));
    // The part's outline in image texels: the whole rectangle, or for a blended drawing only the part of
    // it where the frame is not see-through (the software renderer pays for every pixel a triangle covers).
    TexelPolygon shape;
    shape.add(static_cast<float>(srcX), static_cast<float>(srcY));
    shape.add(static_cast<float>(srcX + srcW), static_cast<float>(srcY));
    shape.add(static_cast<float>(srcX + srcW), static_cast<float>(srcY + srcH));
    shape.add(static_cast<float>(srcX), static_cast<float>(srcY + srcH));
    if (blend != Blend::Solid && outline != nullptr) {
        if (outline->empty) {
            return;
        }
        shape.clip(1.0f, 0.0f, outline->maxX);
        shape.clip(-1.0f, 0.0f, -outline->minX);
        shape.clip(0.0f, 1.0f, outline->maxY);
        shape.clip(0.0f, -1.0f, -outline->minY);
        // Corners cut off as well pay for their extra triangles only on large drawings.
        const float area = static_cast<float>(srcW) * static_cast<float>(srcH) * std::fabs(state.scaleX * state.scaleY);
        if (area > 4096.0f) {
            shape.clip(1.0f, 1.0f, outline->maxSum);
            shape.clip(-1.0f, -1.0f, -outline->minSum);
            shape.clip(1.0f, -1.0f, outline->maxDiff);
            shape.clip(-1.0f, 1.0f, -outline->minDiff);
        }
        if (shape.count < 3) {
            return;
        }
    }
    const float inverseWidth = 1.0f / static_cast<float>(sprite->imageWidth());
    const float inverseHeight = 1.0f / static_cast<float>(sprite->imageHeight());
    const bool plain = state.isPlain();
    const double angle = state.rotation * degreesToRadians;
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    const uint32_t colour = state.vertexColour();
    Vertex corners[TexelPolygon::capacity];
    for (int i = 0; i < shape.count; ++i) {
        const float lx = localX + (shape.x[i] - static_cast<float>(srcX));
        const float ly = localY + (shape.y[i] - static_cast<float>(srcY));
        Vertex& v = corners[i];
        if (plain) {
            v.x = baseX + lx;
            v.y = baseY + ly;
        } else {
            const float px = lx * state.scaleX;
            const float py = ly * state.scaleY;
            v.x = baseX + c * px - s * py;
            v.y = baseY + s * px + c * py;
        }
        v.u = shape.x[i] * inverseWidth;
        v.v = shape.y[i] * inverseHeight;
        v.colour = colour;
    }
    // A fan from the first corner.
    Vertex* v = renderer->reserve((shape.count - 2) * 3);
    for (int i = 1; i + 1 < shape.count; ++i) {
        *v++ = corners[0];
        *v++ = corners[i];
        *v++ = corners[i + 1];
    }
    // A solid rectangle hides what was drawn under it: a band across the whole picture (the panels at the
    // top and the bottom of the game screen) everything, a smaller one the backdrop (the sky under the
    // station's walls).
    if (blend == Blend::Solid && plain && shape.count == 4) {
        renderer->noteOpaqueArea(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                 std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
    }
}

void drawPart(const Sprite& sprite, float x, float y, int srcX, int srcY, int srcW, int srcH, float localX,
              float localY)
{
    Renderer* renderer = Renderer::drawing();
    const DrawState& state = drawState();
    if (renderer == nullptr || srcW <= 0 || srcH <= 0 || state.drawsNothing()) {
        return;
    }
    // An opaque picture drawn at full alpha looks the same unblended, and llvmpipe fills it faster.
    Blend blend = state.blend;
    if (blend == Blend::Alpha && state.alpha >= 1.0f && sprite->isOpaque()) {
        blend = Blend::Solid;
    }
    // The outline of the frame the part lies in; a part reaching past its frame is drawn whole.
    const SpriteData::Outline* outline = nullptr;
    if (blend != Blend::Solid && sprite->cellWidth() > 0 && sprite->cellHeight() > 0) {
        const int cellX = srcX / sprite->cellWidth() * sprite->cellWidth();
        const int cellY = srcY / sprite->cellHeight() * sprite->cellHeight();
        if (srcX + srcW <= cellX + sprite->cellWidth() && srcY + srcH <= cellY + sprite->cellHeight()) {
            outline = sprite->outline(cellX, cellY);
        }
    }
    // So does a large block of fully opaque texels (a panel, the ground, a wall, a planet): drawn unblended
    // in the middle of its blended surroundings, it also hides the backdrop under it. A texel next to a
    // see-through one is read filtered from both unless the drawing lands on whole pixels.
    if (blend == Blend::Alpha && outline != nullptr && state.alpha >= 1.0f && state.isPlain()) {
        const float left = x + state.originX + localX;
        const float top = y + state.originY + localY;
        const int margin = std::floor(left) == left && std::floor(top) == top ? 0 : 1;
        constexpr int fewestRows = 16;
        constexpr long fewestPixels = 8192;
        // The widest run of opaque rows across the whole part, and the largest opaque rectangle.
        const int bandTop = std::max(outline->opaqueTop + margin, srcY);
        const int bandBottom = std::min(outline->opaqueBottom - margin, srcY + srcH);
        const long bandPixels = bandBottom > bandTop ? static_cast<long>(bandBottom - bandTop) * srcW : 0;
        const FrameArea solid{std::max(outline->solidLeft + margin, srcX), std::max(outline->solidTop + margin, srcY),
                              std::min(outline->solidRight - margin, srcX + srcW),
                              std::min(outline->solidBottom - margin, srcY + srcH)};
        // A band across the whole width is kept unless the rectangle is much larger (a band across the
        // screen hides everything under it, a rectangle only the backdrop).
        if (bandBottom - bandTop >= fewestRows && bandPixels >= fewestPixels && bandPixels * 4 >= solid.pixels() * 3) {
            drawPiece(renderer, sprite, outline, x, y, srcX, srcY, srcW, bandTop - srcY, localX, localY, Blend::Alpha);
            drawPiece(renderer, sprite, nullptr, x, y, srcX, bandTop, srcW, bandBottom - bandTop, localX,
                      localY + static_cast<float>(bandTop - srcY), Blend::Solid);
            drawPiece(renderer, sprite, outline, x, y, srcX, bandBottom, srcW, srcY + srcH - bandBottom, localX,
                      localY + static_cast<float>(bandBottom - srcY), Blend::Alpha);
            return;
        }
        if (solid.right - solid.left >= fewestRows && solid.bottom - solid.top >= fewestRows
            && solid.pixels() >= fewestPixels) {
            // The pieces do not overlap, so their order does not matter: the blended ones first, in one batch.
            const float offsetX = static_cast<float>(solid.left - srcX);
            const float offsetY = static_cast<float>(solid.top - srcY);
            const float rightX = static_cast<float>(solid.right - srcX);
            const float bottomY = static_cast<float>(solid.bottom - srcY);
            const int rows = solid.bottom - solid.top;
            drawPiece(renderer, sprite, outline, x, y, srcX, srcY, srcW, solid.top - srcY, localX, localY, Blend::Alpha);
            drawPiece(renderer, sprite, outline, x, y, srcX, solid.top, solid.left - srcX, rows, localX,
                      localY + offsetY, Blend::Alpha);
            drawPiece(renderer, sprite, outline, x, y, solid.right, solid.top, srcX + srcW - solid.right, rows,
                      localX + rightX, localY + offsetY, Blend::Alpha);
            drawPiece(renderer, sprite, outline, x, y, srcX, solid.bottom, srcW, srcY + srcH - solid.bottom, localX,
                      localY + bottomY, Blend::Alpha);
            drawPiece(renderer, sprite, nullptr, x, y, solid.left, solid.top, solid.right - solid.left, rows,
                      localX + offsetX, localY + offsetY, Blend::Solid);
            return;
        }
    }
    drawPiece(renderer, sprite, outline, x, y, srcX, srcY, srcW, srcH, localX, localY, blend);
}

// The file is checked, not decoded: its pixels are decoded when first needed.
Sprite fromImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                 bool wholeImage)
{
    ImageInfo image;
    std::string error;
    if (!ImageLoader::inspect(path, image, error)) {
        loadError = error;
        return nullptr;
    }
    if (wholeImage) {
        cellWidth = image.width;
        cellHeight = image.height;
        firstCell = 0;
        cellCount = 1;
    }
    if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
        loadError = path + ": bad cell layout requested";
        return nullptr;
    }
    const int columns = image.width / cellWidth;
    const int rows = image.height / cellHeight;
    if (firstCell + cellCount > columns * rows) {
        loadError = path + ": the picture (" + std::to_string(image.width) + " x " + std::to_string(image.height)
                    + ") holds " + std::to_string(columns * rows) + " cells of " + std::to_string(cellWidth) + " x "
                    + std::to_string(cellHeight) + ", " + std::to_string(firstCell + cellCount) + " are needed";
        return nullptr;
    }
    return std::make_shared<SpriteData>(path, image.width, image.height, image.opaque, cellWidth, cellHeight,
                                        firstCell, cellCount);
}

}  // namespace

void setLastLoadError(const std::string& message)
{
    loadError = message;
}

std::string lastLoadError()
{
    return loadError;
}

Sprite loadSprite(const std::string& path)
{
    return fromImage(path, 0, 0, 0, 1, true);
}

Sprite loadFrameStrip(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount)
{
    return fromImage(path, cellWidth, cellHeight, firstCell, cellCount, false);
}

void prepareSprites(const std::vector<Sprite>& sprites)
{
    for (const Sprite& sprite : sprites) {
        if (sprite && sprite->awaitingPixels()) {
            SpriteDecoder::request(sprite, sprite->source());
        }
    }
}

Sprite createSprite(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return std::make_shared<SpriteData>(width, height, std::move(pixels), width, height, 0, 1);
}

void centreHandle(const Sprite& sprite)
{
    if (sprite) {
        sprite->setHandle(sprite->cellWidth() / 2, sprite->cellHeight() / 2);
    }
}

int spriteWidth(const Sprite& sprite)
{
    return sprite ? sprite->cellWidth() : 0;
}

int spriteHeight(const Sprite& sprite)
{
    return sprite ? sprite->cellHeight() : 0;
}

int spriteFrames(const Sprite& sprite)
{
    return sprite ? sprite->frames() : 0;
}

void drawSprite(const Sprite& sprite, float x, float y, int frame)
{
    if (!sprite || Renderer::drawing() == nullptr) {
        return;
    }
    int cellX = 0;
    int cellY = 0;
    sprite->cellOrigin(frame, cellX, cellY);
    drawPart(sprite, x, y, cellX, cellY, sprite->cellWidth(), sprite->cellHeight(),
             static_cast<float>(-sprite->handleX()), static_cast<float>(-sprite->handleY()));
}

void drawSpriteRegion(const Sprite& sprite, float x, float y, int srcX, int srcY, int srcW, int srcH)
{
    if (!sprite || Renderer::drawing() == nullptr) {
        return;
    }
    // Cut the part to the frame; what is cut off at the left or top moves the rest along.
    const int left = std::max(srcX, 0);
    const int top = std::max(srcY, 0);
    const int right = std::min(srcX + srcW, sprite->cellWidth());
    const int bottom = std::min(srcY + srcH, sprite->cellHeight());
    if (left >= right || top >= bottom) {
        return;
    }
    int cellX = 0;
    int cellY = 0;
    sprite->cellOrigin(0, cellX, cellY);
    drawPart(sprite, x, y, cellX + left, cellY + top, right - left, bottom - top,
             static_cast<float>(left - srcX - sprite->handleX()), static_cast<float>(top - srcY - sprite->handleY()));
}

bool spritesOverlap(const Sprite& a, float ax, float ay, int aFrame, const Sprite& b, float bx, float by, int bFrame)
{
    if (!a || !b) {
        return false;
    }
    const Placement pa = place(a, ax, ay, aFrame);
    const Placement pb = place(b, bx, by, bFrame);
    if (drawState().isPlain()) {
        return overlapPlain(pa, pb);
    }
    return overlapTransformed(pa, pb);
}

uint32_t readPixel(const Sprite& sprite, int frame, int x, int y)
{
    if (!sprite || frame < 0 || frame >= sprite->frames() || x < 0 || y < 0 || x >= sprite->cellWidth()
        || y >= sprite->cellHeight()) {
        return 0;
    }
    int cellX = 0;
    int cellY = 0;
    sprite->cellOrigin(frame, cellX, cellY);
    const uint8_t* p = sprite->pixelAt(cellX + x, cellY + y);
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8)
           | static_cast<uint32_t>(p[2]);
}

void writePixel(const Sprite& sprite, int frame, int x, int y, uint32_t argb)
{
    if (!sprite || frame < 0 || frame >= sprite->frames() || x < 0 || y < 0 || x >= sprite->cellWidth()
        || y >= sprite->cellHeight()) {
        return;
    }
    int cellX = 0;
    int cellY = 0;
    sprite->cellOrigin(frame, cellX, cellY);
    sprite->setPixel(cellX + x, cellY + y, static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                     static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24));
}
