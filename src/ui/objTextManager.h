// Flowing text: pieces of coloured text placed word after word and line after line from a margin. The
// pen, the margin and the pieces are shared by every manager.
#pragma once

#include <memory>
#include <vector>

#include "platform/Sprite.h"
#include "ui/objTextElement.h"

class objTextManager;

extern std::shared_ptr<objTextManager> textManager;

class objTextManager {
public:
    static int marginX;
    static int marginY;
    static int penX;
    static int penY;
    static Font lastFont;
    static std::vector<std::shared_ptr<objTextElement>> textElements;

    virtual ~objTextManager() = default;

    // A manager whose text starts at (x, y).
    static std::shared_ptr<objTextManager> init(int x, int y);

    // Drops every piece; the pen goes back to the margin.
    void clear();
    // Each piece in its colour and font; afterwards the platform's own default font and white.
    void render();
};
