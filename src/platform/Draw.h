// Drawing state, shapes and text. The state is kept until changed and applies to every later drawing
// call and to spritesOverlap.
#pragma once

#include <string>
#include <vector>

void setDrawColor(int r, int g, int b);
void setDrawAlpha(float a);
// 1 mask, 2 solid, 3 alpha, 4 light (additive), 5 shade (multiply).
void setBlendMode(int mode);
void setDrawScale(float sx, float sy);
void setDrawRotation(float degrees);
void setDrawOrigin(float x, float y);
void setLineWidth(float w);

void getDrawColor(int& r, int& g, int& b);
float getDrawAlpha();
int getBlendMode();

// Drawing between these is done at a quarter of the resolution and laid over the scene at the end, as it
// would have been drawn: for big soft clouds, whose filling costs the most and that have no finer detail.
// Blended and added drawing only.
void beginSoftLayer();
void endSoftLayer();

void fillRect(float x, float y, float w, float h);
void fillEllipse(float x, float y, float w, float h);
void drawLine(float x1, float y1, float x2, float y2);
void fillPolygon(const std::vector<float>& points);
void plotPixel(float x, float y);
