#include "ui/objLandingText.h"

#include <algorithm>

#include "core/Assets.h"
#include "flight/objPod.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

// The words start just above the pod's middle.
constexpr int podCentre = 50;
constexpr int aboveTop = 24;
constexpr int lineStep = 21;

constexpr int wordsStep = 15;

std::string crewPart(const char* word, int count)
{
    return std::string(translate(word)) + " " + std::to_string(count);
}

// The text with its "%d" replaced by the number.
std::string withNumber(const std::string& text, int number)
{
    const std::size_t at = text.find("%d");
    return at == std::string::npos ? text : text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

}  // namespace

std::vector<std::string> objLandingText::linesFor(const objPod& pod)
{
    std::vector<std::string> result;
    result.push_back(withNumber(_("+%d colonists"), pod.manCount + pod.womanCount + pod.childCount));
    result.push_back(crewPart(N_("Men"), pod.manCount) + "   " + crewPart(N_("Women"), pod.womanCount) + "   " +
                     crewPart(N_("Children"), pod.childCount));
    if (pod.payload == objPod::payload_air) {
        result.push_back(_("Cargo: air"));
    } else if (pod.payload == objPod::payload_fuel) {
        result.push_back(_("Cargo: fuel"));
    } else if (pod.payload == objPod::payload_food) {
        result.push_back(_("Cargo: food"));
    } else if (pod.payload == objPod::payload_water) {
        result.push_back(_("Cargo: water"));
    }
    return result;
}

std::vector<objLandingText>& objLandingText::all()
{
    static std::vector<objLandingText> texts;
    return texts;
}

void objLandingText::podLanded(const objPod& pod)
{
    objLandingText text;
    text.x = static_cast<float>(pod.screenX + podCentre);
    text.y = static_cast<float>(pod.screenY - aboveTop);
    text.lines = linesFor(pod);
    all().push_back(text);
}

void objLandingText::updateAll()
{
    auto& texts = all();
    for (objLandingText& text : texts) {
        text.update();
    }
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const objLandingText& t) { return t.life <= 0; }),
                texts.end());
}

void objLandingText::renderAll()
{
    for (const objLandingText& text : all()) {
        text.render();
    }
}

void objLandingText::clear()
{
    all().clear();
}

void objLandingText::update()
{
    y += riseSpeed;
    --life;
    size += (growTo - 1.0f) / static_cast<float>(lifeFrames);
    alpha -= 1.0f / static_cast<float>(lifeFrames);
}

void objLandingText::render() const
{
    setDrawScale(size, size);
    float top = y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The number of colonists in the main font, what they are and the cargo in the small one beneath.
        setFont(i == 0 ? fontMain : fontSmall);
        const float width = static_cast<float>(stringWidth(lines[i])) * size;
        // Kept inside the picture, however near the edge the pod landed.
        const float left = std::clamp(x - width / 2.0f, 4.0f, 796.0f - width);
        setDrawColor(0, 0, 0);
        setDrawAlpha(0.7f * std::max(0.0f, alpha));
        drawString(lines[i], left + 1.0f, top + 1.0f);
        setDrawColor(0, 255, 0);
        setDrawAlpha(std::max(0.0f, alpha));
        drawString(lines[i], left, top);
        top += static_cast<float>(i == 0 ? lineStep : wordsStep) * size;
    }
    setFont(fontMain);
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
}
