// Every line of a save game, listed once in the order of the file, with its label and the values it may
// hold. The writer and the reader (SaveGame.cpp) walk these lists, each with its own visitor, and the fuzz
// target walks them to check what the reader let in; a field added here is written, read and checked.
//
// A visitor offers, for one line each (`label` includes its ":"; `rule` tells whether the label follows
// the label rule of writeSaveLabels or is always written):
//   header(text, what, rule)                   a header line; with the rule it may be ":" alone
//   numberedHeader(prefix, number, suffix, what)  a header naming a number ("******ID=12:Pod")
//   version(label, field)                      the main header, with the version that wrote the file
//   integer(label, rule, field, low, high)     a whole number (int, or a 0/1 flag)
//   truncated(label, rule, field, low, high)   a whole number that reads from a decimal one too
//   real(label, rule, field, low, high)        a float (9 significant digits) or a double (17)
//   count(label, rule, records, max)           the number of records that follow the section
//   again(label, field, low, high, why)        a value written a second time; both must agree
//   podOnPad(label, field)                     an objID, written as nothing (": ") when it is 0
//   clipOfPod(label, field, hasPod)            a depth written and kept only with a pod on the pad
//   marks(label, rule, marks)                  damage marks: x and y of each, every number with ","
//   values(label, array, low, high)            a fixed number of values, every one with ","
#pragma once

#include <concepts>
#include <type_traits>

#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "core/SaveGame.h"
#include "core/objGame.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "supply/objMothership.h"

