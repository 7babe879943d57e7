// The landing pad: the one place a pod may touch down. Its beacons warn red while the controlled pod comes
// in low and fast; a pod that landed well is parked (moved onto the lift and lowered out of sight), its
// cargo credited and the bonus points turned into station power. It also shows the "+N" bonus texts.
#pragma once

#include <memory>

#include "base/objStructure.h"
#include "core/SaveGame.h"

class objPod;
class objLandingPad;

extern std::shared_ptr<objLandingPad> landingPad;

class objLandingPad : public objStructure {
public:
    // Values of `state`.
    static constexpr int normal = 0;
    static constexpr int landed = 1;
    static constexpr int startParking = 2;
    static constexpr int parking = 3;
    // Frames from touchdown until the pod is moved onto the lift, from then until the first lift step, and
    // between two steps; the pod is gone once liftRows rows are cut from its picture.
    static constexpr int settleFrames = 200;
    static constexpr int liftStartFrames = 100;
    static constexpr int liftStepFrames = 10;
    static constexpr int liftRows = 100;

    // Countdown to the next approach check.
    int updateTimer = 0;
    // The pod on the pad, or none.
    std::shared_ptr<objPod> pod;
    int state = normal;
    // Countdown of the current parking phase.
    int timer = 0;
    // Captures in the current combo, and the frames left in which another one extends it.
    int shortermCaptures = 0;
    int shortermTimer = 30;

    // The pad with its three beacons, green, at (x, y).
    static std::shared_ptr<objLandingPad> init(int x, int y);

    // Releases a pod still on the pad and accepts the next landing at once; beacons are left as they are.
    virtual void reset();
    // Takes a pod that touched down well over for parking.
    virtual void parkPod(const std::shared_ptr<objPod>& landedPod);
    void update() override;
    virtual void turnBeaconRed();
    virtual void turnBeaconGreen();
    // A bonus capture: kind 0 a package that landed on the pad by itself, kind 1 a package caught by a pod
    // at screen (x, y).
    virtual void scoreEffect(int x, int y, int kind);
    // Turns the collected bonus points into station power at the end of a parking.
    virtual void rechargeShield();

    virtual void saveData(SaveGame::LandingPad& saved) const;
    // Takes the parked pod, which the mothership has just loaded, back out of podList and lowers it to
    // where it was.
    virtual void loadData(const SaveGame::LandingPad& saved);

private:
    void approachWarning();
    void parkingStep();
    // The last lift step: cargo credited, pod released.
    void endParking();
};
