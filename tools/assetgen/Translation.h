// The generator draws and speaks every language: the words of the pictures and of the radio are marked as
// in the game (the catalogs' tools find them) and looked up in the catalogs built beside the data.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The languages with a catalog under `catalogs` (LANG/LC_MESSAGES/ovix.mo), in name order.
std::vector<std::string> catalogLanguages(const std::string& catalogs);
// Puts a language in force ("en": the words as written).
void useLanguage(const std::string& catalogs, const std::string& code);
const std::string& languageInUse();
const char* tr(const char* english);
// A text with each "%d" replaced by the next number.
std::string withNumbers(const std::string& text, std::initializer_list<int> numbers);

#define _(text) tr(text)
#define N_(text) text
