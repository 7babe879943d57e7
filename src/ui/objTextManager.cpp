/*
 * Holds the shared list of text pieces and the pen that places them: init sets the margin,
 * objTextElement appends pieces and moves the pen, and render draws each where the pen stood.
 */
#include "ui/objTextManager.h"

#include "platform/Draw.h"

std::shared_ptr<objTextManager> textManager;

int objTextManager::marginX = 0;
int objTextManager::marginY = 0;
int objTextManager::penX = 0;
int objTextManager::penY = 0;
Font objTextManager::lastFont;
std::vector<std::shared_ptr<objTextElement>> objTextManager::textElements;

// Pieces already listed stay and are still drawn until clear is called.
std::shared_ptr<objTextManager> objTextManager::init(int x, int y)
{
    marginX = x;
    penX = x;
    marginY = y;
    penY = y;
    return std::make_shared<objTextManager>();
}

void objTextManager::clear()
{
    // lastFont is kept, so a newLine straight after still steps by that font's height.
    textElements.clear();
    penX = marginX;
    penY = marginY;
}

void objTextManager::render()
{
    for (const auto& element : textElements) {
        setDrawColor(element->colorR, element->colorG, element->colorB);
        setFont(element->font);
        drawString(element->value, static_cast<float>(element->x), static_cast<float>(element->y));
    }
    // The platform's default font is no font at all; the standard font is not put back here.
    setFont(Font());
    setDrawColor(255, 255, 255);
}
