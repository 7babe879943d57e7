#include "core/SaveGame.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <version>

namespace {

// Bounds of the values a running game can reach, kept wide where the game sets no hard limit: a file
// beyond them was not written by the game, and letting it in would feed nonsense (or a division by a
// zero mass) into the simulation.
constexpr int anyCount = 1000000000;
constexpr float maxSupply = 1.0e7f;
constexpr float maxDistance = 1.0e6f;
constexpr double maxSpeed = 1.0e6;
constexpr float maxMass = 1.0e6f;
constexpr int maxLevel = 10;
constexpr int maxCrew = 10;
constexpr int maxPayload = 4;
constexpr int maxPackageKind = 3;
constexpr int fullHealth = 99;
constexpr int maxDamageOffset = 10000;
constexpr int maxClipRows = 100;
constexpr int maxGroup = 4;
// Pad states: normal, landed, start of parking, parking; and the longest wait of the first two.
constexpr int padStates = 4;
constexpr int padLanded = 1;
constexpr int padStartParking = 2;
constexpr int settleFrames = 200;
constexpr int liftStartFrames = 100;

const char* const mainHeader = "******Main Data - AppVersion:";
const char* const stationHeader = "********************Base Station";

std::string floatText(float value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
    return text;
}

std::string doubleText(double value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%#.17g", value);
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool wholeInt(std::string_view text, long long& value)
{
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool finiteNumber(std::string_view text, double& value)
{
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
#else
    // A C++ library without floating-point from_chars (the browser's build): the C library reads the
    // number, held to what from_chars accepts (no blanks, sign or hexadecimal form of its own).
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\r\n\f\vxX") != std::string_view::npos) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(value);
#endif
}

// Splits the text into lines (LF or CR LF) and checks every byte: printable ASCII only, no line longer
// than the limit.
bool splitLines(std::string_view text, std::vector<std::string_view>& lines, std::string& why)
{
    if (text.size() > SaveGame::maxFileBytes) {
        why = "the file is larger than a save game can be";
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string where = "line " + std::to_string(lines.size() + 1) + ": ";
        if (line.size() > SaveGame::maxLineBytes) {
            why = where + "the line is too long";
            return false;
        }
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 32 || byte > 126) {
                why = where + "the line holds a byte that is not text";
                return false;
            }
        }
        lines.push_back(line);
        start = end + 1;
    }
    // Blank lines after the last section are harmless.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return true;
}

// Reads the lines one after the other; the first failure stops the reading and says where and why.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string_view>& lines) : lines(lines) {}

    const std::string& error() const { return why; }
    bool finished() const { return next == lines.size(); }
    std::size_t lineNumber() const { return next; }

    bool fail(const std::string& reason)
    {
        if (why.empty()) {
            why = "line " + std::to_string(next) + ": " + reason;
        }
        return false;
    }

    // A section header: starts with asterisks. The station's header may also be written as ":" alone.
    // Headers carry nothing the game needs; the number some of them name is kept when it is there.
    bool header(const char* what, bool mayBeBare = false, int* named = nullptr)
    {
        std::string_view line;
        if (!take(line, what)) {
            return false;
        }
        if ((line.empty() || line.front() != '*') && !(mayBeBare && line == ":")) {
            return fail(std::string("expected the header of ") + what);
        }
        if (named != nullptr) {
            const std::size_t equals = line.find('=');
            long long number = 0;
            const std::string_view rest =
                equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
            if (wholeInt(rest.substr(0, rest.find(':')), number) && number >= 0 && number <= anyCount) {
                *named = static_cast<int>(number);
            }
        }
        return true;
    }

    // The part after the first ":" of a value line.
    bool value(std::string_view& text, const char* what)
    {
        std::string_view line;
        if (!take(line, what)) {
            return false;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return fail(std::string(what) + " has no \":\"");
        }
        text = line.substr(colon + 1);
        return true;
    }

    template <typename Int>
    bool integer(Int& field, long long low, long long high, const char* what)
    {
        std::string_view text;
        if (!value(text, what)) {
            return false;
        }
        return checkedInt(text, field, low, high, what);
    }

