#include "core/objOptions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "core/Assets.h"
#include "core/IniLines.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Translate.h"

objOptions gameOptions;

namespace {

struct OptionInfo {
    const char* name;
    // The values in the order the Options page steps through them; the first is the default.
    std::vector<const char*> values;
};

const std::array<OptionInfo, objOptions::count>& optionTable()
{
    static const std::array<OptionInfo, objOptions::count> table{{
        {"shake", {"full", "reduced", "off"}},
        {"reduceFlashing", {"off", "on"}},
        {"retroEngine", {"hold", "toggle"}},
        {"subtitles", {"off", "on"}},
        {"hints", {"on", "off"}},
    }};
    return table;
}

// Matches exactly, case included. "language" gives -1 too, since it has no row, so read has to
// test for that key separately.
int optionFromName(const std::string& name)
{
    for (int i = 0; i < objOptions::count; ++i) {
        if (name == optionTable()[static_cast<std::size_t>(i)].name) {
            return i;
        }
    }
    return -1;
}

// The position of the option's current value in its list.
int valueIndex(const objOptions& options, int option)
{
    switch (option) {
    case 0: return static_cast<int>(options.shake);
    case 1: return options.reduceFlashing ? 1 : 0;
    case 2: return options.toggleEngine ? 1 : 0;
    case 3: return options.subtitles ? 1 : 0;
    default: return options.hints ? 0 : 1;
    }
}

void setValueIndex(objOptions& options, int option, int index)
{
    switch (option) {
    case 0: options.shake = static_cast<Shake>(index); break;
    case 1: options.reduceFlashing = index != 0; break;
    case 2: options.toggleEngine = index != 0; break;
    case 3: options.subtitles = index != 0; break;
    default: options.hints = index == 0; break;
    }
}

constexpr const char* languageKey = "language";

}  // namespace

std::vector<std::string> objOptions::languageChoices()
{
    std::vector<std::string> choices{"system"};
    for (const std::string& code : languages()) {
        choices.push_back(code);
    }
    return choices;
}

// Resolves "system" at the time of the call, so the stored choice stays "system" and not the code
// it stood for.
std::string objOptions::languageFor(const std::string& choice)
{
    return choice == "system" ? systemLanguage() : choice;
}

void objOptions::cycleLanguage(int step)
{
    const std::vector<std::string> choices = languageChoices();
    const int size = static_cast<int>(choices.size());
    // A language missing from the choices gives `at` equal to size, which wraps like position 0:
    // with 4 choices, step 1 goes to (4 + 1) % 4 = 1, as it would from "system".
    const auto at = std::find(choices.begin(), choices.end(), language) - choices.begin();
    language = choices[static_cast<std::size_t>(((static_cast<int>(at) + step) % size + size) % size)];
    // The language is switched first, so that the panels are reloaded with the new one in force.
    applyLanguage();
    reloadLocalisedPanels();
}

void objOptions::applyLanguage() const
{
    setLanguage(languageFor(language));
}

const char* objOptions::name(int option)
{
    // at() throws for an option outside the table, negative ones included, because the cast turns
    // those into huge indexes.
    return optionTable().at(static_cast<std::size_t>(option)).name;
}

std::string objOptions::value(int option) const
{
    return optionTable().at(static_cast<std::size_t>(option)).values.at(static_cast<std::size_t>(valueIndex(*this, option)));
}

