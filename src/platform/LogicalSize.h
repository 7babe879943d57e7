// The game's logical picture: everything is drawn in it, 800 x 600, and it is scaled and letterboxed
// into the window.
#pragma once

inline constexpr int logicalWidth = 800;
inline constexpr int logicalHeight = 600;
