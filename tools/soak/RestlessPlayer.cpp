#include "RestlessPlayer.h"

#include <algorithm>

namespace {

struct Target {
    int x = 0;
    int y = 0;
};

// The middle of every button, list and text box that leads somewhere and does not quit: title menu (New
// Game, Load Game, Settings, Credits), briefing (Start, Help), help (Return), load/save (Save, Load, Help,
// Cancel, the text box, list entries), settings (OK), the message panel (Continue), the result screens
// (Play Again), the ticker of the game screen, and the splash screen anywhere.
const Target targets[] = {{301, 395}, {301, 445}, {301, 495}, {557, 520}, {221, 562}, {54, 562},
                          {601, 573}, {293, 180}, {493, 180}, {93, 440},  {93, 490},  {460, 125},
                          {350, 250}, {350, 300}, {350, 400}, {401, 535}, {361, 325}, {651, 520},
                          {54, 512},  {415, 50},  {415, 50},  {415, 50}};

// The quit buttons: title menu Exit, load/save Quit, lost Exit, win Exit (103 x 40 each, a margin around).
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
const Area quitButtons[] = {{245, 520, 358, 570}, {37, 515, 150, 565}, {395, 495, 508, 545}, {0, 537, 111, 587}};

const char* const flightKeys[] = {"Left", "Right", "Up", "Down"};
const char* const screenKeys[] = {"Escape", "F1", "S", "H", "M"};
const int sliderRows[] = {133, 252, 361};

}  // namespace

RestlessPlayer::RestlessPlayer(uint32_t seed) : random(seed) {}

int RestlessPlayer::pick(int lo, int hi)
{
    return lo + static_cast<int>(random() % static_cast<uint32_t>(hi - lo + 1));
}

bool RestlessPlayer::chance(int percent)
{
    return pick(1, 100) <= percent;
}

void RestlessPlayer::add(long frame, const std::string& event)
{
    events.push_back({{frame, static_cast<long>(events.size())}, event});
}

void RestlessPlayer::click(long frame, int x, int y)
{
    add(frame, "move " + std::to_string(x) + " " + std::to_string(y));
    add(frame + 1, "buttondown 1");
    add(frame + 2, "buttonup 1");
}

void RestlessPlayer::pressKey(long frame, const std::string& key)
{
    add(frame, "keydown " + key);
    add(frame + 1, "keyup " + key);
}

std::pair<int, int> RestlessPlayer::safePoint()
{
    for (;;) {
        const int x = pick(0, 799);
        const int y = pick(0, 599);
        const bool onQuit = std::any_of(std::begin(quitButtons), std::end(quitButtons), [&](const Area& a) {
            return x >= a.left && x < a.right && y >= a.top && y < a.bottom;
        });
        if (!onQuit) {
            return {x, y};
        }
    }
}

std::string RestlessPlayer::script(long frames)
{
    events.clear();
    // Each flight key is held until this frame; a new press waits for the release.
    long heldUntil[4] = {0, 0, 0, 0};
    long frame = 1;
    while (frame < frames) {
        const int action = pick(1, 100);
        if (action <= 30) {
            const int key = pick(0, 3);
            if (heldUntil[key] < frame) {
                heldUntil[key] = frame + pick(5, 240);
                add(frame, std::string("keydown ") + flightKeys[key]);
                add(heldUntil[key], std::string("keyup ") + flightKeys[key]);
            }
        } else if (action <= 38) {
            click(frame, 415, 50);
        } else if (action <= 43) {
            pressKey(frame, "Space");
        } else if (action <= 58) {
            const Target& t = targets[pick(0, static_cast<int>(std::size(targets)) - 1)];
            click(frame, t.x, t.y);
        } else if (action <= 62) {
            pressKey(frame, "P");
        } else if (action <= 66) {
            pressKey(frame, screenKeys[pick(0, static_cast<int>(std::size(screenKeys)) - 1)]);
        } else if (action <= 67) {
            pressKey(frame, "F");
        } else if (action <= 70) {
            std::string name;
            const int length = pick(1, 12);
            for (int i = 0; i < length; ++i) {
                const int c = pick(0, 35);
                name += static_cast<char>(c < 26 ? 'a' + c : '0' + c - 26);
            }
            add(frame, "text " + name);
            if (chance(30)) {
                pressKey(frame + 2, "Backspace");
            }
        } else if (action <= 73) {
            const int row = sliderRows[pick(0, 2)] + 15;
            int x = pick(242, 641);
            add(frame, "move " + std::to_string(x) + " " + std::to_string(row));
            add(frame + 1, "buttondown 1");
            const int steps = pick(1, 20);
            for (int i = 0; i < steps; ++i) {
                x = std::clamp(x + pick(-30, 30), 200, 700);
                add(frame + 2 + i, "move " + std::to_string(x) + " " + std::to_string(row));
            }
            add(frame + 2 + steps, "buttonup 1");
            frame += 2 + steps;
        } else if (action <= 75) {
            const long back = frame + pick(1, 300);
            add(frame, "focus lost");
            add(back, "focus gained");
            frame = back;
        } else if (action <= 80) {
            frame += pick(200, 3000);
        } else {
            const auto [x, y] = safePoint();
            add(frame, "move " + std::to_string(x) + " " + std::to_string(y));
        }
        frame += pick(5, 90);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
    std::string text = "OVIX replay 1\n";
    for (const auto& [when, event] : events) {
        if (when.first <= frames) {
            text += std::to_string(when.first) + " " + event + "\n";
        }
    }
    return text;
}
