// A short line that says what just happened to a pod, under the top panel in the middle of the picture, for
// a few seconds; a pod lost also makes the PODS number on the top panel draw the eye (it pulses red, or,
// with reduced flashing, glows red and fades).
#pragma once

#include <string>

class objNotice {
public:
    static constexpr int showFrames = 240;
    static constexpr int fadeFrames = 40;
    static constexpr int podsFrames = 180;
    // The row of the line, below the launch bulge of the top panel.
    static constexpr int row = 86;

    // Why a pod was lost.
    enum class Loss { Crashed, AboveWorld, OutOfRange };

    // Shows a line (already in the player's language); a newer one replaces it.
    void show(const std::string& words);
    // A pod lost: its line, and the PODS number draws the eye.
    void podLost(Loss why);
    static std::string lossText(Loss why);

    // Counts the frames down.
    void update();
    void render() const;
    void clear();

    const std::string& words() const { return text; }
    int framesLeft() const { return left; }
    // How strongly the PODS number is marked this frame, 0 to 1.
    float podsMark() const;

private:
    std::string text;
    int left = 0;
    int podsLeft = 0;
};
