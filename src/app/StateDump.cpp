#include "app/StateDump.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/objGame.h"
#include "core/objImage.h"
#include "flight/objGameElement.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "flight/objPointsText.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "supply/objMothership.h"
#include "ui/objHints.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

namespace {

// Whole numbers in full; nine significant digits tell every float apart.
std::string num(double value)
{
    char text[64] = {};
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof(text), "%.0f", value);
    } else {
        std::snprintf(text, sizeof(text), "%.9g", value);
    }
    return text;
}

class Writer {
public:
    void line(const std::string& name, std::initializer_list<double> values)
    {
        text += name;
        for (const double value : values) {
            text += ' ';
            text += num(value);
        }
        text += '\n';
    }
    void line(const std::string& name, const std::vector<double>& values)
    {
        text += name;
        for (const double value : values) {
            text += ' ';
            text += num(value);
        }
        text += '\n';
    }
    std::string text;
};

}  // namespace

std::string gameStateText()
{
    Writer out;
    out.line("frame", {static_cast<double>(frameNumber())});
    out.line("clock", {static_cast<double>(nowMillis())});
    out.line("random", {static_cast<double>(randomGeneratorState())});
    out.line("screen", {static_cast<double>(currentScreen), static_cast<double>(previousScreen)});
    out.line("cursor", {static_cast<double>(cursorX), static_cast<double>(cursorY)});
    out.line("run", {static_cast<double>(isFullscreen), static_cast<double>(isSuspended),
                     static_cast<double>(isPaused), static_cast<double>(isMuted)});
    out.line("level", {static_cast<double>(level), static_cast<double>(gameState)});
    out.line("colonists", {static_cast<double>(manCount), static_cast<double>(womanCount),
                           static_cast<double>(childCount)});
    out.line("supplies", {air, water, food, power});
    out.line("score", {static_cast<double>(gamePoints), static_cast<double>(podRemaining),
                       static_cast<double>(nextfreePod)});
    out.line("volumes", {musicVolume, sfxVolume, voiceVolume});
    out.line("wind", {windForce});
    out.line("shake", {static_cast<double>(jitterX), static_cast<double>(jitterY)});
    if (world) {
        out.line("world", {world->skyOffset, world->skyOffset2, static_cast<double>(world->planet),
                           static_cast<double>(world->planet2), world->planet1Y, world->planet2Y,
                           static_cast<double>(world->meteorTimer), static_cast<double>(stormActive),
                           world->stormSeverity, world->stormTime, static_cast<double>(world->stormDelayTimer),
                           static_cast<double>(world->jitterLife)});
    }
    out.line("group", {static_cast<double>(objMothership::launchTimer), static_cast<double>(objMothership::podCount),
                       static_cast<double>(objMothership::podIndex), static_cast<double>(objMothership::maxPod),
                       static_cast<double>(objMothership::groupCount),
                       static_cast<double>(objMothership::groupIsActive),
                       static_cast<double>(objMothership::isActive)});
    out.line("lists", {static_cast<double>(imageList.size()), static_cast<double>(gameElementList.size()),
                       static_cast<double>(podList.size()), static_cast<double>(powerupList.size()),
                       static_cast<double>(particles.size()), static_cast<double>(pointsTextList.size()),
                       static_cast<double>(objDust::dustList.size()), static_cast<double>(rockList.size()),
                       static_cast<double>(rockParticleList.size())});
    gameElementList.forEach([&](const std::shared_ptr<objGameElement>& e) {
        const objPhysics& p = *e->physics;
        out.line("element", {static_cast<double>(e->id), static_cast<double>(e->objID), e->x, e->y, p.posX, p.posY,
                             p.speed.x, p.speed.y, p.forceX, p.forceY, p.mass,
                             static_cast<double>(e->colCount)});
    });
    podList.forEach([&](const std::shared_ptr<objPod>& pod) {
        out.line("pod", {static_cast<double>(pod->objID), pod->fuel, pod->air, static_cast<double>(pod->manCount),
                         static_cast<double>(pod->womanCount), static_cast<double>(pod->childCount),
                         static_cast<double>(pod->landed), static_cast<double>(pod->isAborting),
                         static_cast<double>(pod->life), static_cast<double>(pod == activePod)});
    });
    imageList.forEach([&](const std::shared_ptr<objImage>& image) {
        out.line("image", {static_cast<double>(image->x), static_cast<double>(image->y),
                           static_cast<double>(image->frame), static_cast<double>(image->visibility),
                           image->transparency, image->scaleX, image->scaleY});
    });
    particles.forEach([&](const std::shared_ptr<objParticle>& particle) {
        out.line("particle", {particle->x, particle->y, particle->speedX, particle->speedY,
                              static_cast<double>(particle->life)});
    });
    objDust::dustList.forEach([&](const std::shared_ptr<objDust>& dust) {
        out.line("dust", {dust->x, dust->y, dust->speedX, dust->speedY, dust->scale, static_cast<double>(dust->life),
                          dust->r_x, dust->r_y});
    });
    rockList.forEach([&](const std::shared_ptr<objMRock>& rock) {
        out.line("rock", {rock->x, rock->y, rock->vSpeed, static_cast<double>(rock->angle),
                          static_cast<double>(rock->life)});
    });
    rockParticleList.forEach([&](const std::shared_ptr<objMParticle>& puff) {
        out.line("puff", {puff->x, puff->y, puff->scale, puff->alpha, static_cast<double>(puff->life)});
    });
    pointsTextList.forEach([&](const std::shared_ptr<objPointsText>& points) {
        out.line("points", {points->x, points->y, points->size, points->alpha, static_cast<double>(points->life)});
    });
    // What the hints showed: the hint, the frames it came and went, the device and the key or button named.
    out.line("hints", gameHints.logNumbers());
    return out.text;
}

bool writeStateDump(const std::string& path)
{
    const TextFile file = openForWriting(path);
    if (!file) {
        return false;
    }
    std::string text = gameStateText();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        writeTextLine(file, text.substr(start, end - start));
        start = end + 1;
    }
    return closeFile(file);
}
