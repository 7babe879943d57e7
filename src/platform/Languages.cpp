// The languages on offer and the system's preferences, the same on every back end.
#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Translate.h"

namespace {

// The codes are lower case because firstOffered compares them with the lower-cased result of
// languageOfLocale.
struct Offered {
    const char* code;
    const char* name;
};

// Each language's name in itself, so a player finds theirs whatever is shown.
constexpr std::array<Offered, 4> offered{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\xC3\xA7" "ais"},
    {"es", "Espa\xC3\xB1" "ol"},
}};

}  // namespace

// Built once, on the first call, in the order of the table; the reference stays good for later
// calls.
const std::vector<std::string>& languages()
{
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const Offered& language : offered) {
            all.emplace_back(language.code);
        }
        return all;
    }();
    return codes;
}

// A code that is not on offer comes back unchanged.
std::string languageName(const std::string& code)
{
    for (const Offered& language : offered) {
        if (code == language.code) {
            return language.name;
        }
    }
    return code;
}

// Keeps the part before the territory, encoding or modifier: "de_AT.UTF-8" gives "de". The C and
// POSIX locales name no language and give an empty string.
std::string languageOfLocale(const std::string& locale)
{
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
        return {};
    }
    std::string code;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        // Without the unsigned cast a negative char would be undefined behaviour in tolower.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

// The order of preference decides: "it_IT" then "fr_CA" gives "fr".
std::string firstOffered(const std::vector<std::string>& preferences)
{
    const std::vector<std::string>& codes = languages();
    for (const std::string& preference : preferences) {
        const std::string code = languageOfLocale(preference);
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
            return code;
        }
    }
    return "en";
}

std::string languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    std::vector<std::string> preferences;
    const std::string list = language != nullptr ? language : "";
    std::size_t start = 0;
    while (start < list.size()) {
        // The last entry has no colon after it, so the end is clamped to the list's size.
        const std::size_t end = std::min(list.find(':', start), list.size());
        // Skips empty entries, as in "de::fr".
        if (end > start) {
            preferences.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    // Only the locale that decides the messages' language counts: LC_ALL over LC_MESSAGES over LANG.
    for (const char* value : {lcAll, lcMessages, lang}) {
        // A variable set to nothing counts as unset, so the next one gets its turn.
        if (value != nullptr && *value != '\0') {
            preferences.emplace_back(value);
            break;
        }
    }
    return firstOffered(preferences);
}
