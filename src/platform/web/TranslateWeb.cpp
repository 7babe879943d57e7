// The browser's translations: the same catalogs, read by the game (emscripten's C library has no gettext
// that reads them), and the language from the browser's preferences.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/MoCatalog.h"
#include "platform/Translate.h"

namespace {

std::string language = "en";
std::string catalogs;
MoCatalog catalog;

// navigator.languages, most preferred first, separated by commas.
EM_JS(char*, browserLanguages, (), {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                     : [navigator.language || ""];
    return allocateUTF8(list.join(","));
});

// The page fetches the pictures and speech of the language the game speaks, with the rest of the data.
EM_JS(void, tellPageLanguage, (const char* code), {
    Module['gameLanguage'] = UTF8ToString(code);
});

}  // namespace

void setCatalogDirectory(const std::string& directory)
{
    catalogs = directory;
    if (!catalogs.empty() && catalogs.back() != '/') {
        catalogs += '/';
    }
}

void setLanguage(const std::string& code)
{
    const std::vector<std::string>& codes = languages();
    language = std::find(codes.begin(), codes.end(), code) != codes.end() ? code : "en";
    tellPageLanguage(language.c_str());
    catalog.clear();
    if (language != "en") {
        std::string error;
        if (!catalog.load(catalogs + language + "/LC_MESSAGES/ovix.mo", error)) {
            std::fprintf(stderr, "ovix: %s; the game stays in English\n", error.c_str());
        }
    }
}

const std::string& currentLanguage()
{
    return language;
}

const char* translate(const char* english)
{
    if (english == nullptr || *english == '\0') {
        return english;
    }
    const char* found = catalog.find(english);
    return found != nullptr ? found : english;
}

std::string translate(const std::string& english)
{
    return translate(english.c_str());
}

std::string systemLanguage()
{
    char* list = browserLanguages();
    std::vector<std::string> preferences;
    std::string item;
    for (const char* c = list; *c != '\0'; ++c) {
        if (*c == ',') {
            preferences.push_back(item);
            item.clear();
        } else {
            item += *c;
        }
    }
    preferences.push_back(item);
    std::free(list);
    return firstOffered(preferences);
}
