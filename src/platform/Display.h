// Display, frame pacing and the logical 800 x 600 drawing surface.
#pragma once

#include <string>

#include "platform/LogicalSize.h"

// Opaque handle of an open display; 0 means none.
using DisplayHandle = int;

// Shows a picture at once while the display opens (opening it takes a few tenths of a second with a
// software GL driver): black, the text in the current font with its top-left corner at (x, y), in a plain
// window where the display's picture will appear (depth as for openDisplay). It goes once the display's
// first frame is on the screen. Call before openDisplay; nothing happens in a headless run, without a
// current font, or when such a window cannot be opened.
void showLoadingPicture(const std::string& text, int x, int y, int depth);

// Opens the game display. depth 0 asks for a window, 32 for full screen (the desktop's own mode, the
// picture scaled and letterboxed). Returns 0 and prints a message when no display can be opened.
DisplayHandle openDisplay(int width, int height, int depth, int hertz);
void closeDisplay(DisplayHandle handle);
void setWindowTitle(const std::string& title);
// Gives the open window the game's small icon (drawn in code: the executable carries no icon resource).
void setWindowIcon();

// Starts the frame afresh: what was drawn for it so far is forgotten, and it begins black.
void clearFrame();
// Shows the frame and paces the loop to 60 frames per second (no catch-up of late frames).
void presentFrame();
// Ends the frame without showing it (a watch sped up): what was drawn is forgotten, and the next frame
// begins as after presentFrame, without waiting.
void skipFrame();
// A paused watch's controls drawn again over the picture of the last frame: what the frame holds so far is
// kept (before the controls are drawn); a frame begun with it; and that frame shown without the game moving
// on (no frame is counted, no input is read, no screenshot is taken).
void keepFrameSoFar();
void beginFrameAsKept();
void showFrameAgain();
// For a scene that barely moves (the game paused): every frame is still drawn, but only one in four is
// shown, unless the pointer moved or the window needs a new picture. The loop keeps its 60 steps a second.
void setRestfulShowing(bool restful);
// True while the window is minimised or not focused.
bool windowInactive();
// True once after the user asks to close the window (or once the frame limit of a headless run is reached).
bool closeRequested();
void hidePointer();
void showPointer();
// Called once if the display goes away under the running game (the X server closed the connection, or the
// window was destroyed from outside). The handler may only write files; the program then ends with one line
// on standard error and exit status 1.
void setDisplayLostHandler(void (*handler)());

// Number of frames presented so far; the loading frame is frame 0, the first frame of the main loop frame 1.
long frameNumber();

// Waits until everything drawn so far is in the picture (benchmarks time whole frames with it).
void finishDrawing();

// Writes the current logical 800 x 600 picture to a PNG file; the browser's build keeps it for the page
// by frame number instead. Returns false when nothing was written or kept.
bool saveScreenshot(const std::string& path);
