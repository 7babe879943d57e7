#include "ui/objTextElement.h"

#include <memory>

#include "ui/objTextManager.h"

namespace {

// Line height when no piece has been added yet.
constexpr int defaultLineHeight = 15;

}  // namespace

void objTextElement::createNew(const std::string& value, bool newLineAfter, int color, const Font& font)
{
    auto element = std::make_shared<objTextElement>();
    element->colorToRGB(color);
    element->x = objTextManager::penX;
    element->y = objTextManager::penY;
    element->value = value;
    objTextManager::lastFont = font;
    element->font = font;
    objTextManager::textElements.push_back(element);
    // Measured in the font selected now, which need not be the piece's own.
    objTextManager::penX += stringWidth(" " + value);
    if (newLineAfter) {
        newLine(1);
    }
}

void objTextElement::newLine(int n)
{
    objTextManager::penX = objTextManager::marginX;
    int lineHeight = defaultLineHeight;
    if (objTextManager::lastFont) {
        // Measured without disturbing the font selected for drawing.
        const Font selected = currentFont();
        setFont(objTextManager::lastFont);
        lineHeight = fontHeight();
        setFont(selected);
    }
    objTextManager::penY += n * lineHeight;
}

void objTextElement::colorToRGB(int rgb)
{
    colorR = static_cast<uint8_t>((rgb >> 16) & 0xFF);
    colorG = static_cast<uint8_t>((rgb >> 8) & 0xFF);
    colorB = static_cast<uint8_t>(rgb & 0xFF);
}
