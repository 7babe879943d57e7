// The names of keys and pad buttons as the player reads them (the Controls page, its notices): words of
// the player's language, where the files and recordings keep the fixed English names of keyName and
// padButtonName.
#pragma once

#include <string>

namespace keyNames {

// The untranslated words of a key ("Up", "Page Up", "Numpad %s"), or "" for a key shown by its fixed name
// (letters, digits, F1 to F12) or by its sign (";", "[").
const char* words(int key);
const char* padWords(int button);

// A key or pad button as shown: its words in the player's language, else its fixed name or sign; "-" for
// none.
std::string shown(int key);
std::string shownPad(int button);

}  // namespace keyNames
