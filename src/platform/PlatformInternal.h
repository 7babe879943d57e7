// Calls between the pieces of the platform layer. Game code never includes this file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Backend.h"
#include "platform/FramePlanner.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"

// DisplayShared.cpp: maps a window pixel to the logical picture (letterbox and scale undone).
void windowToLogical(int windowX, int windowY, int& logicalX, int& logicalY);
// DisplayShared.cpp: the same for a window of that size (a size of nothing maps nothing).
void letterboxToLogical(double width, double height, int windowX, int windowY, int& logicalX, int& logicalY);
// DisplayShared.cpp: the work after a frame is shown and before the next is built: decoded pictures made
// textures, the frame counted, the virtual clock advanced, sound updated, the next frame's input pumped.
void betweenFrames(long& frame);
// DisplayShared.cpp: the pictures decoded in the background since the last call are handed to their sprites,
// whose textures are made at once while the display is open (so the sprites let go of their colours).
void deliverDecodedPictures();
// DisplayShared.cpp: a new run counts its frames from 0 again, the display open or not (initPlatform).
void restartFrameCount();

// DisplayShared.cpp: the next frame is drawn and shown even if it equals the one on the screen (the window was
// exposed or resized and its picture may be gone).
void redrawNextFrame();
// DisplayShared.cpp: how many frames took each way to the screen (see FramePlanner), since start.
FrameCounts frameCounts();
// DisplayShared.cpp: the histogram of the intervals between frames of a paced run, and the frames' ways to
// the screen.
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
// Input.cpp: a press of the real keyboard or a pad while replaying, kept for the viewer.
void keepViewerPress(const InputEvent& event);
// Input.cpp: the real mouse moved, or the left button or a finger went down, at that logical place while
// replaying: the viewer's.
void keepViewerPointer(int x, int y);
void keepViewerTap(int x, int y, bool finger);
// Input.cpp, for the back ends' touch events: the finger the window system knows as `finger` touched,
// moved (kind TouchDown, TouchMove or TouchUp) at that logical position; it is given the lowest free
// touch number while it touches (fingers beyond the tenth are ignored).
void applyTouch(InputEvent::Kind kind, long long finger, int x, int y, long frame);
// Input.cpp, for the back ends: the window's extent in the logical picture, applied when it changed.
void setWindowView(int left, int top, int right, int bottom, long frame);
// The same for a window (or canvas) of that size, the picture letterboxed in it; nothing for an empty one.
void setWindowViewOfSize(double width, double height, long frame);
void setWindowFocus(bool focused, long frame);
void setWindowMinimised(bool minimised, long frame);
// Input.cpp: window state as last pumped (always active in a headless run).
bool inputWindowActive();
// Input.cpp: the real window is minimised (never in a headless or replayed run).
bool inputWindowMinimised();
bool inputCloseRequested();
// Input.cpp, for initPlatform and shutdownPlatform: forgets all input state and closes the run's files;
// reads a replay file whole (false with a message naming the file and line when it is malformed); starts
// and finishes a recording.
void resetInput();
// A new run starts with no broken picture.
void forgetBrokenPicture();
bool openReplay(const std::string& path, uint32_t& clockStart, std::string& error);
// The same from lines already read; `name` stands for them in messages.
bool openReplayLines(const std::vector<std::string>& lines, const std::string& name, uint32_t& clockStart,
                     std::string& error);
bool openRecording(const std::string& path, uint32_t clockStart, std::string& error);
void finishRecording();

// Clock.cpp: the real millisecond clock, whatever the run mode; the virtual clock's start and step.
uint32_t realMillis();
bool clockIsVirtual();
void setVirtualClockStart(uint32_t start);
uint32_t virtualClockStart();
// Advances the virtual clock by one frame (1000/60 ms, spread as 16 ms plus a remainder).
void advanceVirtualClock();

// Sprite.cpp: records why the last load of a sprite, font or sound failed; lastLoadError() returns it.
void setLastLoadError(const std::string& message);

// Input.cpp: one pad's button went down or up (Gamepads.cpp reports each transition of each pad).
void padTransition(int button, bool down, long frame);
