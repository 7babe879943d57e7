/*
 * Puts objects into the draw list and draws them. insert keeps the link the list hands back, and
 * remove needs that link to take the object out again. render sets the drawing state from the
 * object's fields, draws its shape or else its sprite, and then restores the defaults so that
 * nothing carries over to the next drawing.
 */
#include "core/objImage.h"

#include "platform/Draw.h"

ImageList imageList;

std::shared_ptr<objImage> objImage::newImage(const Sprite& sprite, int x, int y, const ImageLink& beforeLink)
{
    auto image = std::make_shared<objImage>();
    image->Image = sprite;
    image->x = x;
    image->y = y;
    insert(image, beforeLink);
    return image;
}

void objImage::insert(const std::shared_ptr<objImage>& image, const ImageLink& beforeLink)
{
    image->iLink = imageList.insertBefore(beforeLink, image);
}

void objImage::setSize(float scale)
{
    scaleX = scale;
    scaleY = scale;
}

void objImage::remove()
{
    Image = nullptr;
    imageList.remove(iLink);
}

void objImage::render()
{
    setBlendMode(blendmode);
    setDrawColor(red, green, blue);
    setDrawAlpha(transparency);
    setDrawScale(scaleX, scaleY);
    // A shape takes precedence over a sprite. A rectangle or oval with fewer than four numbers
    // draws nothing.
    if (shape != 0) {
        const std::vector<float>& a = shapeArray;
        if (shapeType == shape_rect && a.size() >= 4) {
            fillRect(a[0], a[1], a[2], a[3]);
        } else if (shapeType == shape_oval && a.size() >= 4) {
            fillEllipse(a[0], a[1], a[2], a[3]);
        } else if (shapeType == shape_poly) {
            fillPolygon(a);
        }
    } else if (Image) {
        if (clip != 0) {
            const int w = spriteWidth(Image);
            const int h = spriteHeight(Image);
            // The clip values are margins: a sprite 64 wide with clipLeft 10 and clipRight 4 shows
            // 50 columns, starting at column 10.
            drawSpriteRegion(Image, static_cast<float>(x), static_cast<float>(y), clipLeft, clipTop,
                             w - clipLeft - clipRight, h - clipTop - clipBottom);
        } else {
            drawSprite(Image, static_cast<float>(x), static_cast<float>(y), frame);
        }
    }
    setDrawScale(1.0f, 1.0f);
    setDrawRotation(0.0f);
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setBlendMode(Blend::Alpha);
}
