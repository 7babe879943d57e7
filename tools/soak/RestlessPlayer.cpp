#include "RestlessPlayer.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct Point {
    int x = 0;
    int y = 0;
};

// Where the player clicks. Each point is checked against every screen: on the screens it is not meant for it
// hits nothing, or something that only leads back towards play (a list row, Cancel, Play Again).
constexpr Point anywhere{400, 300};          // splash: to the title menu
constexpr Point winPlayAgain{54, 500};       // win: to the title menu
constexpr Point lostPlayAgain{651, 520};     // lost: to the title menu
constexpr Point controlsOk{530, 552};        // controls table: back to the settings
constexpr Point settingsOk{388, 535};        // settings: back to where they were opened
constexpr Point settingsControls{711, 267};  // settings: the controls table
constexpr Point helpReturn{601, 573};        // help: back
constexpr Point panelContinue{361, 325};     // game, level won: on to the next briefing
constexpr Point briefingStart{221, 562};     // briefing: Start, or Return when reviewing
constexpr Point titleNewGame{301, 395};
constexpr Point titleLoadGame{301, 445};
constexpr Point titleSettings{301, 495};
constexpr Point titleCredits{557, 520};
constexpr Point slotsSave{293, 180};
constexpr Point slotsLoad{493, 180};
constexpr Point slotsHelp{93, 440};
constexpr Point slotsCancel{93, 490};
constexpr Point slotsQuit{93, 528};  // ends the game being played, not the program: to the title menu
constexpr Point ticker{415, 50};

// The first slot row's middle and the rows' spacing; the strip of the rows clicked, between the title Exit
// and the lost Exit, which the last rows share.
constexpr int firstSlotY = 251;
constexpr int slotSpacing = 25;
constexpr int slotLeft = 362;
constexpr int slotRight = 392;
// The controls table: its first row and row height, and the number of actions.
constexpr int firstControlY = 116;
constexpr int controlSpacing = 32;
constexpr int controlRows = 12;
// The three volume sliders' rows (music, effects, voice) and their travel.
constexpr int sliderRows[] = {148, 267, 376};
constexpr int sliderLeft = 242;
constexpr int sliderRight = 641;

// Each flight key with its share of the presses and how long it is held.
struct FlightKey {
    const char* name;
    int share;
    int shortest;
    int longest;
};
constexpr FlightKey flightKeys[] = {{"Up", 55, 30, 240}, {"Left", 20, 5, 60}, {"Right", 20, 5, 60}, {"Down", 5, 5, 30}};

}  // namespace

RestlessPlayer::RestlessPlayer(uint32_t seed, int homeSlot) : random(seed), home(homeSlot) {}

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

void RestlessPlayer::click(int x, int y)
{
    add(now, "move " + std::to_string(x) + " " + std::to_string(y));
    add(now + 1, "buttondown 1");
    add(now + 2, "buttonup 1");
    wait(pick(12, 30));
}

void RestlessPlayer::press(const std::string& key)
{
    add(now, "keydown " + key);
    add(now + 1, "keyup " + key);
    wait(pick(12, 30));
}

void RestlessPlayer::pickSlot(int slot)
{
    click(pick(slotLeft, slotRight), firstSlotY + slot * slotSpacing + pick(-6, 6));
}

void RestlessPlayer::backToPlay(int slot)
{
    // Away from the splash, the win and lost screens, the controls table, the settings and the help...
    for (const Point p : {anywhere, winPlayAgain, lostPlayAgain, controlsOk, settingsOk, helpReturn}) {
        click(p.x, p.y);
    }
    // ...through a won level's panel and its briefing into play, then to the slots from play or the title.
    click(panelContinue.x, panelContinue.y);
    click(briefingStart.x, briefingStart.y);
    press("F1");
    click(titleLoadGame.x, titleLoadGame.y);
    pickSlot(slot);
    click(slotsLoad.x, slotsLoad.y);
}

