// What the game tells the player in play beyond its instruments: the marker of a pod out of sight, the
// notice of a pod lost, the warning of a supply running low, the words rising from a landing, and the
// figures of the level. The game calls in when something happens; the screens call update and render.
// None of it touches a rule, a random number or a saved line.
#pragma once

#include "ui/objNotice.h"
#include "ui/objSupplyWarning.h"

class objPod;

class objPlayFeedback {
public:
    // Something happened in play.
    static void podLanded(const objPod& pod);
    static void podCrashed(const objPod& pod);
    // A pod that left the world without a crash: above it, or too far to a side.
    static void podLeftWorld(const objPod& pod);
    static void packageCaught();
    static void packageDelivered();

    // Every frame, on every screen, after the game's own update.
    static void update();
    // Behind the panels, with the score texts: the landing's words.
    static void renderBehindPanels();
    // Over the game screen's instruments: the marker, the notice, the supply warning.
    static void renderOverPanels();
    // A new game, a loaded one or a new level: nothing shown is left over.
    static void clear();

    static objNotice& notice();
    static objSupplyWarning& supplyWarning();
};