bool objOptions::setValue(int option, const std::string& text)
{
    const std::vector<const char*>& values = optionTable().at(static_cast<std::size_t>(option)).values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (text == values[i]) {
            // The field is written only after a match, so a rejected text leaves the old value
            // standing.
            setValueIndex(*this, option, static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void objOptions::cycle(int option, int step)
{
    const int size = static_cast<int>(optionTable().at(static_cast<std::size_t>(option)).values.size());
    // C++ keeps the sign in %, so size is added and the remainder taken again: from "full" (0),
    // step -1 gives (-1 + 3) % 3 = 2, "off"; from "off", step 1 gives 3 % 3 = 0, "full".
    setValueIndex(*this, option, ((valueIndex(*this, option) + step) % size + size) % size);
}

int objOptions::shaken(int offset) const
{
    switch (shake) {
    // Integer division drops the fraction, so 5 becomes 1, -5 becomes -1, and offsets from -2 to 2
    // vanish.
    case Shake::Reduced: return offset / 3;
    case Shake::Off: return 0;
    default: return offset;
    }
}

void objOptions::load()
{
    *this = objOptions();
    const std::string path = getSavePath() + fileName;
    const TextFile file = openForReading(path);
    // The reset above has already happened, so returning here leaves the defaults and not the
    // values from before the call.
    if (!file) {
        return;
    }
    std::vector<std::string> lines;
    while (!atEnd(file)) {
        lines.push_back(readTextLine(file));
    }
    closeFile(file);
    read(lines).report(path, "the defaults");
}

// A line that is stored ends in `continue`; one that fails leaves its reason in `why` and falls
// through to the note at the bottom. Blank lines are skipped but still counted, so the numbers
// noted match the file.
DamagedLines objOptions::read(const std::vector<std::string>& lines)
{
    *this = objOptions();
    // Set only once a value was accepted: after "shake=foo", a later "shake=off" still counts, but
    // a second valid shake line is refused and the first one stands.
    std::array<bool, count> wasRead{};
    int lineNumber = 0;
    DamagedLines damaged;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (trimBlanks(line).empty()) {
            continue;
        }
        std::string why;
        const std::size_t equals = line.find('=');
        // Without an "=", `equals` is npos and substr takes the whole line, so this is fine before
        // the check below.
        const std::string name(trimBlanks(std::string_view(line).substr(0, equals)));
        const int option = equals == std::string::npos ? -1 : optionFromName(name);
        if (equals != std::string::npos && name == languageKey) {
            const std::string value(trimBlanks(std::string_view(line).substr(equals + 1)));
            const std::vector<std::string> choices = languageChoices();
            if (std::find(choices.begin(), choices.end(), value) != choices.end()) {
                language = value;
                continue;
            }
            why = "\"" + value + "\" is not a language the game offers";
        } else if (equals == std::string::npos) {
            why = "no \"name=value\"";
        } else if (option < 0) {
            why = "unknown option \"" + name + "\"";
        } else if (wasRead[static_cast<std::size_t>(option)]) {
            why = "\"" + name + "\" is given twice";
        } else if (const std::string value(trimBlanks(std::string_view(line).substr(equals + 1))); !setValue(option, value)) {
            why = "\"" + value + "\" is not a value of \"" + name + "\"";
        } else {
            // The condition above has already stored the value through setValue; what remains is
            // to mark the option as given.
            wasRead[static_cast<std::size_t>(option)] = true;
            continue;
        }
        damaged.note(lineNumber, why);
    }
    return damaged;
}

// Covers the table rows, as in "shake=full"; save adds the language line itself.
std::vector<std::string> objOptions::lines() const
{
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(std::string(name(i)) + "=" + value(i));
    }
    return result;
}

bool objOptions::save() const
{
    std::vector<std::string> all = lines();
    all.push_back(std::string(languageKey) + "=" + language);
    return writeLinesFile(getSavePath() + fileName, all);
}

void objOptions::takeFromReplay()
{
    if (!replayRunning()) {
        return;
    }
    // A replay made before options were recorded was played with the defaults; the language is the player's.
    const std::string chosenLanguage = language;
    *this = objOptions();
    language = chosenLanguage;
    hints = false;
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (replayOption(name(i), text) && !setValue(i, text)) {
            std::fprintf(stderr, "OVIX: the replay's option %s has no value \"%s\"; it plays with \"%s\"\n", name(i),
                         text.c_str(), value(i).c_str());
        }
    }
}

void objOptions::writeToRecording() const
{
    for (const auto& [optionName, optionValue] : recordedOptions()) {
        recordOption(optionName, optionValue);
    }
}

std::vector<std::pair<std::string, std::string>> objOptions::recordedOptions() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.emplace_back(name(i), value(i));
    }
    return pairs;
}

void objOptions::levelOneCompleted()
{
    if (!hints) {
        return;
    }
    hints = false;
    // A replay keeps to the options it carries and leaves the player's file alone.
    if (!replayRunning()) {
        save();
    }
}
