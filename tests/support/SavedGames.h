// Saved games shaped for the end-to-end tests.
#pragma once

#include "core/SaveGame.h"

// `save` with the base's air a little short of the goal and one air package sinking onto the pad, the
// mothership sending only air: a pod landed there before it ends the level with its message.
SaveGame withAnAirPackageOnThePad(SaveGame save);
