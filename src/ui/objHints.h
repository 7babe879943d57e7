// Hints in play, for a player new to the game: a few words above the bottom panel, one at a time, at the
// moment they help, naming the player's own key, pad button or touch control (whichever was used last),
// and gone once the player has done what they say. Launching a group comes first, then what the level
// asks (while the first pod comes down behind the top panel), the retro engine, steering with the side
// thrusters, what a good landing needs, switching pods and what each package is for.
//
// Hints only look at the game: they read its state and the held keys, never a press count, and change
// nothing, so a run plays the same with hints on or off. They keep a log of what was shown and when, which
// the state dump carries in a line of its own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/objLastDevice.h"

class objPod;

class objHints {
public:
    // In the order they take turns: an earlier one that is wanted takes over from a later one.
    enum Hint { Launch, Goal, Retro, Steer, Landing, Switch, Package, hintCount };
    static constexpr int none = -1;

    // The hint's box lies in this band above the bottom panel, clear of the landing pad's corner.
    static constexpr int bandLeft = 190;
    static constexpr int bandRight = 790;
    static constexpr int bottom = 533;
    // Frames a hint stays at least (unless done), frames to fade in or out.
    static constexpr int leastFrames = 120;
    static constexpr int fadeFrames = 12;
    // Frames of the retro engine and of the side thrusters that teach them.
    static constexpr int retroTaught = 30;
    static constexpr int steerTaught = 20;

    // A piece of a hint: words, or the cap of a control.
    struct Piece {
        std::string text;
        bool cap = false;
        // Drawn right after the piece before it, with no blank between ("[W]:").
        bool joined = false;
    };
    // What was shown: the hint, the frames it came and went (-1 while it is still shown), the device its
    // control was named for, and the key or pad button named (-1 for none or a touch control), or for a
    // package the kind it was about.
    struct Shown {
        int hint = none;
        long from = 0;
        long to = -1;
        InputDevice device = InputDevice::Keyboard;
        int code = -1;
    };

    // Once a frame after the game's update, on every screen.
    void update();
    // Over the game screen, above the bottom panel.
    void render() const;

    // The hint drawn now (also while it fades), or none; its pieces as drawn.
    int drawn() const { return drawnHint; }
    const std::vector<Piece>& pieces() const { return drawnPieces; }
    // The drawn hint's words, its caps in brackets ("Hold [W] to fire ..."): for tests and the log.
    std::string drawnText() const;
    const std::vector<Shown>& log() const { return shownLog; }
    // The log as whole numbers for the state dump: five for each hint shown.
    std::vector<double> logNumbers() const;

    // The pieces of `hint` for the game as it is now; empty when it has nothing to say.
    std::vector<Piece> compose(int hint) const;
    // Whether `hint` would help now.
    bool wanted(int hint) const;

    // Lines of pieces no wider than `width` in the current font (fontMain, or fontSmall for a hint three
    // lines of it cannot hold; left selected).
    static std::vector<std::vector<Piece>> layout(const std::vector<Piece>& pieces, int width);

private:
    std::array<bool, hintCount> done{};
    int current = none;
    int currentFrames = 0;
    int drawnHint = none;
    // The package kind the drawn hint is about.
    int drawnKind = -1;
    std::vector<Piece> drawnPieces;
    float alpha = 0.0f;
    // What the player has done so far.
    int retroFrames = 0;
    // The controlled pod's retro engine was on in the frame before.
    bool retroWasOn = false;
    int steerFrames = 0;
    int rescuedSeen = 0;
    int goalLevel = 0;
    // The package kinds explained, and the one the package hint is about.
    std::array<bool, 4> packageTaught{};
    int packageKind = -1;
    std::weak_ptr<objPod> lastActive;
    std::vector<Shown> shownLog;

    void watchPlayer();
    void choose();
    void fade();
    void endCurrent();
    int visiblePackageKind() const;
    bool doneNow(int hint) const;
    int longestFrames(int hint) const;
};

extern objHints gameHints;
