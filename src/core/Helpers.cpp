/*
 * Draws an outline as four joined lines and cuts a number's text to a fixed count of decimals.
 * Both work through other modules: the line drawing calls and formatFloat.
 */
#include "core/Helpers.h"

#include <algorithm>

#include "core/FileNumbers.h"
#include "platform/Draw.h"

void drawBox(int x, int y, int w, int h, int lineWidth)
{
    setLineWidth(static_cast<float>(lineWidth));
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float right = static_cast<float>(x + w);
    const float bottom = static_cast<float>(y + h);
    drawLine(left, top, right, top);
    drawLine(right, top, right, bottom);
    drawLine(right, bottom, left, bottom);
    drawLine(left, bottom, left, top);
    setLineWidth(1.0f);
}

std::string formatDecimals(float value, int decimals)
{
    const std::string text = formatFloat(value);
    const std::size_t point = text.find('.');
    const std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const std::size_t wanted = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    // Cutting the text means no rounding up: 0.999 with 2 decimals gives "0.99".
    fraction = fraction.substr(0, std::min(fraction.size(), wanted));
    // The fraction is at most `wanted` long by now, so the subtraction cannot wrap below zero.
    fraction.append(wanted - fraction.size(), '0');
    return whole + "." + fraction;
}
