// The desktop's translations: the C library's gettext over the catalogs built by msgfmt.
#include "platform/Translate.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <optional>

// GNU gettext's count of catalog loads: raising it drops the translations looked up so far.
extern "C" int _nl_msg_cat_cntr;

namespace {

constexpr const char* domain = "ovix";

std::string language = "en";
bool bound = false;

// The environment as the game found it: setLanguage changes LANGUAGE for gettext's sake.
std::optional<std::string> startLanguageList;

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

void keepStartEnvironment()
{
    if (!startLanguageList) {
        const char* list = environment("LANGUAGE");
        startLanguageList = list != nullptr ? list : "";
    }
}

}  // namespace

void setCatalogDirectory(const std::string& directory)
{
    bindtextdomain(domain, directory.c_str());
    // The game's fonts draw UTF-8 whatever the system's character set is.
    bind_textdomain_codeset(domain, "UTF-8");
    bound = true;
}

void setLanguage(const std::string& code)
{
    keepStartEnvironment();
    const std::vector<std::string>& codes = languages();
    language = std::find(codes.begin(), codes.end(), code) != codes.end() ? code : "en";
    // gettext picks the catalog by LANGUAGE, which it reads only outside the "C" locale. Only the messages'
    // category is set: numbers are written the same in every language, so saves, replays and dumps are too.
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) {
        std::setlocale(LC_MESSAGES, "");
    }
    // Set once at start-up, before any other thread runs; a later change overwrites the same variable.
    setenv("LANGUAGE", language.c_str(), 1);
    ++_nl_msg_cat_cntr;
}

const std::string& currentLanguage()
{
    return language;
}

const char* translate(const char* english)
{
    if (language == "en" || !bound || english == nullptr || *english == '\0') {
        return english;
    }
    return dgettext(domain, english);
}

std::string translate(const std::string& english)
{
    return translate(english.c_str());
}

std::string systemLanguage()
{
    keepStartEnvironment();
    return languageFromEnvironment(startLanguageList->c_str(), environment("LC_ALL"), environment("LC_MESSAGES"),
                                   environment("LANG"));
}
