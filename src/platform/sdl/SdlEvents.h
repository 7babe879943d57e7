// Calls between the desktop back end's event pieces.
#pragma once

#include <SDL.h>

// Gamepads.cpp: applies a pad's event to the frame being collected; true when the event was a pad's.
bool applyGamepadEvent(const SDL_Event& sdl, long frame);
