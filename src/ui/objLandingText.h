// What a landing brought, shown where it happened: the colonists (men, women, children) and the cargo rise
// from the pod in green, as the bonus points do, fading over the same 200 frames (growing only a little, so
// the words stay readable). Kept apart from the game's own score texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

class objPod;

class objLandingText {
public:
    static constexpr int lifeFrames = 200;
    static constexpr float riseSpeed = -0.75f;
    static constexpr float growTo = 1.3f;

    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> lines;
    float size = 1.0f;
    float alpha = 1.0f;
    int life = lifeFrames;

    // The lines for a pod's crew and cargo, in the player's language.
    static std::vector<std::string> linesFor(const objPod& pod);
    // A text rising from a landed pod.
    static void podLanded(const objPod& pod);

    // The live texts, oldest first.
    static std::vector<objLandingText>& all();
    static void updateAll();
    static void renderAll();
    static void clear();

    void update();
    void render() const;
};
