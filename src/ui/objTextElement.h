// One piece of flowing coloured text, placed by the text manager's pen after the previous piece.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Sprite.h"

class objTextElement {
public:
    Font font;
    uint8_t colorR = 0;
    uint8_t colorG = 0;
    uint8_t colorB = 0;
    int width = 0;
    int x = 0;
    int y = 0;
    std::string value;

    virtual ~objTextElement() = default;

    // Adds a piece at the pen (colour as 0xRRGGBB) and moves the pen one space past it, measured in the
    // current font; with `newLineAfter` the pen then goes to the start of the next line.
    static void createNew(const std::string& value, bool newLineAfter, int color, const Font& font);
    // The pen to the left margin, `n` lines down (lines as high as the last piece's font, else 15 pixels).
    static void newLine(int n);

    void colorToRGB(int rgb);
};
