// A save game as plain data, and its text file: six sections written in a fixed order (main data,
// mothership with its pods and packages, landing pad, station, screens, world). Loading reads and checks
// the whole file into this record before the game applies any of it, so a damaged or hostile file is
// refused as a whole and never leaves half a game behind. The lines of every record, with their labels and
// bounds, are listed once in SaveGameFields.h; the writer and the reader both follow that list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The version written into save games; files of a later one are refused.
inline constexpr float appVersion = 1.01f;

// Whether the lines that may go without their label carry it. Files without labels are smaller and are
// what the game has always written; both kinds load.
constexpr bool writeSaveLabels = false;

// The label as written in front of a value: the label itself when labels are written, ":" alone otherwise.
std::string saveLabel(const std::string& label);

// Copies one saved field between a live object and its record: into the record while saving, out of it
// while loading (the record is const then). An object lists its fields once, in one function that its
// saveData and loadData both call.
template <typename Live, typename Saved>
void transfer(Live& live, Saved& saved)
{
    if constexpr (std::is_const_v<Saved>) {
        live = static_cast<std::remove_const_t<Live>>(saved);
    } else {
        saved = static_cast<Saved>(live);
    }
}

class SaveGame {
public:
    // What a save file may hold; anything larger is damaged. The game never flies more than one group of
    // four pods at a time (the parked one included); how many packages it drops is the mothership's.
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    static constexpr std::size_t maxLineBytes = 4096;
    static constexpr int maxPods = 4;
    static constexpr int maxGroup = 4;
    static constexpr int maxDamageMarks = 256;
    static constexpr int tickerValues = 9;
    // Bounds of the values a running game can reach, kept wide where the game sets no hard limit: a file
    // beyond them was not written by the game, and letting it in would feed nonsense (or a division by a
    // zero mass) into the simulation. The limits the game itself keeps (pad states and timings, the
    // station's health, the kinds of package and payload) come from the classes that keep them; every
    // bound is applied where SaveGameFields.h lists the field.
    static constexpr int anyCount = 1000000000;
    static constexpr float maxSupply = 1.0e7f;
    static constexpr float maxDistance = 1.0e6f;
    static constexpr double maxSpeed = 1.0e6;
    static constexpr float minMass = 1.0e-3f;
    static constexpr float maxMass = 1.0e6f;
    static constexpr int maxLevel = 10;
    static constexpr int maxCrew = 10;
    static constexpr int maxDamageOffset = 10000;

    struct Physics {
        float posX = 0.0f;
        float posY = 0.0f;
        float mass = 1.0f;
        float oldX = 0.0f;
        float oldY = 0.0f;
        double speedX = 0.0;
        double speedY = 0.0;
        float accX = 0.0f;
        float accY = 0.0f;
        float forceX = 0.0f;
        float forceY = 0.0f;
        uint8_t hasCollision = 1;
        uint8_t isMovable = 1;
        uint8_t hasGravity = 0;
        bool operator==(const Physics&) const = default;
    };

    struct Pod {
        int objID = 0;
        int payload = 0;
        float fuel = 0.0f;
        float air = 0.0f;
        int manCount = 0;
        int womanCount = 0;
        int childCount = 0;
        uint8_t isAborting = 0;
        uint8_t landed = 0;
        int soundDelay = 0;
        Physics physics;
        bool operator==(const Pod&) const = default;
    };

    struct Package {
        // 0 air, 1 water, 2 food, 3 fuel.
        int pType = 0;
        int objID = 0;
        int collisionTime = 0;
        int life = 0;
        int oldCollision = 0;
        Physics physics;
        bool operator==(const Package&) const = default;
    };

    struct Main {
        float version = 0.0f;
        int level = 1;
        float musicVolume = 0.5f;
        float sfxVolume = 0.5f;
        float voiceVolume = 0.5f;
        int manCount = 0;
        int womanCount = 0;
        int childCount = 0;
        float air = 0.0f;
        float food = 0.0f;
        float water = 0.0f;
        float power = 0.0f;
        int state = 0;
        int gamePoints = 0;
        int podRemaining = 0;
        int nextfreePod = 0;
        bool operator==(const Main&) const = default;
    };

    struct Mothership {
        int launchTimer = 0;
        int podIndex = 0;
        int maxPod = 0;
        int groupCount = 0;
        uint8_t groupIsActive = 0;
        uint8_t isActive = 0;
        int powerupAir = 0;
        int powerupWater = 0;
        int powerupFood = 0;
        int powerupFuel = 0;
        int crashedPod = 0;
        int rescuedPod = 0;
        // The pods in flight in list order, then the parked one; their number is the saved podCount.
        std::vector<Pod> pods;
        std::vector<Package> packages;
        bool operator==(const Mothership&) const = default;
    };

    struct LandingPad {
        int objID = 0;
        int updateTimer = 0;
        // The objID of the parked pod, 0 when the pad is empty.
        int pod = 0;
        int podClipBottom = 0;
        int state = 0;
        int timer = 0;
        bool operator==(const LandingPad&) const = default;
    };

    struct DamageMark {
        int x = 0;
        int y = 0;
        bool operator==(const DamageMark&) const = default;
    };

    struct Station {
        int health = 0;
        std::vector<DamageMark> marks;
        bool operator==(const Station&) const = default;
    };

    struct Ticker {
        int id = 0;
        uint8_t isActive = 1;
        int isPlaying = 0;
        int dCount = 0;
        int dTimer = 0;
        std::array<int, tickerValues> countArray{};
        bool operator==(const Ticker&) const = default;
    };

    struct Volumes {
        float music = 0.5f;
        float sfx = 0.5f;
        float voice = 0.5f;
        bool operator==(const Volumes&) const = default;
    };

    struct World {
        float skyOffset = 0.0f;
        float skyOffset2 = 0.0f;
        float planet1Y = 0.0f;
        float planet2Y = 0.0f;
        float nebulaX = 0.0f;
        bool operator==(const World&) const = default;
    };

    Main main;
    Mothership mothership;
    LandingPad pad;
    Station station;
    Ticker ticker;
    Volumes volumes;
    World world;

    bool operator==(const SaveGame&) const = default;

    // The file's lines, without line ends, in the order they are written.
    std::vector<std::string> lines(bool withLabels = writeSaveLabels) const;

    // Reads and checks a whole file. Files of a later version than `appVersion`, damaged lines, missing
    // sections, out-of-range values and counts beyond what the game holds are refused: false, with the
    // line and the reason in `why`, and the record left as it was.
    bool parse(std::string_view text, float appVersion, std::string& why);

    // The pod record the landing pad holds, or none.
    const Pod* parkedPod() const;
};
