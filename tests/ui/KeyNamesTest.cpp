// Keys and pad buttons are shown in the player's language, while the files and recordings keep their
// fixed names.
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "core/objControls.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Translate.h"
#include "ui/KeyNames.h"

TEST(KeyNames, ShownInThePlayersLanguageAndWrittenAsEver)
{
    setCatalogDirectory(std::string(buildPaths::dataDir) + "locale/");
    const struct {
        const char* language;
        int key;
        const char* shown;
    } keys[] = {
        {"en", Key::Up, "Up"},          {"de", Key::Up, "Hoch"},       {"de", Key::Space, "Leertaste"},
        {"fr", Key::Space, "Espace"},   {"es", Key::Return, "Intro"},  {"en", 33, "Page Up"},
        {"de", 99, "Ziffernblock 3"},   {"de", 107, "Ziffernblock +"}, {"de", 186, ";"},
        {"de", 'W', "W"},               {"de", Key::F1, "F1"},         {"de", objControls::noKey, "-"},
    };
    for (const auto& c : keys) {
        setLanguage(c.language);
        EXPECT_EQ(keyNames::shown(c.key), c.shown) << c.language << " " << c.key;
        // What a file says stays the same in every language.
        EXPECT_EQ(objControls::keyLabel(c.key), c.key == objControls::noKey ? "-" : keyName(c.key));
    }
    const struct {
        const char* language;
        int button;
        const char* shown;
    } pads[] = {
        {"en", Pad::RightTrigger, "Right trigger"}, {"de", Pad::RightTrigger, "Rechter Trigger"},
        {"fr", Pad::DpadLeft, "Croix gauche"}, {"es", Pad::A, "A"},
    };
    for (const auto& c : pads) {
        setLanguage(c.language);
        EXPECT_EQ(keyNames::shownPad(c.button), c.shown) << c.language << " " << c.button;
    }
    EXPECT_EQ(padButtonName(Pad::RightTrigger), "RightTrigger");
    setLanguage("en");
}
