// Background pictures: the starry sky, the ground, the nebula and the planets.
#pragma once

#include <string>

#include "images/Canvas.h"
#include "images/RgbaImage.h"

// Deep space with haze and small stars; with tileVertically the top and bottom rows join seamlessly.
RgbaImage makeStarField(int width, int height, int seed, bool tileVertically);
// The ground strip that stands on the bottom of the game screen (transparent sky above the skyline).
RgbaImage makeSurface(int width, int seed);
// Planet 1..8 on a transparent background.
RgbaImage makePlanet(int number);

// Writes space2.jpg, surface.png, nebula_1.png and planet_1.png … planet_8.png.
bool writeBackdrops(const std::string& outDir);
