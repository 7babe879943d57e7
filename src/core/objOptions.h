// The comfort options of the Options page: screen shake, softer flashing, a retro engine that latches on a
// press, and subtitles for the radio. They are kept in options.ini in the save directory, one "name=value"
// line each; a replay carries the ones that change what happens or is shown, so it plays the same
// whatever the player's own file says. The defaults are the game as it always was.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/IniLines.h"

enum class Shake { Full, Reduced, Off };

class objOptions {
public:
    static constexpr const char* fileName = "options.ini";
    // With reduced flashing no flash over a large part of the picture is more opaque than this.
    static constexpr float flashLimit = 0.1f;

    Shake shake = Shake::Full;
    bool reduceFlashing = false;
    // The retro engine latches: a press starts it, the next stops it.
    bool toggleEngine = false;
    bool subtitles = false;
    // Hints in play: on for a new player, turned off once level 1 is completed. A replay that does not
    // carry the option plays with hints off, as it was made before there were any.
    bool hints = true;
    // The language chosen on the Options page: "system" (the system's or the browser's own) or a code of
    // languages(). Kept in options.ini, never in a replay: a run plays the same in every language.
    std::string language = "system";

    // The option names as written in options.ini and in replays, in the Options page's order.
    static constexpr int count = 5;
    static const char* name(int option);
    // The option's value as written ("full", "off", "toggle"), and read back; false for a value the
    // option does not have, which leaves it as it was.
    std::string value(int option) const;
    bool setValue(int option, const std::string& text);
    // The next (step 1) or previous (step -1) value of an option, round and round.
    void cycle(int option, int step);

    // The values of the language row, in the Options page's order; and the language in force for a choice.
    static std::vector<std::string> languageChoices();
    static std::string languageFor(const std::string& choice);
    // Steps the language row, keeps nothing (save does) and puts the new language in force.
    void cycleLanguage(int step);
    // Puts the chosen language in force.
    void applyLanguage() const;

    // A screen-shake offset as the chosen shake shows it: whole, a third (toward zero) or none.
    int shaken(int offset) const;

    // Reads options.ini. A missing file means the defaults; a line that cannot be read (no "=", an unknown
    // name or value) leaves the default for its option, and one line on standard error says so for the
    // whole file.
    void load();
    // The same for the file's lines: the options they give, and the lines that could not be read.
    DamagedLines read(const std::vector<std::string>& lines);
    // The lines of options.ini for the options in force.
    std::vector<std::string> lines() const;
    // Writes options.ini (to a temporary name, renamed into place); false when it failed.
    bool save() const;
    // A replay sets every option it carries and the default for every one it does not; a recording gets
    // the options in force.
    void takeFromReplay();
    void writeToRecording() const;
    // The same "option NAME VALUE" pairs, for a recording the game makes itself.
    std::vector<std::pair<std::string, std::string>> recordedOptions() const;
    // Level 1 has been completed: the player knows the game now, and hints go off (and stay off in
    // options.ini) until turned on again.
    void levelOneCompleted();
};

// The options in force.
extern objOptions gameOptions;
