#include "ui/objSubtitle.h"

#include "audio/RadioLines.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

constexpr int voiceChannel = 10;
// The room between the landing pad and the COMMS display.
constexpr int widest = 430;
constexpr int margin = 4;

std::string clipWords;

}  // namespace

void objSubtitle::heard(const std::string& file)
{
    clipWords = std::string(spokenWords(file));
}

std::string objSubtitle::shown()
{
    if (!gameOptions.subtitles || clipWords.empty() || !soundMan || !soundMan->isPlaying(voiceChannel)) {
        return "";
    }
    return translate(clipWords);
}

void objSubtitle::render()
{
    const std::string words = shown();
    if (words.empty()) {
        return;
    }
    setFont(fontSmall);
    if (stringWidth(words) > widest) {
        setFont(fontTiny);
    }
    const int width = stringWidth(words);
    const int height = fontHeight();
    const auto left = static_cast<float>(right - width);
    const auto top = static_cast<float>(bottom - height);
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.6f);
    fillRect(left - margin, top - margin, static_cast<float>(width + 2 * margin), static_cast<float>(height + margin));
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 160);
    drawString(words, left, top - 1.0f);
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}
