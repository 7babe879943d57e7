#include "platform/SpriteData.h"

#include <algorithm>

#include "platform/Renderer.h"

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
}

SpriteData::~SpriteData()
{
    Renderer::releaseTexture(texture, textureGeneration);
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

void SpriteData::cellOrigin(int frame, int& x, int& y) const
{
    const int cell = firstCell_ + clampFrame(frame);
    x = (cell % columns_) * cellWidth_;
    y = (cell / columns_) * cellHeight_;
}

bool SpriteData::isOpaque() const
{
    if (!opaqueKnown_) {
        opaque_ = true;
        for (size_t i = 3; i < rgba_.size(); i += 4) {
            if (rgba_[i] != 255) {
                opaque_ = false;
                break;
            }
        }
        opaqueKnown_ = true;
    }
    return opaque_;
}

void SpriteData::setPixel(int imageX, int imageY, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    uint8_t* p = rgba_.data() + (static_cast<size_t>(imageY) * static_cast<size_t>(imageWidth_) + imageX) * 4;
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
    if (dirtyX0 >= dirtyX1) {
        dirtyX0 = imageX;
        dirtyY0 = imageY;
        dirtyX1 = imageX + 1;
        dirtyY1 = imageY + 1;
    } else {
        dirtyX0 = std::min(dirtyX0, imageX);
        dirtyY0 = std::min(dirtyY0, imageY);
        dirtyX1 = std::max(dirtyX1, imageX + 1);
        dirtyY1 = std::max(dirtyY1, imageY + 1);
    }
}
