// The pixels of a sprite. A sprite loaded from a file starts with its file
// checked but not decoded: the pixels are decoded when first needed (its first drawing, a collision test,
// a pixel read), or ahead of that on a worker thread (SpriteDecoder). Once its texture holds them it lets
// go of its colours and keeps only their alpha, which is all the collision test reads, or nothing at all
// when every pixel is opaque; the colours come back from the file if they are asked for again. A sprite
// written to keeps its pixels.
//
// The texture is the GL device's: it knows the sprite by its handle, takes the area written to since it last
// looked (takeChanges), and lets go of the texture once the handle is gone (takeGoneHandles).
//
// A file that can no longer be decoded when its pixels are first needed (it was removed, cut short or
// replaced after the check at start-up) ends the program: one line on standard error naming the file and
// the reason, exit status 1, nothing written (settings and saves stay as they were on disk).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ImageLoader.h"

class SpriteData {
public:
    SpriteData(int imageWidth, int imageHeight, std::vector<uint8_t> rgba, int cellWidth, int cellHeight,
               int firstCell, int frameCount);
    // A picture whose file was checked (size and opaqueness known) but whose pixels are not decoded yet.
    SpriteData(const std::string& source, int imageWidth, int imageHeight, bool opaque, int cellWidth,
               int cellHeight, int firstCell, int frameCount);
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
    // For an opaque sprite that holds nothing the step is 0: every pixel reads the same 255.
    const uint8_t* alphaAt(int imageX, int imageY, int& step) const
    {
        if (!decoded_) {
            decode();
        }
        const size_t index = static_cast<size_t>(imageY) * static_cast<size_t>(imageWidth_) + imageX;
        if (!rgba_.empty()) {
            step = 4;
            return rgba_.data() + index * 4 + 3;
        }
        if (!alpha_.empty()) {
            step = 1;
            return alpha_.data() + index;
        }
        step = 0;
        return &solid;
    }
    // Changes one pixel of the image and remembers the area written to.
    void setPixel(int imageX, int imageY, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // A rectangle of the image, [x0, x1) x [y0, y1); empty when x0 >= x1.
    struct PixelArea {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool empty() const { return x0 >= x1; }
    };
    // Pixels were written since the changes were last taken.
    bool changed() const { return !changes_.empty(); }
    // The area written to since the last call (empty when none); from now on it counts afresh. Whoever
    // shows the pixels (the texture) brings that area up to date.
    PixelArea takeChanges();
    // The handles of the sprites gone since the last call, in the order they went: what was kept for them
    // (their textures) can go too. `handles` is replaced.
    static void takeGoneHandles(std::vector<uint32_t>& handles);

    // Every pixel is white and only the alpha tells them apart (a font's glyph atlas): the colours are let go
    // once the texture holds them and rebuilt from the alpha when asked for.
    void setWhiteUnderAlpha() { whiteUnderAlpha_ = true; }
    // The file the pixels come from; empty for a sprite made in memory.
    const std::string& source() const { return source_; }
    // True until the pixels are first decoded.
    bool awaitingPixels() const { return !decoded_; }
    // Takes the pixels decoded on the worker thread; false when it had its pixels already. A failed
    // decoding ends the program (see above). Its texture is made next, so the colours can be let go.
    bool adopt(bool ok, DecodedImage image, const std::string& error);
    // Called once the texture holds the pixels, or when none will be made (nothing is drawn).
    void uploaded();
    // The sprite's name in recorded drawings: never another sprite's, even after this one is gone.
    uint32_t handle() const { return handle_; }
    // Counts the writes to the pixels: a drawing recorded with an older version showed other pixels.
    uint32_t version() const { return version_; }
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
        // The largest rectangle of fully opaque texels, in image texels [left, right) x [top, bottom).
        int solidLeft = 0;
        int solidTop = 0;
        int solidRight = 0;
        int solidBottom = 0;
    };
    // The outline of the cell whose top-left corner is at (cellX, cellY); null for a sprite that is
    // written to (its pixels change).
    const Outline* outline(int cellX, int cellY);

private:
    // Decodes the pixels from the file (or takes them from the worker).
    void decode() const;
    // Puts decoded pixels in place; ends the program when the decoding failed or the picture changed size.
    void place(bool ok, DecodedImage& image, const std::string& error) const;

    static const uint8_t solid;

    int imageWidth_ = 0;
    int imageHeight_ = 0;
    // Decoded on first use, hence mutable: reading a pixel may have to decode the picture first.
    mutable std::vector<uint8_t> rgba_;
    // The alpha of every pixel, kept when the colours are let go (unless all of it is 255).
    mutable std::vector<uint8_t> alpha_;
    mutable bool decoded_ = true;
    std::string source_;
    bool written_ = false;
    bool whiteUnderAlpha_ = false;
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
    std::vector<std::optional<Outline>> outlines_;
    uint32_t handle_ = 0;
    uint32_t version_ = 0;
    // Written to since the changes were last taken.
    PixelArea changes_;
};
