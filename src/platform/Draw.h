// Drawing state, shapes and text. The state is kept until changed and applies to every later drawing
// call and to spritesOverlap.
#pragma once

#include <string>
#include <vector>

// How drawn pixels meet the picture under them.
enum class Blend {
    // Texels at least half opaque are drawn opaque, the rest not at all.
    Mask = 1,
    // Drawn over whatever was there, alpha ignored.
    Solid = 2,
    // Ordinary see-through drawing.
    Alpha = 3,
    // Added to the picture (glows, flames).
    Light = 4,
    // Multiplies the picture (shadows).
    Shade = 5,
};

// The blend of a mode number; unknown numbers draw see-through.
Blend blendFromMode(int mode);

void setDrawColor(int r, int g, int b);
void setDrawAlpha(float a);
// The mode as a number (1 mask, 2 solid, 3 alpha, 4 light, 5 shade), or by name.
void setBlendMode(int mode);
inline void setBlendMode(Blend blend)
{
    setBlendMode(static_cast<int>(blend));
}
void setDrawScale(float sx, float sy);
void setDrawRotation(float degrees);
void setDrawOrigin(float x, float y);
void setLineWidth(float w);

void getDrawColor(int& r, int& g, int& b);
float getDrawAlpha();
int getBlendMode();

void fillRect(float x, float y, float w, float h);
void fillEllipse(float x, float y, float w, float h);
void drawLine(float x1, float y1, float x2, float y2);
// The rectangle's four edges, in lines of the line width.
void drawRectEdges(float x, float y, float w, float h);
void fillPolygon(const std::vector<float>& points);
void plotPixel(float x, float y);

// Drawing goes over the whole window, not into the 800 x 600 picture, until turned off (and at the end of
// every frame): in the picture's coordinates, which reach beyond it over the bars beside or above it
// (viewArea in Input.h gives how far). For controls drawn beside the picture; screenshots leave it out.
void drawOverWindow(bool on);
