// A block of text lines drawn in the small font at a fixed line spacing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/objUIbase.h"

class objUI_TextDiv : public objUIbase {
public:
    int lineHeight = 25;
    std::vector<std::string> textArray;

    static std::shared_ptr<objUI_TextDiv> createNew(const std::string& text, int x, int y);

    // Drawn whether or not the block is visible.
    void render() override;
    void update() override;
    // One line per "\n"-separated part; two line feeds in a row give an empty line between.
    void setText(const std::string& text);
    void setPosition(int x, int y);
};