    template <typename Int>
    bool checkedInt(std::string_view text, Int& field, long long low, long long high, const char* what)
    {
        long long number = 0;
        if (!wholeInt(text, number)) {
            return fail(std::string(what) + " is not a whole number");
        }
        if (number < low || number > high) {
            return fail(std::string(what) + " is out of range");
        }
        field = static_cast<Int>(number);
        return true;
    }

    bool flag(uint8_t& field, const char* what) { return integer(field, 0, 1, what); }

    // A whole-number field that the game stores as a decimal number; truncated toward zero.
    bool truncated(int& field, long long low, long long high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        number = std::trunc(number);
        if (number < static_cast<double>(low) || number > static_cast<double>(high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = static_cast<int>(number);
        return true;
    }

    bool real(float& field, float low, float high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        const auto single = static_cast<float>(number);
        if (!(single >= low && single <= high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = single;
        return true;
    }

    bool real(double& field, double low, double high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        if (!(number >= low && number <= high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = number;
        return true;
    }

private:
    bool take(std::string_view& line, const char* what)
    {
        if (next >= lines.size()) {
            ++next;
            return fail(std::string("the file ends before ") + what);
        }
        line = lines[next];
        ++next;
        return true;
    }

    bool decimal(double& number, const char* what)
    {
        std::string_view text;
        if (!value(text, what)) {
            return false;
        }
        if (!finiteNumber(text, number)) {
            return fail(std::string(what) + " is not a finite number");
        }
        return true;
    }

    const std::vector<std::string_view>& lines;
    std::size_t next = 0;
    std::string why;
};

bool readPhysics(LineReader& in, SaveGame::Physics& body)
{
    return in.real(body.posX, -maxDistance, maxDistance, "posX") &&
           in.real(body.posY, -maxDistance, maxDistance, "posY") &&
           in.real(body.mass, 1.0e-3f, maxMass, "mass") &&
           in.real(body.oldX, -maxDistance, maxDistance, "oldX") &&
           in.real(body.oldY, -maxDistance, maxDistance, "oldY") &&
           in.real(body.speedX, -maxSpeed, maxSpeed, "speedX") &&
           in.real(body.speedY, -maxSpeed, maxSpeed, "speedY") &&
           in.real(body.accX, -maxDistance, maxDistance, "accX") &&
           in.real(body.accY, -maxDistance, maxDistance, "accY") &&
           in.real(body.forceX, -maxDistance, maxDistance, "forceX") &&
           in.real(body.forceY, -maxDistance, maxDistance, "forceY") &&
           in.flag(body.hasCollision, "hasCollision") && in.flag(body.isMovable, "isMovable") &&
           in.flag(body.hasGravity, "hasGravity");
}

bool readPod(LineReader& in, SaveGame::Pod& pod)
{
    return in.header("a pod") && in.integer(pod.objID, 1, anyCount, "objID") &&
           in.integer(pod.payload, 0, maxPayload, "payload") &&
           in.real(pod.fuel, -maxSupply, maxSupply, "fuel") && in.real(pod.air, -maxSupply, maxSupply, "air") &&
           in.integer(pod.manCount, 0, maxCrew, "manCount") &&
           in.integer(pod.womanCount, 0, maxCrew, "womanCount") &&
           in.integer(pod.childCount, 0, maxCrew, "childCount") && in.flag(pod.isAborting, "isAborting") &&
           in.flag(pod.landed, "landed") && in.integer(pod.soundDelay, -anyCount, anyCount, "soundDelay") &&
           readPhysics(in, pod.physics);
}

bool readPackage(LineReader& in, SaveGame::Package& package)
{
    int kindAgain = 0;
    if (!(in.integer(package.pType, 0, maxPackageKind, "pType") && in.header("a package") &&
          in.integer(package.objID, 1, anyCount, "objID") &&
          in.integer(package.collisionTime, -anyCount, anyCount, "collisionTime") &&
          in.integer(kindAgain, 0, maxPackageKind, "pType"))) {
        return false;
    }
    if (kindAgain != package.pType) {
        return in.fail("the package's two kinds differ");
    }
    return in.integer(package.life, -anyCount, anyCount, "life") &&
           in.integer(package.oldCollision, -anyCount, anyCount, "oldCollision") &&
           readPhysics(in, package.physics);
}

bool readMain(LineReader& in, SaveGame::Main& main, float appVersion)
{
    float version = 0.0f;
    if (!in.real(version, -maxSupply, maxSupply, "the version")) {
        return false;
    }
    if (version > appVersion) {
        return in.fail("the game was saved by a newer version");
    }
    if (version < 1.0f) {
        return in.fail("the version is not one the game ever wrote");
    }
    main.version = version;
    return in.integer(main.level, 1, maxLevel, "level") &&
           in.real(main.musicVolume, 0.0f, 1.0f, "musicVolume") &&
           in.real(main.sfxVolume, 0.0f, 1.0f, "sfxVolume") &&
           in.real(main.voiceVolume, 0.0f, 1.0f, "voiceVolume") &&
           in.integer(main.manCount, 0, anyCount, "manCount") &&
           in.integer(main.womanCount, 0, anyCount, "womanCount") &&
           in.integer(main.childCount, 0, anyCount, "childCount") && in.real(main.air, 0.0f, maxSupply, "air") &&
           in.real(main.food, 0.0f, maxSupply, "food") && in.real(main.water, 0.0f, maxSupply, "water") &&
           in.real(main.power, 0.0f, maxSupply, "power") && in.integer(main.state, 0, 1, "state") &&
           in.truncated(main.gamePoints, -anyCount, anyCount, "gamePoints") &&
           in.integer(main.podRemaining, -anyCount, anyCount, "podRemaining") &&
           in.integer(main.nextfreePod, 0, anyCount, "nextfreePod");
}

bool readMothership(LineReader& in, SaveGame::Mothership& ship)
{
    int podCount = 0;
    int packageCount = 0;
    if (!(in.header("the mothership") && in.integer(ship.launchTimer, -anyCount, anyCount, "launchTimer") &&
          in.integer(podCount, 0, SaveGame::maxPods, "podCount") &&
          in.integer(ship.podIndex, -anyCount, anyCount, "podIndex") &&
          in.integer(ship.maxPod, 0, maxGroup, "maxPod") && in.integer(ship.groupCount, 0, maxGroup, "groupCount") &&
          in.flag(ship.groupIsActive, "groupIsActive") && in.flag(ship.isActive, "isActive") &&
          in.integer(packageCount, 0, SaveGame::maxPackages, "powerupCount") &&
          in.integer(ship.powerupAir, 0, anyCount, "powerupAir") &&
          in.integer(ship.powerupWater, 0, anyCount, "powerupWater") &&
          in.integer(ship.powerupFood, 0, anyCount, "powerupFood") &&
          in.integer(ship.powerupFuel, 0, anyCount, "powerupFuel") &&
          in.integer(ship.crashedPod, 0, anyCount, "crashedPod") &&
          in.integer(ship.rescuedPod, 0, anyCount, "rescuedPod"))) {
        return false;
    }
    // The counts are bounded above, so these records are all the memory a file can ask for.
    ship.pods.assign(static_cast<std::size_t>(podCount), SaveGame::Pod());
    for (SaveGame::Pod& pod : ship.pods) {
        if (!readPod(in, pod)) {
            return false;
        }
    }
    ship.packages.assign(static_cast<std::size_t>(packageCount), SaveGame::Package());
    for (SaveGame::Package& package : ship.packages) {
        if (!readPackage(in, package)) {
            return false;
        }
    }
    return true;
}

bool readLandingPad(LineReader& in, SaveGame::LandingPad& pad)
{
    if (!(in.header("the landing pad", false, &pad.objID) &&
          in.integer(pad.updateTimer, -anyCount, anyCount, "updateTimer"))) {
        return false;
    }
    // An empty pad is written "pod: ".
    std::string_view podText;
    if (!in.value(podText, "pod")) {
        return false;
    }
    pad.pod = 0;
    if (!trimBlanks(podText).empty() && !in.checkedInt(podText, pad.pod, 0, anyCount, "pod")) {
        return false;
    }
    if (!(in.integer(pad.podClipBottom, 0, maxClipRows, "podClipBottom") &&
          in.integer(pad.state, 0, padStates - 1, "state") && in.integer(pad.timer, -anyCount, anyCount, "timer"))) {
        return false;
    }
    // The depth of no pod means nothing.
    if (pad.pod == 0) {
        pad.podClipBottom = 0;
    }
    return true;
}

bool readStation(LineReader& in, SaveGame::Station& station)
{
    std::string_view list;
    if (!(in.header("the station", true) && in.integer(station.health, 0, fullHealth, "health") &&
          in.value(list, "damage List"))) {
        return false;
    }
    station.marks.clear();
    std::vector<int> numbers;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        int number = 0;
        if (!in.checkedInt(item, number, -maxDamageOffset, maxDamageOffset, "a damage mark")) {
            return false;
        }
        numbers.push_back(number);
        if (numbers.size() > 2 * static_cast<std::size_t>(SaveGame::maxDamageMarks)) {
            return in.fail("more damage marks than the station can show");
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    if (numbers.size() % 2 != 0) {
        return in.fail("a damage mark lacks its y");
    }
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        station.marks.push_back({numbers[i], numbers[i + 1]});
    }
    return true;
}

bool readScreens(LineReader& in, SaveGame::Ticker& ticker, SaveGame::Volumes& volumes)
{
    std::string_view values;
    if (!(in.header("the screens", false, &ticker.id) && in.flag(ticker.isActive, "isActive") &&
          in.integer(ticker.isPlaying, 0, 1, "isPlaying") && in.truncated(ticker.dCount, 1, anyCount, "dCount") &&
          in.truncated(ticker.dTimer, -anyCount, anyCount, "dTimer") && in.value(values, "countArray"))) {
        return false;
    }
    for (int& slot : ticker.countArray) {
        const std::size_t comma = values.find(',');
        if (values.empty()) {
            return in.fail("countArray has fewer than nine values");
        }
        if (!in.checkedInt(values.substr(0, comma), slot, 1, maxGroup, "a countArray value")) {
            return false;
        }
        values = comma == std::string_view::npos ? std::string_view() : values.substr(comma + 1);
    }
    if (!trimBlanks(values).empty()) {
        return in.fail("countArray has more than nine values");
    }
    return in.header("the settings") && in.real(volumes.music, 0.0f, 1.0f, "musicVolume") &&
           in.real(volumes.sfx, 0.0f, 1.0f, "sfxVolume") && in.real(volumes.voice, 0.0f, 1.0f, "voiceVolume");
}

bool readWorld(LineReader& in, SaveGame::World& world)
{
    return in.header("the world") && in.real(world.skyOffset, -maxDistance, maxDistance, "skyOffset") &&
           in.real(world.skyOffset2, -maxDistance, maxDistance, "skyOffset2") &&
           in.real(world.planet1Y, -maxDistance, maxDistance, "planet1Y") &&
           in.real(world.planet2Y, -maxDistance, maxDistance, "planet2Y") &&
           in.real(world.nebulaX, -maxDistance, maxDistance, "nebulaX");
}

// What no single field shows: every record must be one the game can have made.
bool consistent(const SaveGame& save, std::string& why)
{
    std::vector<int> ids;
    for (const SaveGame::Pod& pod : save.mothership.pods) {
        if (pod.manCount + pod.womanCount + pod.childCount > maxCrew) {
            why = "a pod carries more than ten colonists";
            return false;
        }
        ids.push_back(pod.objID);
    }
    for (const SaveGame::Package& package : save.mothership.packages) {
        ids.push_back(package.objID);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if (ids[i] == ids[j]) {
                why = "two objects share the number " + std::to_string(ids[i]);
                return false;
            }
        }
    }
    const SaveGame::LandingPad& pad = save.pad;
    if (pad.pod != 0 && save.parkedPod() == nullptr) {
        why = "the landing pad holds pod " + std::to_string(pad.pod) + ", which the file does not hold";
        return false;
    }
    if (pad.pod == 0 && pad.state != 0) {
        why = "the landing pad is parking without a pod";
        return false;
    }
    if (pad.pod != 0) {
        // A parked pod is always on its way down; a timer outside its phase would stop the lift for good.
        const bool landedWait = pad.state == padLanded && pad.timer >= 1 && pad.timer <= settleFrames;
        const bool liftWait = pad.state == padStartParking && pad.timer >= 1 && pad.timer <= liftStartFrames;
        if (!landedWait && !liftWait) {
            why = "the landing pad's parking state does not match its timer";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string saveLabel(const std::string& label)
{
    return writeSaveLabels ? label : std::string(":");
}

const SaveGame::Pod* SaveGame::parkedPod() const
{
    if (pad.pod == 0) {
        return nullptr;
    }
    for (const Pod& pod : mothership.pods) {
        if (pod.objID == pad.pod) {
            return &pod;
        }
    }
    return nullptr;
}

std::vector<std::string> SaveGame::lines(bool withLabels) const
{
    std::vector<std::string> out;
    // As saveLabel, for either kind of file.
    const auto label = [withLabels](const char* text) { return withLabels ? std::string(text) : std::string(":"); };
    const auto number = [](int value) { return std::to_string(value); };
    const auto physics = [&out, &number](const Physics& body) {
        out.push_back("posX:" + floatText(body.posX));
        out.push_back("posY:" + floatText(body.posY));
        out.push_back("mass:" + floatText(body.mass));
        out.push_back("oldX:" + floatText(body.oldX));
        out.push_back("oldY:" + floatText(body.oldY));
        out.push_back("speedX:" + doubleText(body.speedX));
        out.push_back("speedY:" + doubleText(body.speedY));
        out.push_back("accX:" + floatText(body.accX));
        out.push_back("accY:" + floatText(body.accY));
        out.push_back("forceX:" + floatText(body.forceX));
        out.push_back("forceY:" + floatText(body.forceY));
        out.push_back("hasCollision:" + number(body.hasCollision));
        out.push_back("isMovable:" + number(body.isMovable));
        out.push_back("hasGravity:" + number(body.hasGravity));
    };

    out.push_back(mainHeader + floatText(main.version));
    out.push_back(label("level:") + number(main.level));
    out.push_back(label("musicVolume:") + floatText(main.musicVolume));
    out.push_back(label("sfxVolume:") + floatText(main.sfxVolume));
    out.push_back(label("voiceVolume:") + floatText(main.voiceVolume));
    out.push_back(label("manCount:") + number(main.manCount));
    out.push_back(label("womanCount:") + number(main.womanCount));
    out.push_back(label("childCount:") + number(main.childCount));
    out.push_back(label("air:") + floatText(main.air));
    out.push_back(label("food:") + floatText(main.food));
    out.push_back(label("water:") + floatText(main.water));
    out.push_back(label("power:") + floatText(main.power));
    out.push_back(label("state:") + number(main.state));
    out.push_back(label("gamePoints:") + number(main.gamePoints));
    out.push_back(label("podRemaining:") + number(main.podRemaining));
    out.push_back(label("nextfreePod:") + number(main.nextfreePod));

    const Mothership& ship = mothership;
    out.push_back("******Mothership Global");
    out.push_back(label("launchTimer:") + number(ship.launchTimer));
    out.push_back(label("podCount:") + number(static_cast<int>(ship.pods.size())));
    out.push_back(label("podIndex:") + number(ship.podIndex));
    out.push_back(label("maxPod:") + number(ship.maxPod));
    out.push_back(label("groupCount:") + number(ship.groupCount));
    out.push_back(label("groupIsActive:") + number(ship.groupIsActive));
    out.push_back(label("isActive:") + number(ship.isActive));
    out.push_back(label("powerupCount:") + number(static_cast<int>(ship.packages.size())));
    out.push_back(label("powerupAir:") + number(ship.powerupAir));
    out.push_back(label("powerupWater:") + number(ship.powerupWater));
    out.push_back(label("powerupFood:") + number(ship.powerupFood));
    out.push_back(label("powerupFuel:") + number(ship.powerupFuel));
    out.push_back(label("crashedPod:") + number(ship.crashedPod));
    out.push_back(label("rescuedPod:") + number(ship.rescuedPod));
    for (const Pod& pod : ship.pods) {
        out.push_back("******ID=" + number(pod.objID) + ":Pod");
        out.push_back(label("objID:") + number(pod.objID));
        out.push_back(label("payload:") + number(pod.payload));
        out.push_back(label("fuel:") + floatText(pod.fuel));
        out.push_back(label("air:") + floatText(pod.air));
        out.push_back(label("manCount:") + number(pod.manCount));
        out.push_back(label("womanCount:") + number(pod.womanCount));
        out.push_back(label("childCount:") + number(pod.childCount));
        out.push_back(label("isAborting:") + number(pod.isAborting));
        out.push_back(label("landed:") + number(pod.landed));
        out.push_back(label("soundDelay:") + number(pod.soundDelay));
        physics(pod.physics);
    }
    for (const Package& package : ship.packages) {
        out.push_back("pType:" + number(package.pType));
        out.push_back("******ID=" + number(package.objID) + ":Powerup");
        out.push_back("objID:" + number(package.objID));
        out.push_back("collisionTime:" + number(package.collisionTime));
        out.push_back("pType:" + number(package.pType));
        out.push_back("life:" + number(package.life));
        out.push_back("oldCollision:" + number(package.oldCollision));
        physics(package.physics);
    }

    out.push_back("******ID=" + number(pad.objID) + ":Landing Pad");
    out.push_back("updateTimer:" + number(pad.updateTimer));
    out.push_back(pad.pod != 0 ? "pod:" + number(pad.pod) : std::string("pod: "));
    out.push_back("podClipBottom:" + number(pad.pod != 0 ? pad.podClipBottom : 0));
    out.push_back("state:" + number(pad.state));
    out.push_back("timer:" + number(pad.timer));

    out.push_back(label(stationHeader));
    out.push_back(label("health:") + number(station.health));
    std::string marks;
    for (const DamageMark& mark : station.marks) {
        marks += number(mark.x) + "," + number(mark.y) + ",";
    }
    out.push_back(label("damage List:") + marks);

    out.push_back("******Screen=" + number(ticker.id));
    out.push_back("isActive:" + number(ticker.isActive));
    out.push_back("isPlaying:" + number(ticker.isPlaying));
    out.push_back("dCount:" + number(ticker.dCount));
    out.push_back("dTimer:" + number(ticker.dTimer));
    std::string values;
    for (const int value : ticker.countArray) {
        values += number(value) + ",";
    }
    out.push_back("countArray:" + values);
    out.push_back("******Settings");
    out.push_back(label("musicVolume:") + floatText(volumes.music));
    out.push_back(label("sfxVolume:") + floatText(volumes.sfx));
    out.push_back(label("voiceVolume:") + floatText(volumes.voice));

    out.push_back("******World Global");
    out.push_back("skyOffset:" + floatText(world.skyOffset));
    out.push_back("skyOffset2:" + floatText(world.skyOffset2));
    out.push_back("planet1Y:" + floatText(world.planet1Y));
    out.push_back("planet2Y:" + floatText(world.planet2Y));
    out.push_back(label("nebulaX:") + floatText(world.nebulaX));
    return out;
}

bool SaveGame::parse(std::string_view text, float appVersion, std::string& why)
{
    std::vector<std::string_view> all;
    if (!splitLines(text, all, why)) {
        return false;
    }
    SaveGame read;
    LineReader in(all);
    const bool complete = readMain(in, read.main, appVersion) && readMothership(in, read.mothership) &&
                          readLandingPad(in, read.pad) && readStation(in, read.station) &&
                          readScreens(in, read.ticker, read.volumes) && readWorld(in, read.world);
    if (!complete) {
        why = in.error();
        return false;
    }
    if (!in.finished()) {
        why = "line " + std::to_string(in.lineNumber() + 1) + ": more lines than a save game has";
        return false;
    }
    if (!consistent(read, why)) {
        return false;
    }
    *this = std::move(read);
    return true;
}
