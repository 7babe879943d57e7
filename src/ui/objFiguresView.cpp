#include "ui/objFiguresView.h"

#include "core/Assets.h"
#include "core/Helpers.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

std::vector<std::pair<std::string, std::string>> objFiguresView::rows(const objLevelFigures::Figures& figures)
{
    const auto n = [](int value) { return std::to_string(value); };
    return {
        {_("Colonists rescued"), n(figures.colonists())},
        {_("Men, women, children"), n(figures.men) + " / " + n(figures.women) + " / " + n(figures.children)},
        {_("Pods landed"), n(figures.podsLanded)},
        {_("Pods lost"), n(figures.podsLost)},
        {_("Packages caught"), n(figures.packagesCaught)},
        {_("Packages delivered"), n(figures.packagesDelivered)},
        {_("Time"), objLevelFigures::timeText(figures.frames)},
    };
}

int objFiguresView::height(const objLevelFigures::Figures& figures)
{
    return padding * 2 + rowHeight * static_cast<int>(rows(figures).size() + 1);
}

void objFiguresView::render(const std::string& heading, const objLevelFigures::Figures& figures, int x, int y)
{
    const auto table = rows(figures);
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    setDrawColor(8, 12, 24);
    setDrawAlpha(0.92f);
    fillRect(left, top, static_cast<float>(width), static_cast<float>(height(figures)));
    setDrawAlpha(1.0f);
    setDrawColor(120, 140, 170);
    drawBox(x, y, width, height(figures), 1);

    setFont(fontMain);
    setDrawColor(255, 220, 120);
    drawString(heading, left + padding, top + padding - 2.0f);
    setFont(fontSmall);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const float row = top + padding + static_cast<float>(rowHeight * (i + 1)) + 2.0f;
        setDrawColor(200, 210, 230);
        drawString(table[i].first, left + padding + 4.0f, row);
        setDrawColor(255, 255, 255);
        const int valueWidth = stringWidth(table[i].second);
        drawString(table[i].second, left + width - padding - 4.0f - static_cast<float>(valueWidth), row);
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}
