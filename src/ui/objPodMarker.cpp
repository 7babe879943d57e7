#include "ui/objPodMarker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Assets.h"
#include "flight/objPod.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"

namespace {

// The top panel's shape below its strip: the lip under the bonus points and the bulge under the launch number.
constexpr int stripEdge = 42;
constexpr int lipRight = 140;
constexpr int lipEdge = 64;
constexpr int bulgeLeft = 372;
constexpr int bulgeRight = 459;
constexpr int bulgeEdge = 78;
// The marker stays this far inside the picture's sides.
constexpr int sideRoom = 12;
constexpr int arrowHeight = 12;
constexpr int arrowHalfWidth = 9;
// Room between the panel and the warning line.
constexpr int lineGap = 3;

}  // namespace

int objPodMarker::panelEdgeAt(int x)
{
    if (x < lipRight) {
        return lipEdge;
    }
    if (x >= bulgeLeft && x < bulgeRight) {
        return bulgeEdge;
    }
    return stripEdge;
}

objPodMarker::Mark objPodMarker::markFor(const objPod* pod)
{
    Mark mark;
    if (pod == nullptr || pod->landed != 0 || pod->screenY + podHeight > hiddenAboveRow) {
        return mark;
    }
    mark.shown = true;
    mark.x = std::clamp(pod->screenX + podCentre, sideRoom, 800 - sideRoom);
    mark.edgeRow = panelEdgeAt(mark.x);
    mark.height = static_cast<int>(pod->y);
    mark.danger = std::clamp((pod->y - launchHeight) / (lostHeight - launchHeight), 0.0f, 1.0f);
    mark.warning = pod->y >= warningHeight;
    return mark;
}

void objPodMarker::colourAt(float danger, int& r, int& g, int& b)
{
    const float d = std::clamp(danger, 0.0f, 1.0f);
    r = 255;
    g = static_cast<int>(std::lround(220.0f - 190.0f * d));
    b = static_cast<int>(std::lround(40.0f * (1.0f - d)));
}

std::string objPodMarker::warningText()
{
    return _("Too high! Above 700 the pod is lost.");
}

void objPodMarker::render()
{
    const Mark mark = markFor(activePod.get());
    if (!mark.shown) {
        return;
    }
    int r = 0;
    int g = 0;
    int b = 0;
    colourAt(mark.danger, r, g, b);
    const float x = static_cast<float>(mark.x);
    const float top = static_cast<float>(mark.edgeRow);
    // A dark rim first, so the arrow reads over a bright sky too.
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.6f);
    fillPolygon({x, top - 2.0f, x + arrowHalfWidth + 3.0f, top + arrowHeight + 2.0f, x - arrowHalfWidth - 3.0f,
                 top + arrowHeight + 2.0f});
    setDrawAlpha(1.0f);
    setDrawColor(r, g, b);
    fillPolygon({x, top, x + arrowHalfWidth, top + arrowHeight, x - arrowHalfWidth, top + arrowHeight});

    setFont(fontSmall);
    const std::string height = std::to_string(mark.height);
    const int width = stringWidth(height);
    // The height beside the arrow, on the side with room.
    const float textX = mark.x + arrowHalfWidth + 4 + width > 800 ? x - arrowHalfWidth - 4.0f - width
                                                                   : x + arrowHalfWidth + 4.0f;
    drawString(height, textX, top - 3.0f);
    if (mark.warning) {
        const std::string words = warningText();
        const int wordsWidth = stringWidth(words);
        const float wordsX = static_cast<float>(std::clamp(mark.x - wordsWidth / 2, 4, 796 - wordsWidth));
        // Below the arrow, and below every part of the panel the line passes under.
        const int wordsLeft = static_cast<int>(wordsX);
        int wordsRow = mark.edgeRow + arrowHeight + lineGap;
        for (int column = wordsLeft; column <= wordsLeft + wordsWidth; column += 4) {
            wordsRow = std::max(wordsRow, panelEdgeAt(column) + lineGap);
        }
        const float wordsY = static_cast<float>(wordsRow);
        setDrawColor(0, 0, 0);
        setDrawAlpha(0.55f);
        fillRect(wordsX - 4.0f, wordsY, static_cast<float>(wordsWidth + 8), static_cast<float>(fontHeight()));
        setDrawAlpha(1.0f);
        setDrawColor(r, g, b);
        drawString(words, wordsX, wordsY);
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}
