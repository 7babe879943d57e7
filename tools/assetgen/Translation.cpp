/*
 * Puts one language in force and looks words up in its gettext catalog. useLanguage stores the
 * code in a string that tr checks, so it must run first; until then, and for "en", tr returns the
 * text as written. withNumbers fills in numbers after the lookup, since translated text keeps its
 * "%d" marks.
 */
#include "Translation.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>

extern "C" int _nl_msg_cat_cntr;

namespace {

std::string language = "en";

}  // namespace

std::vector<std::string> catalogLanguages(const std::string& catalogs)
{
    std::vector<std::string> found;
    std::error_code error;
    // With the error code passed in, a missing directory yields an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(catalogs, error)) {
        if (std::filesystem::is_regular_file(entry.path() / "LC_MESSAGES" / "ovix.mo", error)) {
            found.push_back(entry.path().filename().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void useLanguage(const std::string& catalogs, const std::string& code)
{
    language = code;
    bindtextdomain("ovix", catalogs.c_str());
    bind_textdomain_codeset("ovix", "UTF-8");
    // gettext reads LANGUAGE only outside the "C" locale; nothing else of the locale is changed.
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) {
        std::setlocale(LC_MESSAGES, "");
    }
    setenv("LANGUAGE", code.c_str(), 1);
    // Raising gettext's catalog counter makes it drop cached lookups, which could otherwise still
    // answer in the previous language.
    ++_nl_msg_cat_cntr;
}

const std::string& languageInUse()
{
    return language;
}

const char* tr(const char* english)
{
    // gettext answers an empty text with the catalog's header, so empty text never reaches it.
    return language == "en" || *english == '\0' ? english : dgettext("ovix", english);
}

std::string withNumbers(const std::string& text, std::initializer_list<int> numbers)
{
    std::string out = text;
    std::size_t from = 0;
    for (const int number : numbers) {
        const std::size_t at = out.find("%d", from);
        if (at == std::string::npos) {
            break;
        }
        const std::string digits = std::to_string(number);
        out.replace(at, 2, digits);
        // The search resumes after the inserted digits. Spare numbers are ignored, and a "%d"
        // without a number stays.
        from = at + digits.size();
    }
    return out;
}
