// The pod countdown ticker on the top panel: a reel of nine numbers that scrolls one place to the right
// every 50 frames, a new random group size (1 to 4) entering on the left. The big middle number is the
// size of the group the player launches by clicking it. It also draws the pods left, the bonus points and
// the station's health.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/SaveGame.h"
#include "ui/objUIbase.h"

class objPodCountTicker : public objUIbase {
public:
    static constexpr int middle = 4;

    // Enabled (fully opaque) or greyed out while a group is under way.
    uint8_t isActive = 1;
    int isPlaying = 0;
    int dCount = 50;
    int dTimer = 50;
    // The reel, index 0 leftmost.
    std::array<int, 9> countArray{1, 1, 1, 1, 1, 1, 1, 1, 1};

    static std::shared_ptr<objPodCountTicker> init(int x, int y);

    void render() override;
    // Steps the reel while the game is not paused, enabled or not.
    void update() override;
    virtual void saveData(SaveGame::Ticker& saved) const;
    virtual void loadData(const SaveGame::Ticker& saved);
    virtual void play();
    virtual void pause();
    virtual void enable();
    virtual void disable();
    // The group size on offer: the middle number.
    virtual int getCount() const;
};
