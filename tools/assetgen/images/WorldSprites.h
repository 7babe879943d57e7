// Sprites of the game world: the pod, the station and its parts, the pad and the small glows and puffs.
#pragma once

#include <string>

#include "images/Canvas.h"

Canvas makePod();
Canvas makePad();
Canvas makeStationBody();
Canvas makeStationBase();
Canvas makeStructureB();
Canvas makeAntenna();
Canvas makeFloodlight();

// Writes pod, pad, station parts, antenna, flood light, beacon, particle, damage, dust, rock and bright star.
bool writeWorldSprites(const std::string& outDir);
