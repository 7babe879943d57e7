// Replay scripts for the end-to-end tests, written as what a player does ("click New Game, then Start")
// rather than as pixels: the place of each button a test presses is named once here, so a button that
// moves breaks one line. The text is the replay format of docs/replay.md.
#pragma once

#include <cstdint>
#include <string>

// Where the tests click, in the logical 800 x 600 picture.
namespace place {

struct Point {
    int x;
    int y;
};

// Anywhere on the splash logo.
inline constexpr Point splash{400, 300};
// Title menu.
inline constexpr Point newGame{300, 395};
inline constexpr Point loadGame{300, 440};
// A level briefing's Start button.
inline constexpr Point briefingStart{220, 562};
// The middle number of the countdown ticker: launches the group it shows.
inline constexpr Point tickerLaunch{415, 50};
// The load/save screen: its Save and Load buttons and the first two names of the slot list.
inline constexpr Point saveButton{262, 170};
inline constexpr Point loadButton{462, 170};
inline constexpr Point firstSlot{400, 300};
inline constexpr Point secondSlot{400, 340};
// The Continue button of the game screen's message panel.
inline constexpr Point messageContinue{360, 325};

}  // namespace place

class ReplayScript {
public:
    ReplayScript() : text_("OVIX replay 1\n") {}

    // The virtual clock's start (before any event).
    ReplayScript& clock(uint32_t start) { return line("clock " + std::to_string(start)); }
    // The pointer moves to the place in `frame`, the left button goes down in the next and up in the one
    // after.
    ReplayScript& click(long frame, place::Point at)
    {
        return move(frame, at).event(frame + 1, "buttondown 1").event(frame + 2, "buttonup 1");
    }
    ReplayScript& move(long frame, place::Point to)
    {
        return event(frame, "move " + std::to_string(to.x) + " " + std::to_string(to.y));
    }
    // A key held from one frame and let go in another.
    ReplayScript& hold(const std::string& key, long down, long up)
    {
        return event(down, "keydown " + key).event(up, "keyup " + key);
    }
    // During play from `frame` on: F1 opens the load/save screen, the row is picked, its name erased with
    // Backspace held (the key repeating), `name` typed and Save pressed (in frame frame + 81).
    ReplayScript& saveAs(long frame, place::Point row, const std::string& name)
    {
        hold("F1", frame, frame + 1).click(frame + 20, row).event(frame + 30, "keydown Backspace");
        for (long f = frame + 31; f < frame + 60; ++f) {
            event(f, "repeat Backspace");
        }
        return event(frame + 60, "keyup Backspace").event(frame + 65, "text " + name).click(frame + 80, place::saveButton);
    }
    // Any other event of the format, in that frame.
    ReplayScript& event(long frame, const std::string& what) { return line(std::to_string(frame) + " " + what); }
    ReplayScript& then(const std::string& lines)
    {
        text_ += lines;
        return *this;
    }

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    ReplayScript& line(const std::string& text)
    {
        text_ += text + "\n";
        return *this;
    }

    std::string text_;
};

// The way into play: the splash clicked away in frame 5, New Game in 20, and the briefing's Start in 40
// (play begins in frame 41).
inline ReplayScript toPlay()
{
    return ReplayScript().click(5, place::splash).click(20, place::newGame).click(40, place::briefingStart);
}

// Then the ticker's group (one pod) launched in frame 60.
inline ReplayScript toTheFirstLaunch()
{
    return toPlay().click(60, place::tickerLaunch);
}

// Then the flight to the pad: the pod touches down in frame 1114 and is lowered out of sight by 2404.
inline ReplayScript landTheFirstPod()
{
    return toTheFirstLaunch().hold("Left", 70, 310).hold("Right", 310, 550).hold("Up", 985, 1075);
}

// The way to the saved game in the first slot: splash, Load Game, the first slot, Load (play goes on in
// frame 62).
inline ReplayScript toTheFirstSlot()
{
    return ReplayScript()
        .click(5, place::splash)
        .click(20, place::loadGame)
        .click(40, place::firstSlot)
        .click(60, place::loadButton);
}
