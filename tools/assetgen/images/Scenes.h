// Full-screen pictures around the play: logo, title screen, credits, win and lost screens, and the shared view of
// the colony they are built from.
#pragma once

#include <string>

#include "images/Canvas.h"

enum class SceneMood { Night, Dawn, Ruined };

// The colony as the game shows it: sky, a planet, the ground, the pad, the hydroponics dome and the station.
Canvas makeColonyScene(SceneMood mood, int seed);
// A dark translucent plate that keeps buttons and words readable over a picture.
void calmPlate(cairo_t* cr, double x, double y, double width, double height);

// The logo's emblem, a planet with an orbit ring and a falling pod, inside the square (4, 4)-(136, 136).
void paintEmblem(cairo_t* cr);

// Writes splash, finalwin and lost in the language in use (their words are translated).
bool writeLocalisedScenes(const std::string& outDir);
// Writes logo, splash, credits, finalwin and lost.
bool writeScenes(const std::string& outDir);