void RestlessPlayer::fly(long duration)
{
    const long end = now + duration;
    long heldUntil[std::size(flightKeys)] = {};
    // Three pods lost end the game: a group now, and seldom another, keeps the game going for a while.
    wait(pick(10, 300));
    click(ticker.x, ticker.y);
    while (now < end) {
        const int action = pick(1, 100);
        if (action <= 45) {
            int share = pick(1, 100);
            std::size_t key = 0;
            while (share > flightKeys[key].share) {
                share -= flightKeys[key].share;
                ++key;
            }
            if (heldUntil[key] < now) {
                heldUntil[key] = now + pick(flightKeys[key].shortest, flightKeys[key].longest);
                add(now, std::string("keydown ") + flightKeys[key].name);
                add(heldUntil[key], std::string("keyup ") + flightKeys[key].name);
            }
        } else if (action <= 47) {
            // The ticker launches a group of its current number when it is running, else nothing.
            click(ticker.x, ticker.y);
        } else if (action <= 60) {
            // The next pod by the pad's X, which presses nothing when a level ends under the player and a
            // menu shows: Space would press the focused button there (a menu the arrows keep moving about in).
            add(now, "paddown X");
            add(now + 1, "padup X");
            wait(pick(12, 30));
        } else if (action <= 63) {
            // A won level waits on its panel and goes on from the next briefing; a lost one goes through its
            // panel to the lost screen, the title menu and a slot. In play these points hit nothing.
            click(panelContinue.x, panelContinue.y);
            click(briefingStart.x, briefingStart.y);
            click(lostPlayAgain.x, lostPlayAgain.y);
            click(titleLoadGame.x, titleLoadGame.y);
            pickSlot(home);
            click(slotsLoad.x, slotsLoad.y);
        } else if (action <= 67) {
            add(now, "move " + std::to_string(pick(0, 799)) + " " + std::to_string(pick(0, 520)));
        }
        wait(pick(5, 60));
    }
    // Every key is up before anything else happens.
    now = std::max(now, *std::max_element(std::begin(heldUntil), std::end(heldUntil)) + 1);
}

void RestlessPlayer::flyGroup()
{
    // The game's numbers for a pod: the retro engine's lift per frame (a pod keeps its speed otherwise),
    // the frames between the pods of a group, where a pod starts and how fast it falls then.
    constexpr double retroLift = 0.005;
    constexpr long launchDelay = 1000;
    constexpr double startHeight = 600.0;
    constexpr double startSpeed = -0.5;
    constexpr double hover = 330.0;
    // Each pod in turn: X, then the engine as needed, and a frame with it off before the next X, so no
    // engine is left burning on a pod that has lost the controls.
    constexpr long turn = 12;
    constexpr int mostPods = 4;
    struct Pod {
        double height;
        double speed;
    };

    wait(pick(10, 300));
    // The click lands in the next frame, after the mothership's turn: the first pod comes one frame later.
    const long clicked = now;
    add(clicked, "move " + std::to_string(ticker.x) + " " + std::to_string(ticker.y));
    add(clicked + 1, "buttondown 1");
    add(clicked + 2, "buttonup 1");
    const long firstLaunch = clicked + 2;
    // The ticker's number cannot be seen: the player flies as if all four come, and keeps them up until a
    // while after the last one.
    const long end = firstLaunch + (mostPods - 1) * launchDelay + pick(600, 1800);
    std::vector<Pod> pods;
    std::size_t active = 0;
    bool engine = false;
    for (long frame = firstLaunch; frame < end; ++frame) {
        if (pods.size() < mostPods && frame == firstLaunch + static_cast<long>(pods.size()) * launchDelay) {
            pods.push_back({startHeight, startSpeed});
        }
        const long step = (frame - firstLaunch) % turn;
        // No X close to a launch, when the pods' order may not be the reckoned one yet.
        const long sinceLaunch = (frame - firstLaunch) % launchDelay;
        if (step == 0 && pods.size() > 1 && sinceLaunch > 2 && sinceLaunch < launchDelay - 2) {
            add(frame, "paddown X");
            add(frame + 1, "padup X");
            active = (active + 1) % pods.size();
        }
        // Toward a hover over the middle of the screen, never fast enough to leave it at the top.
        const Pod& flown = pods[active];
        const double wanted = std::clamp((hover - flown.height) / 200.0, -0.25, 0.25);
        const bool fire = step != 0 && step != turn - 1 && flown.speed < wanted;
        if (fire != engine) {
            add(frame, fire ? "keydown Up" : "keyup Up");
            engine = fire;
        }
        for (std::size_t i = 0; i < pods.size(); ++i) {
            pods[i].speed += i == active && fire ? retroLift : 0.0;
            pods[i].height += pods[i].speed;
        }
    }
    if (engine) {
        add(end, "keyup Up");
    }
    now = end + 1;
}

void RestlessPlayer::pauseAndResume()
{
    press("P");
    wait(pick(30, 900));
    press("P");
}

void RestlessPlayer::leaveWindow()
{
    add(now, "focus lost");
    wait(pick(1, 600));
    add(now, "focus gained");
    wait(pick(5, 30));
}

void RestlessPlayer::toggleFullScreen()
{
    press("F");
}

