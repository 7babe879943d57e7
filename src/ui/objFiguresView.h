// The figures of a level or of a whole game, as a small table in a dark box: colonists rescued, pods landed
// and lost, packages caught and delivered, and the time played. Drawn under the level's message panel and
// on the win and lost screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/objLevelFigures.h"

class objFiguresView {
public:
    static constexpr int width = 320;
    static constexpr int rowHeight = 19;
    static constexpr int padding = 8;

    // The rows of the table: a label and its value, in the player's language.
    static std::vector<std::pair<std::string, std::string>> rows(const objLevelFigures::Figures& figures);
    // The table with a heading, its top-left corner at (x, y).
    static void render(const std::string& heading, const objLevelFigures::Figures& figures, int x, int y);
    static int height(const objLevelFigures::Figures& figures);
};
