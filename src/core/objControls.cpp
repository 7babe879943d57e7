#include "core/objControls.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/IniLines.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "platform/InputEvent.h"
#include "ui/objTouchControls.h"

objControls controls;

namespace {

// The rows are indexed by the number of the Action, so both must keep the same order. The first
// column is the name stored in the file and in replays; changing one makes lines saved earlier
// unknown. The default keys must all differ, as restoreDefaults() copies them without a check.
constexpr std::array<objControls::ActionInfo, objControls::actionCount> actionTable{{
    {"retro", N_("Retro engine"), Key::Up, {Pad::A, Pad::RightTrigger}},
    {"pushRight", N_("Thrust right"), Key::Right, {Pad::DpadRight, Pad::StickRight}},
    {"pushLeft", N_("Thrust left"), Key::Left, {Pad::DpadLeft, Pad::StickLeft}},
    {"pushDown", N_("Thrust down"), Key::Down, {Pad::DpadDown, Pad::StickDown}},
    {"nextPod", N_("Next pod"), Key::Space, {Pad::X, Pad::RightShoulder}},
    {"launch", N_("Launch pods"), 'L', {Pad::Y, objControls::noPad}},
    {"pause", N_("Pause"), 'P', {Pad::Start, objControls::noPad}},
    {"loadSave", N_("Load / save"), Key::F1, {Pad::Back, objControls::noPad}},
    {"settings", N_("Settings"), 'S', {objControls::noPad, objControls::noPad}},
    {"help", N_("Help"), 'H', {objControls::noPad, objControls::noPad}},
    {"briefing", N_("Briefing"), 'M', {objControls::noPad, objControls::noPad}},
    {"fullscreen", N_("Full screen"), 'F', {objControls::noPad, objControls::noPad}},
}};

int indexOf(Action action)
{
    return static_cast<int>(action);
}

int actionFromName(const std::string& name)
{
    for (int i = 0; i < objControls::actionCount; ++i) {
        if (name == actionTable[static_cast<std::size_t>(i)].name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

const objControls::ActionInfo& objControls::info(Action action)
{
    return info(indexOf(action));
}

const objControls::ActionInfo& objControls::info(int index)
{
    // A negative index becomes a huge unsigned one, so at() throws for it just as for an index
    // past the end.
    return actionTable.at(static_cast<std::size_t>(index));
}

objControls::objControls()
{
    restoreDefaults();
}

int objControls::key(Action action) const
{
    return keys[static_cast<std::size_t>(indexOf(action))];
}

// Gives the action a key; an action that already had that key gets this one's old key in exchange.
// Binding P to launch while pause has it and launch has L leaves pause with L and returns 6, the
// index of pause. The result is -1 both when the key is refused and when nobody else had it.
int objControls::bind(Action action, int key)
{
    const auto index = static_cast<std::size_t>(indexOf(action));
    if (!bindable(key)) {
        return -1;
    }
    int swapped = -1;
    for (std::size_t other = 0; other < keys.size(); ++other) {
        if (other != index && keys[other] == key) {
            keys[other] = keys[index];
            swapped = static_cast<int>(other);
        }
    }
    keys[index] = key;
    return swapped;
}

void objControls::restoreDefaults()
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = actionTable[i].defaultKey;
    }
}

bool objControls::bindable(int key)
{
    // Keys are saved by name, so one without a name could not be read back.
    return key != Key::Escape && key > 0 && key < Key::Count && !keyName(key).empty();
}

std::string objControls::keyLabel(int key)
{
    // This "-" is also what read() takes as an action without a key, so labels can be written to
    // the file as they are.
    const std::string name = key == noKey ? "" : keyName(key);
    return name.empty() ? "-" : name;
}

std::string objControls::padLabel(Action action)
{
    std::string label;
    for (const int button : info(action).pad) {
        if (button != noPad) {
            label += (label.empty() ? "" : " / ") + padButtonName(button);
        }
    }
    return label.empty() ? "-" : label;
}

bool objControls::held(Action action) const
{
    const int k = key(action);
    if ((k != noKey && isKeyDown(k)) || touchControls.held(action)) {
        return true;
    }
    for (const int button : info(action).pad) {
        if (button != noPad && isPadDown(button)) {
            return true;
        }
    }
    return false;
}

int objControls::presses(Action action) const
{
    const int k = key(action);
    // The sources are added up: one press on the keyboard and one on the gamepad count as two.
    int count = (k != noKey ? keyPresses(k) : 0) + touchControls.presses(action);
    for (const int button : info(action).pad) {
        if (button != noPad) {
            count += padPresses(button);
        }
    }
    return count;
}

void objControls::load()
{
    // Done before the file is opened, so a missing file gives the defaults and not the keys held
    // until now.
    restoreDefaults();
    const std::string path = getSavePath() + fileName;
    const TextFile file = openForReading(path);
    if (!file) {
        return;
    }
    std::vector<std::string> lines;
    while (!atEnd(file)) {
        lines.push_back(readTextLine(file));
    }
    closeFile(file);
    read(lines).report(path, "the default keys");
}

DamagedLines objControls::read(const std::vector<std::string>& lines)
{
    restoreDefaults();
    std::array<bool, actionCount> wasRead{};
    // The action that was read with this key, or -1.
    const auto takenBy = [this, &wasRead](int key) {
        // Only keys read from a line count here. A default still in place does not block a line:
        // "launch:P" is accepted although pause starts with P.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (wasRead[i] && keys[i] == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    int lineNumber = 0;
    DamagedLines damagedLines;
    const auto damaged = [&](const std::string& why) { damagedLines.note(lineNumber, why); };
    for (const std::string& line : lines) {
        // Blank lines are counted too, so the number reported is the line's place in the file.
        ++lineNumber;
        if (trimBlanks(line).empty()) {
            continue;
        }
        // The first colon splits the line; no action name contains one, so later colons belong to
        // the key.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            damaged("no \"action:key\"");
            continue;
        }
        const std::string name(trimBlanks(std::string_view(line).substr(0, colon)));
        const std::string keyText(trimBlanks(std::string_view(line).substr(colon + 1)));
        const int action = actionFromName(name);
        // "-" is how an action without a key is written.
        const int key = keyText == "-" ? noKey : keyFromName(keyText);
        // The order matters: an unknown action is -1 and must be ruled out before it is used as an
        // index into wasRead.
        if (action < 0) {
            damaged("unknown action \"" + name + "\"");
        } else if (wasRead[static_cast<std::size_t>(action)]) {
            damaged("\"" + name + "\" is given twice");
        } else if (key != noKey && !bindable(key)) {
            damaged("\"" + keyText + "\" is not a key that can be bound");
        } else if (key != noKey && takenBy(key) >= 0) {
            damaged("\"" + keyText + "\" is bound twice");
        } else {
            // Set only for an accepted line, so after a refused one a later line can still bind
            // the same action.
            wasRead[static_cast<std::size_t>(action)] = true;
            keys[static_cast<std::size_t>(action)] = key;
        }
    }

    // An action left at its default whose key was read for another action takes that action's default
    // instead, when it is free; otherwise it waits without a key until the player binds one.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (wasRead[i]) {
            continue;
        }
        const int taker = takenBy(keys[i]);
        if (taker >= 0) {
            const int fallback = actionTable[static_cast<std::size_t>(taker)].defaultKey;
            // If launch was read with P, pause loses its default P and is offered L, the default
            // of launch. If help was read with L, the count is 1 and pause gets no key. Unread
            // actions are counted too, so the fallback never creates a duplicate.
            keys[i] = std::count(keys.begin(), keys.end(), fallback) == 0 ? fallback : noKey;
        }
    }
    return damagedLines;
}

std::vector<std::string> objControls::lines() const
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        result.push_back(std::string(actionTable[i].name) + ":" + keyLabel(keys[i]));
    }
    return result;
}

bool objControls::save() const
{
    return writeLinesFile(getSavePath() + fileName, lines());
}

namespace {

// The name of an action's key in a replay's option lines.
std::string replayName(std::size_t action)
{
    return std::string("key.") + actionTable[action].name;
}

}  // namespace

void objControls::takeFromReplay()
{
    if (!replayRunning()) {
        return;
    }
    // The lines of controls.ini the replay's keys make; they are read as the file would be.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string text;
        // An action the replay does not name adds no line and so gets its default from read(), not
        // the key the player has bound.
        if (replayOption(replayName(i), text)) {
            lines.push_back(std::string(actionTable[i].name) + ":" + text);
        }
    }
    read(lines).report("the replay's keys", "the default keys");
}

void objControls::writeToRecording() const
{
    for (const auto& [name, value] : recordedOptions()) {
        recordOption(name, value);
    }
}

std::vector<std::pair<std::string, std::string>> objControls::recordedOptions() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        pairs.emplace_back(replayName(i), keyLabel(keys[i]));
    }
    return pairs;
}
