// Calls between the pieces of the browser's back end.
#pragma once

// GamepadsWeb.cpp: samples the pads through the Gamepad API and applies their transitions to this frame.
void pollGamepads(long frame);

