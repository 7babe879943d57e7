// A sprite or flat shape of the game world, drawn from the draw list `imageList` in list order (the first
// object lies behind all later ones).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/objList.h"
#include "platform/Sprite.h"

class objImage;
using ImageList = objList<objImage>;
using ImageLink = ImageList::LinkPtr;

// The draw list, walked once per frame of the main game screen.
extern ImageList imageList;

class objImage {
public:
    static constexpr int shape_rect = 0;
    static constexpr int shape_oval = 1;
    static constexpr int shape_poly = 2;

    int x = 320;
    int y = 320;
    int z = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    uint8_t shape = 0;
    int shapeType = shape_rect;
    std::vector<float> shapeArray;
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t clip = 0;
    int clipTop = 0;
    int clipBottom = 0;
    int clipLeft = 0;
    int clipRight = 0;
    int frame = 0;
    int oldFrame = 0;
    ImageLink iLink;
    Sprite Image;
    uint8_t visibility = 1;
    float transparency = 1.0f;
    int blendmode = 3;

    objImage() = default;
    virtual ~objImage() = default;
    objImage(const objImage&) = delete;
    objImage& operator=(const objImage&) = delete;

    // Creates an object drawing `sprite` at (x, y) and puts it into the draw list: at the end, or just
    // before (behind) the object of `beforeLink`.
    static std::shared_ptr<objImage> newImage(const Sprite& sprite, int x, int y, const ImageLink& beforeLink);

    void setSize(float scale);
    // Drops the sprite and leaves the draw list; a second call does nothing further.
    virtual void remove();
    virtual void render();

protected:
    // Puts an already built object into the draw list and remembers its link.
    static void insert(const std::shared_ptr<objImage>& image, const ImageLink& beforeLink);
};
