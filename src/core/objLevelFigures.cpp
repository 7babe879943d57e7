#include "core/objLevelFigures.h"

#include <cstdio>

#include "flight/objPod.h"

objLevelFigures levelFigures;

namespace {
constexpr long framesPerSecond = 60;
}

void objLevelFigures::startGame()
{
    thisLevel = Figures{};
    wholeGame = Figures{};
}

void objLevelFigures::startLevel()
{
    thisLevel = Figures{};
}

void objLevelFigures::podLanded(const objPod& pod)
{
    for (Figures* figures : {&thisLevel, &wholeGame}) {
        figures->men += pod.manCount;
        figures->women += pod.womanCount;
        figures->children += pod.childCount;
        figures->podsLanded += 1;
    }
}

void objLevelFigures::podLost()
{
    thisLevel.podsLost += 1;
    wholeGame.podsLost += 1;
}

void objLevelFigures::packageCaught()
{
    thisLevel.packagesCaught += 1;
    wholeGame.packagesCaught += 1;
}

void objLevelFigures::packageDelivered()
{
    thisLevel.packagesDelivered += 1;
    wholeGame.packagesDelivered += 1;
}

void objLevelFigures::playFrame()
{
    thisLevel.frames += 1;
    wholeGame.frames += 1;
}

std::string objLevelFigures::timeText(long frames)
{
    const long seconds = frames / framesPerSecond;
    char text[32] = {};
    std::snprintf(text, sizeof(text), "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}
