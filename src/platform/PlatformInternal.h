// Calls between the pieces of the platform layer. Game code never includes this file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/FramePlanner.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"

union SDL_Event;

// The back end's display (Display.cpp on the desktop, DisplayWeb.cpp in the browser) defines the
// functions said to be the display's below.
// The display: maps a window pixel to the logical 800 x 600 picture (letterbox and scale undone).
void windowToLogical(int windowX, int windowY, int& logicalX, int& logicalY);
// DisplayShared.cpp: the same for a window of that size (a size of nothing maps nothing).
void letterboxToLogical(double width, double height, int windowX, int windowY, int& logicalX, int& logicalY);
// DisplayShared.cpp: the work after a frame is shown and before the next is built: decoded pictures made
// textures, the frame counted, the virtual clock advanced, sound updated, the next frame's input pumped.
void betweenFrames(long& frame);

// The display (GlContext.cpp on the desktop): a GL context is current, so textures can be deleted.
bool glContextCurrent();

// The display: the next frame is drawn and shown even if it equals the one on the screen (the window was
// exposed or resized and its picture may be gone).
void redrawNextFrame();
// DisplayShared.cpp: how many frames took each way to the screen (see FramePlanner), since start.
FrameCounts frameCounts();
// The display: the intervals between frames of a paced run (the browser: the frames not drawn).
std::string frameTimeReport();

// Input.cpp: collects the input of the frame about to be built: SDL events, or the replay file's events
// for that frame; writes them to the recording. Called by presentFrame after showing a frame and once by
// openDisplay.
void pumpEvents(long frame);
// Input.cpp, for the back end's event translation: applies one transition to the frame being collected
// (and records it); a replay is running (the user's own input then takes no part); the real window's focus
// and visibility changed.
void applyInput(const InputEvent& event, long frame);
bool inputReplaying();
// Input.cpp, for the back ends' touch events: the finger the window system knows as `finger` touched,
// moved (kind TouchDown, TouchMove or TouchUp) at that logical position; it is given the lowest free
// touch number while it touches (fingers beyond the tenth are ignored).
void applyTouch(InputEvent::Kind kind, long long finger, int x, int y, long frame);
// Input.cpp, for the back ends: the window's extent in the logical picture, applied when it changed.
void setWindowView(int left, int top, int right, int bottom, long frame);
void setWindowFocus(bool focused, long frame);
void setWindowMinimised(bool minimised, long frame);
// The back end's events (InputSdl.cpp on the desktop): applies the window system's events of this frame;
// false when there is no window system (a run without video).
bool pollWindowEvents(long frame);
// Input.cpp: window state as last pumped (always active in a headless run).
bool inputWindowActive();
// Input.cpp: the real window is minimised (never in a headless or replayed run).
bool inputWindowMinimised();
// The back end's events: sleeps until the window system has an event for the game, or for at most ms.
void waitForWindowEvent(int ms);
// The back end's events: waits that long, the window system's events left waiting.
void pauseFor(int ms);
bool inputCloseRequested();
// Input.cpp, for initPlatform and shutdownPlatform: forgets all input state and closes the run's files;
// reads a replay file whole (false with a message naming the file and line when it is malformed); starts
// and finishes a recording.
void resetInput();
bool openReplay(const std::string& path, uint32_t& clockStart, std::string& error);
bool openRecording(const std::string& path, uint32_t clockStart, std::string& error);
void finishRecording();

// The back end's files (FilesPosix.cpp on the desktop): a written file's data, then the directory holding
// its new name, reached lasting storage (false: the write failed).
bool fileReachedStorage(std::FILE* stream);
bool directoryReachedStorage(const std::string& directory);
// The back end's files: a data file that is on its way and will be there once the data has all arrived
// (the browser's later packages; never on the desktop).
bool dataFileComing(const std::string& path);

// Clock.cpp: the real millisecond clock, whatever the run mode; the virtual clock's start and step.
uint32_t realMillis();
bool clockIsVirtual();
void setVirtualClockStart(uint32_t start);
uint32_t virtualClockStart();
// Advances the virtual clock by one frame (1000/60 ms, spread as 16 ms plus a remainder).
void advanceVirtualClock();

// Sprite.cpp: records why the last load of a sprite, font or sound failed; lastLoadError() returns it.
void setLastLoadError(const std::string& message);

// Gamepads.cpp: the game controller subsystem, opened with the first pumped events and closed at shut-down;
// the pads' events (true when the event was a pad's); the pointer motion the right sticks ask for this
// frame; pads connected; rumble.
void openGamepads();
void closeGamepads();
bool applyGamepadEvent(const SDL_Event& sdl, long frame);
void gamepadPointerStep(int& dx, int& dy);
int connectedPads();
void rumbleGamepads(float strength, int millis);
// Input.cpp: one pad's button went down or up (Gamepads.cpp reports each transition of each pad).
void padTransition(int button, bool down, long frame);
