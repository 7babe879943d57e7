// The Options page's words under each row describe the value the row shows, whichever it is.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/objOptions.h"
#include "ui/objOptionsScreen.h"

TEST(OptionsScreen, EachRowsWordsDescribeTheValueItShows)
{
    const objOptions saved = gameOptions;
    for (int row = 0; row < objOptionsScreen::rowCount; ++row) {
        const bool language = row == objOptions::count;
        std::set<std::string> texts;
        int values = 0;
        // Round every value of the row once.
        const std::string first = language ? gameOptions.language : gameOptions.value(row);
        do {
            std::string shown = language ? (gameOptions.language == "system" ? "System" : "") : gameOptions.value(row);
            if (!shown.empty()) {
                shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
            }
            const std::string about = objOptionsScreen::about(row);
            SCOPED_TRACE(about);
            // A text that starts with a value's name ("Toggle: ...") is the text of that value.
            const std::size_t colon = about.find(':');
            if (colon != std::string::npos && about.find(' ') > colon) {
                EXPECT_EQ(about.substr(0, colon), shown) << "row " << row;
            }
            texts.insert(about);
            ++values;
            if (language) {
                gameOptions.cycleLanguage(1);
            } else {
                gameOptions.cycle(row, 1);
            }
        } while ((language ? gameOptions.language : gameOptions.value(row)) != first);
        EXPECT_GE(values, 2);
        // Every row but the screen shake's, whose words cover its three values, says what each value does.
        if (row != 0) {
            EXPECT_GE(texts.size(), 2u) << "row " << row;
        }
    }
    gameOptions = saved;
}
