// The player's language. Texts in the code are written in English and marked: _("text") where it is shown,
// N_("text") in a table whose entry is shown later through translate(). xgettext finds both marks and
// collects the texts into po/ovix.pot; msgfmt builds each po/LANG.po into LANG/LC_MESSAGES/ovix.mo under the
// catalog directory. English is the game's own language and needs no catalog.
#pragma once

#include <string>
#include <vector>

// The text in the language in force, or the text itself when there is no translation for it. The returned
// pointer stays valid until the language changes.
const char* translate(const char* english);
std::string translate(const std::string& english);

#define _(text) translate(text)
#define N_(text) text

// Where the catalogs are (LANG/LC_MESSAGES/ovix.mo below it). Set before the first setLanguage.
void setCatalogDirectory(const std::string& directory);
// Puts a language in force: "en", or a code of languages(). An unknown code means English.
void setLanguage(const std::string& code);
// The code in force ("en" at start).
const std::string& currentLanguage();
// The languages the game offers, English first.
const std::vector<std::string>& languages();
// The language's own name for itself ("Deutsch"), or the code when unknown.
std::string languageName(const std::string& code);
// The first of the system's preferred languages that the game offers, else "en": the environment's
// LANGUAGE list, then LC_ALL, LC_MESSAGES and LANG on the desktop; navigator.languages in the browser.
std::string systemLanguage();
// The language code of one preference as the system writes it ("de_DE.UTF-8", "fr-CA", "es"), lower case
// without region; empty for "C", "POSIX" and nothing.
std::string languageOfLocale(const std::string& locale);
// The first offered language in a list of preferences; "en" when none is offered.
std::string firstOffered(const std::vector<std::string>& preferences);
// The offered language the environment prefers, from the values of LANGUAGE (a list separated by colons,
// first), LC_ALL, LC_MESSAGES and LANG (the first of them that is set); null or empty means unset.
std::string languageFromEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
