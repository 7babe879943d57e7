#include "app/Invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/objGame.h"
#include "core/objImage.h"
#include "flight/objGameElement.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "flight/objPointsText.h"
#include "platform/Platform.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"
#include "world/objDust.h"

namespace {

// Far more than play ever holds at once: a list beyond these grows without end.
constexpr std::size_t maxImages = 4000;
constexpr std::size_t maxElements = 200;
constexpr std::size_t maxPods = 4;
constexpr std::size_t maxParticleCount = 20000;
constexpr std::size_t maxPointsTexts = 200;
constexpr std::size_t maxDustPuffs = 2000;
constexpr std::size_t maxRockPuffs = 20000;
// Memory in use may wander (pictures and speech clips come and go) but not climb: after warm-up it stays
// under the warm figure plus a quarter plus this much.
constexpr std::size_t memorySlack = 16u << 20;

std::string describe(const char* what, double value)
{
    char text[160] = {};
    std::snprintf(text, sizeof(text), "%s (%.9g)", what, value);
    return text;
}

bool isFiniteValue(double value)
{
    return std::isfinite(value);
}

}  // namespace

void Invariants::observe()
{
    ++frames;
    if (currentScreen >= 0 && currentScreen < screenCount) {
        ++screenFrames[currentScreen];
    }
    if (currentScreen == ScreenId::Game && isPaused != 0) {
        ++pausedFrames;
    }
    if (currentScreen == ScreenId::Game && isPaused == 0 && gameState == objGame::normal) {
        ++playFrames;
        if (level < 32) {
            levelsPlayed |= 1u << level;
        }
    }
    maxParticles = std::max(maxParticles, particles.size());
    maxPackages = std::max(maxPackages, powerupList.size());
    maxDust = std::max(maxDust, objDust::dustList.size());
    maxRocks = std::max(maxRocks, rockList.size());
    maxPods = std::max(maxPods, podList.size());
}

std::string Invariants::check()
{
    ++checks;
    std::string broken;
    gameElementList.forEach([&](const std::shared_ptr<objGameElement>& e) {
        const objPhysics& p = *e->physics;
        for (const double value : {static_cast<double>(e->x), static_cast<double>(e->y), static_cast<double>(p.posX),
                                   static_cast<double>(p.posY), p.speed.x, p.speed.y, static_cast<double>(p.forceX),
                                   static_cast<double>(p.forceY), static_cast<double>(p.accX),
                                   static_cast<double>(p.accY)}) {
            if (!isFiniteValue(value) && broken.empty()) {
                broken = describe(("element " + std::to_string(e->objID) + " of kind " + std::to_string(e->id)
                                   + " has a body value that is not finite").c_str(),
                                  value);
            }
        }
    });
    podList.forEach([&](const std::shared_ptr<objPod>& pod) {
        if (broken.empty() && (!isFiniteValue(pod->fuel) || !isFiniteValue(pod->air))) {
            broken = describe("a pod's fuel or air is not finite", pod->fuel);
        }
    });
    particles.forEach([&](const std::shared_ptr<objParticle>& particle) {
        if (broken.empty() && (!isFiniteValue(particle->x) || !isFiniteValue(particle->y))) {
            broken = describe("a particle's position is not finite", particle->x);
        }
    });
    if (!broken.empty()) {
        return broken;
    }
    const struct {
        const char* what;
        double value;
    } counts[] = {{"men", static_cast<double>(manCount)},           {"women", static_cast<double>(womanCount)},
                  {"children", static_cast<double>(childCount)},    {"pods remaining", static_cast<double>(podRemaining)},
                  {"points", static_cast<double>(gamePoints)},      {"level", static_cast<double>(level)}};
    for (const auto& count : counts) {
        if (count.value < 0.0) {
            return describe((std::string(count.what) + " below zero").c_str(), count.value);
        }
    }
    for (const double supply : {static_cast<double>(air), static_cast<double>(water), static_cast<double>(food),
                                static_cast<double>(power)}) {
        if (!isFiniteValue(supply)) {
            return describe("a supply is not finite", supply);
        }
    }
    const struct {
        const char* what;
        std::size_t size;
        std::size_t most;
    } lists[] = {{"packages", powerupList.size(), static_cast<std::size_t>(objMothership::maxPackages)},
                 {"pods", podList.size(), maxPods},
                 {"game elements", gameElementList.size(), maxElements},
                 {"sprite objects", imageList.size(), maxImages},
                 {"particles", particles.size(), maxParticleCount},
                 {"score texts", pointsTextList.size(), maxPointsTexts},
                 {"dust puffs", objDust::dustList.size(), maxDustPuffs},
                 {"shower rocks", rockList.size(), static_cast<std::size_t>(objMeteorShower::maxRocks)},
                 {"rock puffs", rockParticleList.size(), maxRockPuffs}};
    for (const auto& list : lists) {
        if (list.size > list.most) {
            return describe((std::string("too many ") + list.what).c_str(), static_cast<double>(list.size));
        }
    }

    lastMemory = heapBytesInUse();
    peakMemory = std::max(peakMemory, lastMemory);
    if (checks <= warmUpChecks) {
        warmMemory = std::max(warmMemory, lastMemory);
    } else if (lastMemory > warmMemory + warmMemory / 4 + memorySlack) {
        return describe("memory in use keeps growing (bytes)", static_cast<double>(lastMemory));
    }
    return "";
}

std::string Invariants::screenShares() const
{
    const auto percent = [&](long part) {
        char text[32] = {};
        const double share = frames > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(frames) : 0.0;
        std::snprintf(text, sizeof(text), "%.1f%%", share);
        return std::string(text);
    };
    std::string text = "frames by screen:";
    // By their number in `screens`.
    static constexpr const char* names[] = {"title", "game",  "briefing", "lost",     "settings", "slots",
                                            "help",  "win",   "splash",   "controls", "options", "records"};
    static_assert(std::size(names) == screenCount);
    for (int screen = 0; screen < screenCount; ++screen) {
        if (screenFrames[screen] > 0) {
            text += std::string(" ") + names[screen] + " " + percent(screenFrames[screen]);
        }
    }
    return text + "; paused in play " + percent(pausedFrames);
}

std::string Invariants::summary() const
{
    std::string levels;
    for (unsigned n = 0; n < 32; ++n) {
        if ((levelsPlayed & (1u << n)) != 0) {
            levels += (levels.empty() ? "" : ",") + std::to_string(n);
        }
    }
    char text[512] = {};
    std::snprintf(text, sizeof(text),
                  "%d checks held; in play %.0f%% of %ld frames, levels %s; at most %zu pods, %zu particles, %zu packages, "
                  "%zu dust puffs and %zu shower rocks; memory in use %.1f MB after warm-up, %.1f MB at the end, "
                  "%.1f MB at most",
                  checks, frames > 0 ? 100.0 * static_cast<double>(playFrames) / static_cast<double>(frames) : 0.0,
                  frames, levels.empty() ? "none" : levels.c_str(), maxPods, maxParticles, maxPackages, maxDust,
                  maxRocks, static_cast<double>(warmMemory) / 1048576.0,
                  static_cast<double>(lastMemory) / 1048576.0, static_cast<double>(peakMemory) / 1048576.0);
    return text;
}
