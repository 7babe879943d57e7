// The decoded pixels of a sprite and the texture that shows them. A sprite loaded from a file lets go of
// its colour pixels once its texture holds them and keeps only their alpha, which is all the collision
// test reads; the colours come back from the file if they are asked for again. A sprite written to keeps
// its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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

    // Pixel bytes (R, G, B, A) of the whole image, rows top-down; brought back from the file if they were
    // let go.
    const uint8_t* pixels();
    const uint8_t* pixelAt(int imageX, int imageY)
    {
        return pixels() + (static_cast<size_t>(imageY) * static_cast<size_t>(imageWidth_) + imageX) * 4;
    }
    // The alpha of a pixel and the distance to the next pixel's alpha along the row, whether the colours
    // are held or only the alpha.
    const uint8_t* alphaAt(int imageX, int imageY, int& step) const
    {
        const size_t index = static_cast<size_t>(imageY) * static_cast<size_t>(imageWidth_) + imageX;
        if (!rgba_.empty()) {
            step = 4;
            return rgba_.data() + index * 4 + 3;
        }
        step = 1;
        return alpha_.data() + index;
    }
    // Changes one pixel of the image and remembers that the texture must be uploaded again.
    void setPixel(int imageX, int imageY, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // The file the pixels came from; a sprite with one may let go of its colours (see above).
    void setSource(const std::string& path) { source_ = path; }
    // Called once the texture holds the pixels.
    void uploaded();
    // Bytes of pixel data held in memory.
    size_t heldBytes() const { return rgba_.size() + alpha_.size(); }

    // True when every pixel of the image is fully opaque: blending it changes nothing.
    bool isOpaque() const;

    // An octagon, in image coordinates, around every texel of a cell that is not fully transparent, one
    // texel wider all round so that filtered reads near its edge stay inside: outside it a blended
    // drawing of the cell changes no pixel. Bounds of x, y, x + y and x - y.
    struct Outline {
        bool empty = true;
        float minX = 0.0f;
        float maxX = 0.0f;
        float minY = 0.0f;
        float maxY = 0.0f;
        float minSum = 0.0f;
        float maxSum = 0.0f;
        float minDiff = 0.0f;
        float maxDiff = 0.0f;
        // The longest run of rows that are fully opaque across the whole cell, in image rows [top, bottom).
        int opaqueTop = 0;
        int opaqueBottom = 0;
    };
    // The outline of the cell whose top-left corner is at (cellX, cellY); null for a sprite that is
    // written to (its pixels change).
    const Outline* outline(int cellX, int cellY);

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
    // The alpha of every pixel, kept when the colours are let go.
    std::vector<uint8_t> alpha_;
    std::string source_;
    bool written_ = false;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int firstCell_ = 0;
    int frameCount_ = 1;
    int columns_ = 1;
    int handleX_ = 0;
    int handleY_ = 0;
    mutable bool opaqueKnown_ = false;
    mutable bool opaque_ = false;
    // Outlines of the cells, by cell number, worked out when a cell is first drawn.
    std::vector<Outline> outlines_;
    std::vector<bool> outlineKnown_;
};
