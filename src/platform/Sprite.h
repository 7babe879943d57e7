// Sprites (single pictures and frame strips) and fonts. Loading a sprite checks its file; its pixels are
// decoded when first needed, or ahead of time in the background (prepareSprites). Collision tests and pixel
// access work on the pixels; a changed frame is uploaded again before it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SpriteData;
class FontData;
using Sprite = std::shared_ptr<SpriteData>;
using Font = std::shared_ptr<FontData>;

// One-frame sprite from a PNG or JPEG file; handle at the top-left corner. Returns null and fills
// lastLoadError() when the file is missing or cannot be decoded.
Sprite loadSprite(const std::string& path);
// Sprite whose frames are equal cells cut left to right, then top to bottom, from firstCell on.
Sprite loadFrameStrip(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount);
// Blank (fully transparent) one-frame sprite, to be filled with writePixel.
Sprite createSprite(int width, int height);
// Decodes the pictures of these sprites on a worker thread, so that their first drawing or collision test
// does not wait for it; each texture is made at the end of the frame in which its picture is ready.
// Sprites decoded already are skipped. Pictures asked for before they are ready are waited for.
void prepareSprites(const std::vector<Sprite>& sprites);
// Why the last load of a sprite, font or sound failed.
std::string lastLoadError();
// Whether a picture that was fine at start-up could not be read when it was first needed (its file went or
// changed under the running game). Its sprite is left see-through for the frame in progress; the run cannot
// go on, and the main loop ends it after that frame. A new run (initPlatform) starts with none.
bool pictureBroken();

void centreHandle(const Sprite& sprite);
int spriteWidth(const Sprite& sprite);
int spriteHeight(const Sprite& sprite);
int spriteFrames(const Sprite& sprite);

void drawSprite(const Sprite& sprite, float x, float y, int frame);
// Draws the part (srcX, srcY, srcW, srcH) of frame 0, cut at the sprite's right and bottom edges, with the
// part's top-left corner where drawSprite(sprite, x, y, 0) would put the sprite's top-left corner.
void drawSpriteRegion(const Sprite& sprite, float x, float y, int srcX, int srcY, int srcW, int srcH);
// Pixel-exact overlap of two frames placed about their handles under the current origin, scale and
// rotation.
bool spritesOverlap(const Sprite& a, float ax, float ay, int aFrame, const Sprite& b, float bx, float by,
                    int bFrame);

// 32-bit ARGB pixel access to a frame; reads outside the frame give 0, writes outside are ignored.
uint32_t readPixel(const Sprite& sprite, int frame, int x, int y);
void writePixel(const Sprite& sprite, int frame, int x, int y, uint32_t argb);

// TrueType font rasterised, smoothed, at that pixel size. Returns null and fills lastLoadError() on failure.
Font loadFont(const std::string& path, int pixelSize);
void setFont(const Font& font);
Font currentFont();
// Draws text with its top-left corner at (x, y) in the current font.
void drawString(const std::string& text, float x, float y);
int stringWidth(const std::string& text);
int fontHeight();
