#include "ui/objSubtitle.h"

#include <algorithm>

#include "audio/RadioLines.h"
#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

// The room between the landing pad and the COMMS display.
constexpr int margin = 4;

std::string clipWords;

}  // namespace

void objSubtitle::heard(const std::string& file)
{
    // Stored untranslated and whatever the subtitle option says, so switching subtitles on in
    // mid-clip still shows the words.
    clipWords = std::string(spokenWords(file));
}

std::string objSubtitle::shown()
{
    if (!gameOptions.subtitles || clipWords.empty() || !soundMan || !soundMan->isPlaying(soundChannel::voice)) {
        return "";
    }
    return translate(clipWords);
}

// Leaves the font it settled on selected, and render relies on that for measuring and drawing.
std::vector<std::string> objSubtitle::layout(const std::string& words)
{
    for (const Font* font : {&fontMain, &fontSmall}) {
        setFont(*font);
        if (stringWidth(words) <= widest) {
            return {words};
        }
        // Two lines, broken at the blank that keeps the longer of them shortest.
        std::size_t best = std::string::npos;
        int bestWidth = 0;
        for (std::size_t blank = words.find(' '); blank != std::string::npos; blank = words.find(' ', blank + 1)) {
            const int longer = std::max(stringWidth(words.substr(0, blank)), stringWidth(words.substr(blank + 1)));
            // If every character were one unit wide, "aa bb cccc" would give 7 at the first blank
            // and 5 at the second, so the second wins. A tie keeps the earlier blank.
            if (best == std::string::npos || longer < bestWidth) {
                best = blank;
                bestWidth = longer;
            }
        }
        if (best != std::string::npos && bestWidth <= widest) {
            return {words.substr(0, best), words.substr(best + 1)};
        }
    }
    // Words no two lines of the smaller size hold are shown as they are, in it.
    return {words};
}

void objSubtitle::render()
{
    const std::string words = shown();
    if (words.empty()) {
        return;
    }
    const std::vector<std::string> lines = layout(words);
    int width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, stringWidth(line));
    }
    const int lineHeight = fontHeight();
    const int height = lineHeight * static_cast<int>(lines.size());
    const auto left = static_cast<float>(right - width);
    const auto top = static_cast<float>(bottom - height);
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.6f);
    // The box has a margin above and on both sides but none below, so it ends exactly at bottom.
    fillRect(left - margin, top - margin, static_cast<float>(width + 2 * margin), static_cast<float>(height + margin));
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 160);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line ends at the same column.
        const auto lineLeft = static_cast<float>(right - stringWidth(lines[i]));
        drawString(lines[i], lineLeft, top - 1.0f + static_cast<float>(lineHeight) * static_cast<float>(i));
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}
