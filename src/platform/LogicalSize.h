// The game's logical picture: everything is drawn in it, 800 x 600, and it is scaled and letterboxed
// into the window. Its size is written here only; the game has it through Display.h, Input.h and
// InputEvent.h.
#pragma once

inline constexpr int logicalWidth = 800;
inline constexpr int logicalHeight = 600;

// Where the picture goes in a window of that size: the largest picture of its shape that fits, centred;
// `left` and `top` from the window's top-left corner, in window pixels.
struct PicturePlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double scale = 0.0;
};

inline PicturePlace placePicture(int windowWidth, int windowHeight)
{
    PicturePlace place;
    const double scaleX = static_cast<double>(windowWidth) / logicalWidth;
    const double scaleY = static_cast<double>(windowHeight) / logicalHeight;
    place.scale = scaleX < scaleY ? scaleX : scaleY;
    place.width = static_cast<int>(logicalWidth * place.scale + 0.5);
    place.height = static_cast<int>(logicalHeight * place.scale + 0.5);
    place.left = (windowWidth - place.width) / 2;
    // The bars above and below are split as GL's bottom-up rows split them (the odd row at the top).
    place.top = windowHeight - (windowHeight - place.height) / 2 - place.height;
    return place;
}
