// Small drawing and text helpers shared by the instruments and screens.
#pragma once

#include <string>

// Outline of the rectangle from (x, y) to (x + w, y + h): top edge left to right, right edge down, bottom
// edge right to left, left edge up; the line width is 1 again afterwards.
void drawBox(int x, int y, int w, int h, int lineWidth);

// `value` with exactly `decimals` digits after the point, cut (not rounded) from its 9-significant-digit
// form: 3.5 with 2 gives "3.50", 0.123456 with 3 gives "0.123", 12 with 1 gives "12.0".
std::string formatDecimals(float value, int decimals);