void RestlessPlayer::visitSettings()
{
    press("S");
    const int drags = pick(1, 3);
    for (int i = 0; i < drags; ++i) {
        const int row = sliderRows[pick(0, 2)];
        int x = pick(sliderLeft, sliderRight);
        add(now, "move " + std::to_string(x) + " " + std::to_string(row));
        add(now + 1, "buttondown 1");
        const int steps = pick(1, 20);
        for (int step = 0; step < steps; ++step) {
            x = std::clamp(x + pick(-30, 30), 200, 700);
            add(now + 2 + step, "move " + std::to_string(x) + " " + std::to_string(row));
        }
        add(now + 2 + steps, "buttonup 1");
        wait(steps + pick(10, 30));
    }
    if (chance(30)) {
        // The controls table: a row asks for a key, Escape keeps the old one, OK goes back.
        click(settingsControls.x, settingsControls.y);
        if (chance(60)) {
            click(pick(100, 700), firstControlY + pick(0, controlRows - 1) * controlSpacing);
            press("Escape");
        }
        click(controlsOk.x, controlsOk.y);
    }
    click(settingsOk.x, settingsOk.y);
}

void RestlessPlayer::visitHelp()
{
    press("H");
    wait(pick(10, 300));
    click(helpReturn.x, helpReturn.y);
}

void RestlessPlayer::reviewBriefing()
{
    press("M");
    wait(pick(10, 300));
    click(briefingStart.x, briefingStart.y);
}

void RestlessPlayer::typeName()
{
    const int erase = pick(0, 20);
    for (int i = 0; i < erase; ++i) {
        add(now, "keydown Backspace");
        add(now + 1, "keyup Backspace");
        wait(2);
    }
    std::string name;
    const int length = pick(1, 14);
    for (int i = 0; i < length; ++i) {
        const int c = pick(0, 37);
        name += c < 26 ? static_cast<char>('a' + c) : c < 36 ? static_cast<char>('0' + c - 26) : ' ';
    }
    // Trailing spaces would be lost to the script's own line ends: the name ends on a letter.
    name += 'x';
    add(now, "text " + name);
    wait(pick(20, 60));
}

void RestlessPlayer::saveToSpareSlot()
{
    press("F1");
    pickSlot(pick(levelSlots, slotCount - 1));
    typeName();
    click(slotsSave.x, slotsSave.y);
    // A refused save leaves the slots up; Cancel goes back. In play the point hits nothing.
    click(slotsCancel.x, slotsCancel.y);
}

void RestlessPlayer::loadAnySlot()
{
    press("F1");
    if (chance(20)) {
        // The help picture from the slots, back to them, and back to the game.
        click(slotsHelp.x, slotsHelp.y);
        click(helpReturn.x, helpReturn.y);
        click(slotsCancel.x, slotsCancel.y);
        return;
    }
    pickSlot(pick(0, slotCount - 1));
    click(slotsLoad.x, slotsLoad.y);
    click(slotsCancel.x, slotsCancel.y);
}

void RestlessPlayer::visitTitle()
{
    press("F1");
    click(slotsQuit.x, slotsQuit.y);
    if (chance(40)) {
        click(titleCredits.x, titleCredits.y);
        wait(pick(10, 200));
        click(titleCredits.x, titleCredits.y);
    }
    if (chance(40)) {
        click(titleSettings.x, titleSettings.y);
        click(settingsOk.x, settingsOk.y);
    }
    if (chance(30)) {
        click(titleLoadGame.x, titleLoadGame.y);
        click(slotsCancel.x, slotsCancel.y);
    }
    if (chance(40)) {
        click(titleNewGame.x, titleNewGame.y);
        wait(pick(10, 200));
        click(briefingStart.x, briefingStart.y);
    } else {
        click(titleLoadGame.x, titleLoadGame.y);
        pickSlot(chance(50) ? home : pick(0, levelSlots - 1));
        click(slotsLoad.x, slotsLoad.y);
    }
}

std::string RestlessPlayer::script(long frames)
{
    events.clear();
    now = 1;
    backToPlay(home);
    while (now < frames) {
        if (chance(30)) {
            flyGroup();
        } else {
            fly(pick(900, 4800));
        }
        const int extra = pick(1, 100);
        if (extra <= 12) {
            pauseAndResume();
        } else if (extra <= 20) {
            leaveWindow();
        } else if (extra <= 25) {
            toggleFullScreen();
        } else if (extra <= 37) {
            visitSettings();
        } else if (extra <= 44) {
            visitHelp();
        } else if (extra <= 50) {
            reviewBriefing();
        } else if (extra <= 60) {
            saveToSpareSlot();
        } else if (extra <= 68) {
            loadAnySlot();
        } else if (extra <= 73) {
            visitTitle();
        }
        // A failed load leaves the slots up, a visit may leave a screen up, and three pods lost end a game:
        // often, back to a level.
        if (chance(50)) {
            backToPlay(chance(70) ? home : pick(0, levelSlots - 1));
        }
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
