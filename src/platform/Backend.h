// What a back end provides to the code both back ends share: the desktop's in src/platform/sdl/, the
// browser's in src/platform/web/. Plain types only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FrameRecord.h"

// The display (shared part: DisplayShared.cpp).

// Opens the window (or takes the page's canvas) with its GL context and makes the renderer the first time,
// or switches the open window to or from full screen; prints why and returns false when it cannot.
bool openBackendDisplay(bool fullscreen, bool firstOpen);
// The display was closed.
void backendDisplayClosed();
// The size in pixels of the window's drawable, as it is now.
void backendDrawableSize(int& width, int& height);
// Whether this frame can be seen at all (the browser shows only the last of the frames that fall due at
// one of its animation frames).
bool backendFrameSeen();
// Whether the window keeps the picture it shows from frame to frame, and a few areas of a new picture can
// be shown alone (backendShowFrame's `areas`).
bool backendKeepsPicture();
// The frame was presented; `swap`: the window holds a new picture to show. Shows it and waits until the
// next frame is due (not at all in a headless run). `areas`, when there are any: the new picture differs
// from the one shown only there (window pixels, rows top-down), and only they were copied into the window;
// showing them alone shows it.
void backendShowFrame(bool drawn, bool swap, const std::vector<FrameArea>& areas);
// Keeps the logical picture of frame `frame` (rows top-down of R, G, B) as the screenshot `path`.
bool keepBackendScreenshot(const std::string& path, long frame, const std::vector<uint8_t>& rgb);
// The window's size in the units its pointer positions come in.
void backendPointerSpace(double& width, double& height);
// The back end's own lines for frameTimeReport (the pacing's), or nothing.
std::string backendPacingReport();
// Sound: whether openAudio opens the device soon (openAudioSoon) rather than at once.
bool backendOpensAudioSoon();
// A GL context is current, so textures can be deleted.
bool glContextCurrent();

// Events: applies the window system's events of this frame (false when there is no window system, a run
// without video); sleeps until the window system has an event for the game, or for at most ms; waits that
// long, the window system's events left waiting.
bool pollWindowEvents(long frame);
void waitForWindowEvent(int ms);
void pauseFor(int ms);

// Pads: opened with the first pumped events and closed at shut-down; the pointer motion the right sticks
// ask for this frame; pads connected; rumble.
void openGamepads();
void closeGamepads();
void gamepadPointerStep(int& dx, int& dy);
int connectedPads();
void rumbleGamepads(float strength, int millis);

// Files: a written file's data, then the directory holding its new name, reached lasting storage (false:
// the write failed).
bool fileReachedStorage(std::FILE* stream);
bool directoryReachedStorage(const std::string& directory);
// A data file that is on its way and will be there once the data has all arrived (the browser's later
// packages; never on the desktop).
bool dataFileComing(const std::string& path);
