// The catalogs: the game's reader of compiled catalogs (the browser's) answers as the C library's gettext
// does; every language is complete; the system's preferences pick the language.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/MoCatalog.h"
#include "platform/Translate.h"

namespace {

// Ends with a slash, as dataDir does, so the tests append a language or file name directly.
const std::string locale = std::string(buildPaths::dataDir) + "locale/";

// The number of texts in po/ovix.pot (its header left out).
std::size_t potMessages()
{
    std::ifstream in(std::string(buildPaths::sourceDir) + "/po/ovix.pot");
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line)) {
        // Only lines that begin with the keyword and a space count, which leaves out msgid_plural
        // and entries commented out with a leading #.
        count += line.rfind("msgid ", 0) == 0 ? 1 : 0;
    }
    // The header is the entry with the empty msgid. If the file can't be opened the count is 0 and
    // wraps to the largest size_t, so the comparison with a catalog's size fails.
    return count - 1;
}

// A compiled catalog of the pairs, in either byte order, as msgfmt writes it (without the hash table).
std::string catalogBytes(const std::vector<std::pair<std::string, std::string>>& pairs, bool bigEndian)
{
    std::string bytes;
    // Appends 32 bits one byte at a time, so the result doesn't depend on the machine's own byte
    // order. 28 becomes 1C 00 00 00 in little-endian order and 00 00 00 1C in big-endian order.
    auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto count = static_cast<std::uint32_t>(pairs.size());
    // The header is seven words, 28 bytes. Two tables follow with 8 bytes per text, a length and
    // an offset. For three pairs the originals' table is at 28, the translations' at 52 and the
    // strings begin at 76.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t at = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(at);
    std::string strings;
    // The first pass fills the originals' table, the second the translations', while one running
    // offset serves both. Lengths leave out the closing NUL but offsets step over it: an empty
    // text at 76 puts "Exit" at 77 with length 4, and the next text at 82. The strings are
    // gathered apart because both tables must come before them.
    for (int side = 0; side < 2; ++side) {
        for (const auto& pair : pairs) {
            const std::string& text = side == 0 ? pair.first : pair.second;
            word(static_cast<std::uint32_t>(text.size()));
            word(at);
            at += static_cast<std::uint32_t>(text.size()) + 1;
            strings += text;
            strings += '\0';
        }
    }
    return bytes + strings;
}

}  // namespace

TEST(Translate, TheGamesReaderAnswersAsGettextForEveryLanguage)
{
    // translate() finds its catalogs through this directory, while MoCatalog gets the full path
    // below, so both read the same files.
    setCatalogDirectory(locale);
    for (const std::string& language : languages()) {
        if (language == "en") {
            continue;
        }
        MoCatalog catalog;
        std::string error;
        ASSERT_TRUE(catalog.load(locale + language + "/LC_MESSAGES/ovix.mo", error)) << error;
        // Complete: msgfmt leaves untranslated and fuzzy texts out of a catalog.
        EXPECT_EQ(catalog.size(), potMessages()) << language;
        setLanguage(language);
        // Stops the test here because setLanguage can fall back to English, as "xx" shows at the
        // end, and the comparisons below would then be made against untranslated texts.
        ASSERT_EQ(currentLanguage(), language);
        for (const auto& [english, translated] : catalog.messages()) {
            EXPECT_STREQ(translate(english.c_str()), translated.c_str()) << language << ": " << english;
        }
        EXPECT_STREQ(translate("A text no catalog has"), "A text no catalog has");
        EXPECT_EQ(catalog.find("A text no catalog has"), nullptr);
    }
    // Going back to English must drop the last catalog. The leading spaces are part of the text
    // and have to survive.
    setLanguage("en");
    EXPECT_STREQ(translate("    Start"), "    Start");
    setLanguage("xx");
    EXPECT_EQ(currentLanguage(), "en");
}

TEST(Translate, TheReaderTakesEitherByteOrderAndRefusesDamagedFiles)
{
    const std::vector<std::pair<std::string, std::string>> pairs = {{"", "Language: de\n"}, {"Exit", "Beenden"},
                                                                    {"Air", "Luft"}};
    for (const bool bigEndian : {false, true}) {
        MoCatalog catalog;
        std::string error;
        ASSERT_TRUE(catalog.parse(catalogBytes(pairs, bigEndian), error)) << error;
        EXPECT_STREQ(catalog.find("Exit"), "Beenden");
        EXPECT_STREQ(catalog.find("Air"), "Luft");
        // The header is no translation.
        EXPECT_EQ(catalog.find(""), nullptr);
        EXPECT_EQ(catalog.size(), 2u);
    }
    const std::string good = catalogBytes(pairs, false);
    std::string pastTheEnd = good;
    // The table starts at 28, 8 skips the first entry and 4 the second's length. This is the low
    // byte of a little-endian offset, so 77 becomes 127 in a file of 113 bytes.
    pastTheEnd[28 + 8 + 4] = static_cast<char>(0x7F);  // the second text's offset, far past the end
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {{"empty", ""},
                   {"not a catalog", "hello world, this is text, not a catalog"},
                   {"cut in its header", good.substr(0, 14)},
                   {"cut in its texts", good.substr(0, good.size() - 10)},
                   {"an offset past the end", pastTheEnd}};
    for (const auto& file : damaged) {
        MoCatalog catalog;
        std::string error;
        // A refused catalog must give a reason and hold no entries, even when the damage lies
        // behind texts that could be read.
        EXPECT_FALSE(catalog.parse(file.bytes, error)) << file.what;
        EXPECT_FALSE(error.empty()) << file.what;
        EXPECT_EQ(catalog.size(), 0u) << file.what;
    }
    MoCatalog missing;
    std::string error;
    EXPECT_FALSE(missing.load(locale + "no-such-file.mo", error));
    EXPECT_NE(error.find("no-such-file.mo"), std::string::npos);
}

TEST(Translate, TheSystemsPreferencesPickTheLanguage)
{
    // The first four fields stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with nullptr for
    // unset. They are passed as arguments, so the test leaves the real environment alone. LANGUAGE
    // is a list and comes first, then LC_ALL, LC_MESSAGES and LANG. LC_ALL set to "C" settles on
    // English even though LANG names German.
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, "es_ES@euro", "fr_FR", "de_DE", "es"},
        {"fr:de", nullptr, nullptr, "es_ES.UTF-8", "fr"},
        // The first offered language of the list wins; one not offered is passed over.
        {"pt_BR:it:es", nullptr, nullptr, "de_DE.UTF-8", "es"},
        {"pt_BR", nullptr, nullptr, "de_DE.UTF-8", "de"},
        {"", "C", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {"en_GB:de", nullptr, nullptr, nullptr, "en"},
        {"DE", nullptr, nullptr, nullptr, "de"},
        // The browser's preferences come as tags.
        {"es-419:en-US", nullptr, nullptr, nullptr, "es"},
    };
    for (const auto& c : cases) {
        // Unset variables print as "-" because a null char pointer must not be streamed.
        EXPECT_EQ(languageFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
    // "ais" would be read as one.
    EXPECT_EQ(languageName("fr"), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(languageName("de"), "Deutsch");
    EXPECT_EQ(languages().front(), "en");
}
