// The ground traffic controller: a short radio comment on a docking, a crash, a quick second score, a hit
// on the station or a pod flying too long, with his picture in the corner of the game screen while he
// speaks. A comment raised while the voice channel is busy is dropped, never queued, so no clip is cut off.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Sprite.h"

class objTrafficController;

extern std::shared_ptr<objTrafficController> trafficController;

class objTrafficController {
public:
    // The kinds of comment, the argument of action().
    static constexpr int docked = 0;
    static constexpr int crashed = 1;
    static constexpr int resources = 2;
    static constexpr int hit = 3;
    static constexpr int flightTime = 4;

    // Set while a comment plays and the picture is shown.
    uint8_t controller_1 = 0;
    uint8_t controller_2 = 0;
    Sprite tvImage;

    virtual ~objTrafficController() = default;

    // Takes the picture down once the voice channel has gone quiet; every frame of the game screen.
    virtual void update();
    virtual void action(int kind);
    virtual void podDocked();
    virtual void podCrashed();
    virtual void podResources();
    virtual void stationHit();
    virtual void longFlight();
    // A clip number from 1 to max: 1 a third of the time, the others evenly in the rest.
    virtual int randomer(int max);
    virtual void render();

private:
    // The picture is the same for every comment: read once, at the first comment, and kept.
    Sprite picture;
    bool pictureLoaded = false;

    // Loads "speech/" + prefix + n + ".ogg" into the speech clip, n picked by randomer(clips).
    void loadClip(const char* prefix, int clips);
};
