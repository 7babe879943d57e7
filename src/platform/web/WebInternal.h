// Calls between the pieces of the browser's back end.
#pragma once

// GamepadsWeb.cpp: samples the pads through the Gamepad API and applies their transitions to this frame.
void pollGamepads(long frame);


#include <string>

// FilesWeb.cpp: what the game must know of a data file that is still on its way (rest-index.txt, packed
// with the first package): a picture's size and opacity, a sound's length in samples, rate and channels.
struct AwaitedFile {
    bool picture = false;
    int width = 0;
    int height = 0;
    bool opaque = false;
    long samples = 0;
    long rate = 0;
    int channels = 0;
};
// True, with its facts, when the file is part of the data still being fetched and has not arrived yet.
bool awaitedFile(const std::string& path, AwaitedFile& facts);
