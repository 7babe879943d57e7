// Everything a back end provides, in one list: the desktop's (src/platform/sdl/, with the pieces beside this
// file that need no SDL) and the browser's (src/platform/web/). A new back end starts here: it defines every
// function declared below and the members of the classes each section names, and takes the rest of
// src/platform/ as it is. Plain types only: nothing of SDL, GL or the browser shows through.
//
// Some of these functions are called by the game as well and are declared for it in the game-facing headers
// too (Display.h, Input.h, Files.h, Translate.h); they are listed here again so that the list is whole. The
// game-facing header says what each does in the game's terms.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FrameArea.h"
#include "platform/Share.h"

// ---- Display ----------------------------------------------------------------------------------------------
// What both back ends do alike with it is in DisplayShared.cpp: the frame's presentation through the
// renderer, screenshots, the letterbox mapping.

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

// Game-facing (Display.h): the picture shown while the display opens, the window's title and icon, the
// pointer, and what happens when the display goes away under the game.
void showLoadingPicture(const std::string& text, int x, int y, int depth);
void setWindowTitle(const std::string& title);
void setWindowIcon();
void hidePointer();
void showPointer();
void setDisplayLostHandler(void (*handler)());

// ---- Input ------------------------------------------------------------------------------------------------
// The back end turns its window system's events into the platform's input (PlatformInternal.h: applyInput,
// applyTouch, setWindowView, setWindowFocus, setWindowMinimised, padTransition); Input.cpp keeps the
// snapshot, the recording and the replay.

// Applies the window system's events of this frame (false when there is no window system, a run without
// video); sleeps until the window system has an event for the game, or for at most ms; waits that long, the
// window system's events left waiting.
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

// Game-facing (Input.h): the device's own keyboard on the screen, where it has one.
void wantTextInput(bool wanted);

// ---- Files ------------------------------------------------------------------------------------------------
// Files.cpp opens, reads and writes the text files and writes through a temporary name for both.

// A written file's data, then the directory holding its new name, reached lasting storage (false: the
// write failed).
bool fileReachedStorage(std::FILE* stream);
bool directoryReachedStorage(const std::string& directory);
// A data file that is on its way and will be there once the data has all arrived (the browser's later
// packages; never on the desktop).
bool dataFileComing(const std::string& path);

// Game-facing (Files.h): where the game's directories are, and the data still on its way.
std::string executableDirectory();
std::string userDataDirectory();
bool allDataArrived();
void awaitAllData();

// Game-facing (Platform.h): this program run again with other arguments, waited for (-1 where the back end
// runs no other program).
int runThisProgram(const std::vector<std::string>& arguments);
// Game-facing (Platform.h): this program started beside the game, and followed or stopped through its
// handle (the desktop's process; the browser's page in a frame).
int startThisProgram(const std::vector<std::string>& arguments, bool shown);
int programStatus(int handle);
void stopProgram(int handle);

// ---- Audio ------------------------------------------------------------------------------------------------
// Audio.cpp drives OpenAL for both back ends (the browser's is emscripten's, over WebAudio).

// Whether openAudio opens the device soon (openAudioSoon) rather than at once.
bool backendOpensAudioSoon();

// AudioStream (AudioStream.h): its constructor and destructor, open, read, readAll and rewind; its Decoder
// is the back end's own (libvorbisfile on the desktop, stb_vorbis in the browser).

// ---- Pictures ---------------------------------------------------------------------------------------------
// ImageLoader (ImageLoader.h): load, inspect (through PictureCheck, the same for both) and writeRgbPng.
// SpriteDecoder (SpriteDecoder.h): request, take, takeFinished and pending (a worker thread on the
// desktop, one picture between frames in the browser).

// ---- Fonts ------------------------------------------------------------------------------------------------
// FontData::load (FontData.h): rasterised with FreeType on the desktop (FontRaster.cpp), read from the glyph
// files baked at build time in the browser (FontBaked.cpp).

// ---- Languages --------------------------------------------------------------------------------------------
// Game-facing (Translate.h): the text in the language in force, where the catalogs are, the language in
// force and the system's own. Languages.cpp works out the offered languages and preferences for both.
const char* translate(const char* english);
std::string translate(const std::string& english);
void setCatalogDirectory(const std::string& directory);
void setLanguage(const std::string& code);
const std::string& currentLanguage();
std::string systemLanguage();

// ---- Sharing ----------------------------------------------------------------------------------------------
// Game-facing (Share.h): the clipboard, a watched run's link and its file downloaded (the browser's answers
// come later, through copyState).
void copyText(const std::string& text);
void copyRunLink(const std::string& path);
CopyState copyState();
bool sharesAsLinks();
bool saveFileToDevice(const std::string& path, const std::string& name);
