// The unseen mothership in orbit: drops the player's groups of pods one after another, keeps the pods in
// flight and which one is under control, drops resource packages at random, and reads the flight keys.
#pragma once

#include <cstdint>
#include <memory>

#include "core/SaveGame.h"
#include "core/objList.h"
#include "flight/objGameElement.h"

class objPod;
class objMothership;
using PodList = objList<objPod>;
using PodLink = PodList::LinkPtr;

extern std::shared_ptr<objMothership> mothership;
// The pods in flight, in launch order; a pod leaves when it lands or is removed.
extern PodList podList;
// The resource packages in play.
extern GameElementList powerupList;
// The pod under the player's control, or none.
extern std::shared_ptr<objPod> activePod;
// The cursor nextPod moves on from; it may stand on a pod that has just left podList.
extern PodLink activePodLink;

class objMothership {
public:
    // Frames between two launches of a group.
    static constexpr int launchDelay = 1000;
    static constexpr int maxPackages = 8;

    int crashedPod = 0;
    int rescuedPod = 0;

    // Frames until the next launch of the current group.
    static int launchTimer;
    // Pods of the current group launched and not yet removed.
    static int podCount;
    static int podIndex;
    // Size of the current group, and how many of it have been launched.
    static int maxPod;
    static int groupCount;
    static uint8_t groupIsActive;
    static uint8_t isActive;
    static int powerupAir;
    static int powerupWater;
    static int powerupFood;
    static int powerupFuel;

    virtual ~objMothership() = default;

    virtual int getPod(int index);
    // Takes every pod and package out of play and clears the counters.
    virtual void reset();
    // Hands control to the next pod in flight, or the first; always returns none.
    virtual std::shared_ptr<objPod> nextPod();
    // Takes a pod out of play; when the whole group has gone, the game re-arms the ticker.
    virtual void removePod(const std::shared_ptr<objPod>& pod);
    // Launches one pod of ten colonists from above the screen.
    virtual void luanchPod();
    // Starts a group of `count` pods: one on the next frame, then one every launchDelay frames.
    virtual void launchGroup(int count);
    // Drops one resource package unless eight are in play.
    virtual void newPowerup();
    // Package drops, launches, the screen keys and the flight keys; once per frame of play.
    virtual void update();

    // The launch state, the pods in flight followed by the one parked on the pad, and the packages.
    virtual void saveData(SaveGame::Mothership& saved) const;
    // Puts the saved pods into podList (the pad takes its parked one back out) and the packages into
    // powerupList. Expects a game just reset.
    virtual void loadData(const SaveGame::Mothership& saved);

private:
    // In toggle mode, whether the retro engine of `latchedPod` was switched on by a press.
    bool retroLatched = false;
    std::weak_ptr<objPod> latchedPod;

    void screenKeys();
    void flightControls();
    // Whether the controlled pod's retro engine should fire: held, or latched on by a press.
    bool retroWanted(const std::shared_ptr<objPod>& pod);
};
