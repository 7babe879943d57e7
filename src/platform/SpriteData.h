// The decoded pixels of a sprite and the texture that shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SpriteData {
public:
    SpriteData(int imageWidth, int imageHeight, std::vector<uint8_t> rgba, int cellWidth, int cellHeight,
               int firstCell, int frameCount);
    ~SpriteData();
    SpriteData(const SpriteData&) = delete;
    SpriteData& operator=(const SpriteData&) = delete;

    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int frames() const { return frameCount_; }
    int handleX() const { return handleX_; }
    int handleY() const { return handleY_; }
    void setHandle(int x, int y);

    // A frame number forced into the frames that exist.
    int clampFrame(int frame) const;
    // Top-left corner of a frame's cell in the image.
    void cellOrigin(int frame, int& x, int& y) const;

    // Pixel bytes (R, G, B, A) of the whole image, rows top-down.
    const uint8_t* pixels() const { return rgba_.data(); }
    const uint8_t* pixelAt(int imageX, int imageY) const
    {
        return rgba_.data() + (static_cast<size_t>(imageY) * static_cast<size_t>(imageWidth_) + imageX) * 4;
    }
    // Changes one pixel of the image and remembers that the texture must be uploaded again.
    void setPixel(int imageX, int imageY, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // True when every pixel of the image is fully opaque: blending it changes nothing.
    bool isOpaque() const;

    // Texture bookkeeping, kept by the renderer. The generation tells which GL context made the texture.
    unsigned int texture = 0;
    long textureGeneration = -1;
    // Changed area not yet uploaded: [dirtyX0, dirtyX1) x [dirtyY0, dirtyY1); empty when x0 >= x1.
    int dirtyX0 = 0;
    int dirtyY0 = 0;
    int dirtyX1 = 0;
    int dirtyY1 = 0;

private:
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    std::vector<uint8_t> rgba_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int firstCell_ = 0;
    int frameCount_ = 1;
    int columns_ = 1;
    int handleX_ = 0;
    int handleY_ = 0;
    mutable bool opaqueKnown_ = false;
    mutable bool opaque_ = false;
};
