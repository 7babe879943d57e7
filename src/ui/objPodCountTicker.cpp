#include "ui/objPodCountTicker.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/objStation.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/objGame.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

constexpr float greyedAlpha = 0.25f;

std::string valueOf(const std::string& line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? std::string() : line.substr(colon + 1);
}

// A number read as the save files write it; truncated toward zero, `fallback` when there is none.
int readNumber(const std::string& text, int fallback)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return fallback;
    }
    return static_cast<int>(std::clamp(value, -2.0e9, 2.0e9));
}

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
    if (dTimer > 0) {
        return;
    }
    dTimer = dCount;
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

void objPodCountTicker::saveData(const TextFile& stream)
{
    writeTextLine(stream, "******Screen=" + std::to_string(id));
    writeTextLine(stream, "isActive:" + std::to_string(isActive));
    writeTextLine(stream, "isPlaying:" + std::to_string(isPlaying));
    writeTextLine(stream, "dCount:" + std::to_string(dCount));
    writeTextLine(stream, "dTimer:" + std::to_string(dTimer));
    std::string values;
    for (const int value : countArray) {
        values += std::to_string(value) + ",";
    }
    writeTextLine(stream, "countArray:" + values);
}

void objPodCountTicker::loadData(const TextFile& stream)
{
    readTextLine(stream);
    isActive = readNumber(valueOf(readTextLine(stream)), isActive) != 0 ? 1 : 0;
    isPlaying = readNumber(valueOf(readTextLine(stream)), isPlaying);
    dCount = readNumber(valueOf(readTextLine(stream)), dCount);
    dTimer = readNumber(valueOf(readTextLine(stream)), dTimer);
    // A damaged list keeps the entries it cannot read.
    std::string values = valueOf(readTextLine(stream));
    for (int& value : countArray) {
        const std::size_t comma = values.find(',');
        value = readNumber(values.substr(0, comma), value);
        values = comma == std::string::npos ? std::string() : values.substr(comma + 1);
    }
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
    return countArray[middle];
}
