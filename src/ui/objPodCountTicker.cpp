/*
 * Each unpaused update runs a frame countdown, and on expiry shifts the reel and draws a new
 * number. Rendering and getCount only read that array, so the big number drawn and the size
 * reported come from the same slot. Saving and loading share one template, so both directions
 * cover the same fields.
 */
#include "ui/objPodCountTicker.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "base/objStation.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/objGame.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

constexpr float greyedAlpha = 0.25f;

}  // namespace

std::shared_ptr<objPodCountTicker> objPodCountTicker::init(int x, int y)
{
    auto ticker = std::make_shared<objPodCountTicker>();
    ticker->x = x;
    ticker->y = y;
    return ticker;
}

void objPodCountTicker::update()
{
    if (isPaused != 0) {
        return;
    }
    --dTimer;
    // With dCount at 50, calls 1 to 49 leave dTimer at 49 down to 1 and return; call 50 brings it
    // to 0 and steps the reel.
    if (dTimer > 0) {
        return;
    }
    dTimer = dCount;
    // Runs from the right end down so each value is read before it is overwritten; going upward
    // would spread countArray[0] over the whole reel. The old value at index 8 drops out.
    for (int i = 7; i >= 0; --i) {
        countArray[static_cast<std::size_t>(i + 1)] = countArray[static_cast<std::size_t>(i)];
    }
    countArray[0] = randomInt(1, 4);
}

void objPodCountTicker::render()
{
    if (visibility == 0) {
        return;
    }
    const float a = isActive != 0 ? 1.0f : greyedAlpha;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    setDrawAlpha(a);
    setDrawColor(255, 255, 0);
    // Draws indices 0 to 3 left of the middle and 5 to 8 right of it, 31 pixels apart. For i = 1
    // that is index 1 at x + 37 and index 6 at x + 245.
    for (int i = 0; i < 4; ++i) {
        const float step = static_cast<float>(31 * i);
        drawString(std::to_string(countArray[static_cast<std::size_t>(i)]), fx + step + 6.0f, fy + 1.0f);
        drawString(std::to_string(countArray[static_cast<std::size_t>(i + 5)]), fx + step + 214.0f, fy + 1.0f);
    }
    const std::string chosen = std::to_string(countArray[middle]);
    // The big number's shadow.
    setDrawScale(3.0f, 3.0f);
    setDrawAlpha(0.5f * a);
    setDrawColor(0, 0, 0);
    drawString(chosen, fx + 147.0f, fy);
    setDrawAlpha(a);
    setDrawScale(1.0f, 1.0f);
    setFont(fontHuge);
    setDrawColor(0, 255, 0);
    drawString(chosen, fx + 144.0f, fy);
    setFont(fontMain);
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 255);
    // The readouts of the top panel stay opaque while the reel is greyed out.
    drawString(std::to_string(std::max(0, podRemaining - 1)), 50.0f, 20.0f);
    setFont(fontSmall);
    setDrawColor(0, 255, 0);
    drawString(std::to_string(gamePoints), 27.0f, 45.0f);
    setDrawColor(255, 255, 255);
    setFont(fontMain);
    drawString(std::to_string(station ? station->health : 0), 745.0f, 4.0f);
}

namespace {

// The saved fields of the ticker, for saving and loading alike. Its id names the section and is only
// written: the ticker keeps the one it was made with.
template <typename Ticker, typename Record>
void transferAll(Ticker& ticker, Record& saved)
{
    // Only saving passes a mutable record, so constness picks the direction; when loading, this
    // assignment would not compile.
    if constexpr (!std::is_const_v<Record>) {
        saved.id = ticker.id;
    }
    transfer(ticker.isActive, saved.isActive);
    transfer(ticker.isPlaying, saved.isPlaying);
    transfer(ticker.dCount, saved.dCount);
    transfer(ticker.dTimer, saved.dTimer);
    transfer(ticker.countArray, saved.countArray);
}

}  // namespace

void objPodCountTicker::saveData(SaveGame::Ticker& saved) const
{
    transferAll(*this, saved);
}

void objPodCountTicker::loadData(const SaveGame::Ticker& saved)
{
    transferAll(*this, saved);
}

void objPodCountTicker::play()
{
    isPlaying = 1;
}

void objPodCountTicker::pause()
{
    isPlaying = 0;
}

void objPodCountTicker::enable()
{
    isActive = 1;
}

void objPodCountTicker::disable()
{
    isActive = 0;
}

int objPodCountTicker::getCount() const
{
    // A new reel holds ones, so this stays 1 until the first random number, entering at step 1,
    // reaches index 4 at step 5.
    return countArray[middle];
}