namespace saveFields {

// Whether a label is always written or follows writeSaveLabels.
enum class Label { always, rule };

// A record of type Record, const while it is written.
template <typename T, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

using Limits = SaveGame;

template <typename Visitor, RecordOf<SaveGame::Physics> Body>
void fields(Visitor& v, Body& body)
{
    constexpr Label a = Label::always;
    v.real("posX:", a, body.posX, -Limits::maxDistance, Limits::maxDistance);
    v.real("posY:", a, body.posY, -Limits::maxDistance, Limits::maxDistance);
    v.real("mass:", a, body.mass, Limits::minMass, Limits::maxMass);
    v.real("oldX:", a, body.oldX, -Limits::maxDistance, Limits::maxDistance);
    v.real("oldY:", a, body.oldY, -Limits::maxDistance, Limits::maxDistance);
    v.real("speedX:", a, body.speedX, -Limits::maxSpeed, Limits::maxSpeed);
    v.real("speedY:", a, body.speedY, -Limits::maxSpeed, Limits::maxSpeed);
    v.real("accX:", a, body.accX, -Limits::maxDistance, Limits::maxDistance);
    v.real("accY:", a, body.accY, -Limits::maxDistance, Limits::maxDistance);
    v.real("forceX:", a, body.forceX, -Limits::maxDistance, Limits::maxDistance);
    v.real("forceY:", a, body.forceY, -Limits::maxDistance, Limits::maxDistance);
    v.integer("hasCollision:", a, body.hasCollision, 0, 1);
    v.integer("isMovable:", a, body.isMovable, 0, 1);
    v.integer("hasGravity:", a, body.hasGravity, 0, 1);
}

template <typename Visitor, RecordOf<SaveGame::Pod> Pod>
void fields(Visitor& v, Pod& pod)
{
    constexpr Label r = Label::rule;
    v.numberedHeader("******ID=", pod.objID, ":Pod", "a pod");
    v.integer("objID:", r, pod.objID, 1, Limits::anyCount);
    v.integer("payload:", r, pod.payload, 0, objPod::payload_water);
    v.real("fuel:", r, pod.fuel, -Limits::maxSupply, Limits::maxSupply);
    v.real("air:", r, pod.air, -Limits::maxSupply, Limits::maxSupply);
    v.integer("manCount:", r, pod.manCount, 0, Limits::maxCrew);
    v.integer("womanCount:", r, pod.womanCount, 0, Limits::maxCrew);
    v.integer("childCount:", r, pod.childCount, 0, Limits::maxCrew);
    v.integer("isAborting:", r, pod.isAborting, 0, 1);
    v.integer("landed:", r, pod.landed, 0, 1);
    v.integer("soundDelay:", r, pod.soundDelay, -Limits::anyCount, Limits::anyCount);
    fields(v, pod.physics);
}

template <typename Visitor, RecordOf<SaveGame::Package> Package>
void fields(Visitor& v, Package& package)
{
    constexpr Label a = Label::always;
    v.integer("pType:", a, package.pType, objPowerup::type_air, objPowerup::type_fuel);
    v.numberedHeader("******ID=", package.objID, ":Powerup", "a package");
    v.integer("objID:", a, package.objID, 1, Limits::anyCount);
    v.integer("collisionTime:", a, package.collisionTime, -Limits::anyCount, Limits::anyCount);
    v.again("pType:", package.pType, objPowerup::type_air, objPowerup::type_fuel, "the package's two kinds differ");
    v.integer("life:", a, package.life, -Limits::anyCount, Limits::anyCount);
    v.integer("oldCollision:", a, package.oldCollision, -Limits::anyCount, Limits::anyCount);
    fields(v, package.physics);
}

template <typename Visitor, RecordOf<SaveGame::Main> Main>
void fields(Visitor& v, Main& main)
{
    constexpr Label r = Label::rule;
    v.version("******Main Data - AppVersion:", main.version);
    v.integer("level:", r, main.level, 1, Limits::maxLevel);
    v.real("musicVolume:", r, main.musicVolume, 0.0f, 1.0f);
    v.real("sfxVolume:", r, main.sfxVolume, 0.0f, 1.0f);
    v.real("voiceVolume:", r, main.voiceVolume, 0.0f, 1.0f);
    v.integer("manCount:", r, main.manCount, 0, Limits::anyCount);
    v.integer("womanCount:", r, main.womanCount, 0, Limits::anyCount);
    v.integer("childCount:", r, main.childCount, 0, Limits::anyCount);
    v.real("air:", r, main.air, 0.0f, Limits::maxSupply);
    v.real("food:", r, main.food, 0.0f, Limits::maxSupply);
    v.real("water:", r, main.water, 0.0f, Limits::maxSupply);
    v.real("power:", r, main.power, 0.0f, Limits::maxSupply);
    v.integer("state:", r, main.state, objGame::normal, objGame::notPlaying);
    v.truncated("gamePoints:", r, main.gamePoints, -Limits::anyCount, Limits::anyCount);
    v.integer("podRemaining:", r, main.podRemaining, -Limits::anyCount, Limits::anyCount);
    v.integer("nextfreePod:", r, main.nextfreePod, 0, Limits::anyCount);
}

template <typename Visitor, RecordOf<SaveGame::Mothership> Ship>
void fields(Visitor& v, Ship& ship)
{
    constexpr Label r = Label::rule;
    v.header("******Mothership Global", "the mothership", Label::always);
    v.integer("launchTimer:", r, ship.launchTimer, -Limits::anyCount, Limits::anyCount);
    v.count("podCount:", r, ship.pods, Limits::maxPods);
    v.integer("podIndex:", r, ship.podIndex, -Limits::anyCount, Limits::anyCount);
    v.integer("maxPod:", r, ship.maxPod, 0, Limits::maxGroup);
    v.integer("groupCount:", r, ship.groupCount, 0, Limits::maxGroup);
    v.integer("groupIsActive:", r, ship.groupIsActive, 0, 1);
    v.integer("isActive:", r, ship.isActive, 0, 1);
    v.count("powerupCount:", r, ship.packages, objMothership::maxPackages);
    v.integer("powerupAir:", r, ship.powerupAir, 0, Limits::anyCount);
    v.integer("powerupWater:", r, ship.powerupWater, 0, Limits::anyCount);
    v.integer("powerupFood:", r, ship.powerupFood, 0, Limits::anyCount);
    v.integer("powerupFuel:", r, ship.powerupFuel, 0, Limits::anyCount);
    v.integer("crashedPod:", r, ship.crashedPod, 0, Limits::anyCount);
    v.integer("rescuedPod:", r, ship.rescuedPod, 0, Limits::anyCount);
    // The records the two counts announced: the pods in flight, the parked one, then the packages.
    for (auto& pod : ship.pods) {
        fields(v, pod);
    }
    for (auto& package : ship.packages) {
        fields(v, package);
    }
}

template <typename Visitor, RecordOf<SaveGame::LandingPad> Pad>
void fields(Visitor& v, Pad& pad)
{
    constexpr Label a = Label::always;
    v.numberedHeader("******ID=", pad.objID, ":Landing Pad", "the landing pad");
    v.integer("updateTimer:", a, pad.updateTimer, -Limits::anyCount, Limits::anyCount);
    v.podOnPad("pod:", pad.pod);
    v.clipOfPod("podClipBottom:", pad.podClipBottom, pad.pod != 0);
    v.integer("state:", a, pad.state, objLandingPad::normal, objLandingPad::parking);
    v.integer("timer:", a, pad.timer, -Limits::anyCount, Limits::anyCount);
}

template <typename Visitor, RecordOf<SaveGame::Station> Station>
void fields(Visitor& v, Station& station)
{
    constexpr Label r = Label::rule;
    v.header("********************Base Station", "the station", r);
    v.integer("health:", r, station.health, 0, objStation::fullHealth);
    v.marks("damage List:", r, station.marks);
}

template <typename Visitor, RecordOf<SaveGame::Ticker> Ticker>
void fields(Visitor& v, Ticker& ticker)
{
    constexpr Label a = Label::always;
    v.numberedHeader("******Screen=", ticker.id, "", "the screens");
    v.integer("isActive:", a, ticker.isActive, 0, 1);
    v.integer("isPlaying:", a, ticker.isPlaying, 0, 1);
    v.truncated("dCount:", a, ticker.dCount, 1, Limits::anyCount);
    v.truncated("dTimer:", a, ticker.dTimer, -Limits::anyCount, Limits::anyCount);
    v.values("countArray:", ticker.countArray, 1, Limits::maxGroup);
}

template <typename Visitor, RecordOf<SaveGame::Volumes> Volumes>
void fields(Visitor& v, Volumes& volumes)
{
    constexpr Label r = Label::rule;
    v.header("******Settings", "the settings", Label::always);
    v.real("musicVolume:", r, volumes.music, 0.0f, 1.0f);
    v.real("sfxVolume:", r, volumes.sfx, 0.0f, 1.0f);
    v.real("voiceVolume:", r, volumes.voice, 0.0f, 1.0f);
}

template <typename Visitor, RecordOf<SaveGame::World> World>
void fields(Visitor& v, World& world)
{
    constexpr Label a = Label::always;
    v.header("******World Global", "the world", a);
    v.real("skyOffset:", a, world.skyOffset, -Limits::maxDistance, Limits::maxDistance);
    v.real("skyOffset2:", a, world.skyOffset2, -Limits::maxDistance, Limits::maxDistance);
    v.real("planet1Y:", a, world.planet1Y, -Limits::maxDistance, Limits::maxDistance);
    v.real("planet2Y:", a, world.planet2Y, -Limits::maxDistance, Limits::maxDistance);
    v.real("nebulaX:", Label::rule, world.nebulaX, -Limits::maxDistance, Limits::maxDistance);
}

// The whole file: main data, mothership, landing pad, station, screens (the ticker, then the volumes of
// the load/save screen), world.
template <typename Visitor, RecordOf<SaveGame> Save>
void fields(Visitor& v, Save& save)
{
    fields(v, save.main);
    fields(v, save.mothership);
    fields(v, save.pad);
    fields(v, save.station);
    fields(v, save.ticker);
    fields(v, save.volumes);
    fields(v, save.world);
}

}  // namespace saveFields
