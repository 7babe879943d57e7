// The player's controls: the key and the pad buttons that drive each action of the game. Keys can be
// rebound on the Controls screen and are kept in controls.ini in the save directory, one "action:Key" line
// per action; the pad buttons are fixed. Escape is never bound: it cancels and goes back everywhere. A
// replay carries the keys it was made with, so it plays the same whatever the player's file says.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/IniLines.h"

enum class Action {
    Retro,
    PushRight,
    PushLeft,
    PushDown,
    NextPod,
    Launch,
    Pause,
    LoadSave,
    Settings,
    Help,
    Briefing,
    Fullscreen,
};

class objControls {
public:
    static constexpr int actionCount = 12;
    static constexpr int noKey = 0;
    static constexpr int noPad = -1;
    static constexpr const char* fileName = "controls.ini";

    struct ActionInfo {
        // The action's word in controls.ini.
        const char* name;
        // What the Controls screen calls it.
        const char* label;
        int defaultKey;
        // Up to two pad buttons, noPad for none.
        std::array<int, 2> pad;
    };
    static const ActionInfo& info(Action action);
    static const ActionInfo& info(int index);

    // The key of each action, by action number; noKey when a damaged file left one without a key.
    std::array<int, actionCount> keys{};

    objControls();

    int key(Action action) const;
    // Binds `key` to `action`. An action that had the key already takes the old key of `action` in
    // exchange, so no action loses its key; returns that action's number, or -1 when there was none.
    int bind(Action action, int key);
    void restoreDefaults();
    // Whether a key may be bound: a key with a name, and not Escape.
    static bool bindable(int key);
    // "Up", "F1", "Space"; "-" for no key.
    static std::string keyLabel(int key);
    // The pad buttons of an action for the Controls screen ("A / RightTrigger"), "-" for none.
    static std::string padLabel(Action action);

    // The action's key or one of its pad buttons held now.
    bool held(Action action) const;
    // Presses of the action's key and pad buttons since they were last queried (queried and reset here).
    int presses(Action action) const;

    // Reads controls.ini from the save directory. A missing file means the defaults. A line that cannot be
    // read (unknown action or key, Escape, a key already taken) leaves the default for its action, and one
    // line on standard error says so for the whole file.
    void load();
    // The same for the file's lines: the bindings they give, and the lines that could not be read.
    DamagedLines read(const std::vector<std::string>& lines);
    // The lines of controls.ini for the bindings in force, in the actions' order.
    std::vector<std::string> lines() const;
    // Writes controls.ini (to a temporary name, synced and renamed into place); false when it failed.
    bool save() const;
    // A replay carries the keys it was played with as "option key.ACTION KEY" lines: it sets them, and the
    // defaults for the actions it leaves out (older replays were made with the defaults), whatever the
    // player's controls.ini says; a recording gets the keys in force.
    void takeFromReplay();
    void writeToRecording() const;
    // The same "option NAME VALUE" pairs, for a recording the game makes itself.
    std::vector<std::pair<std::string, std::string>> recordedOptions() const;
};

// The bindings in force.
extern objControls controls;
