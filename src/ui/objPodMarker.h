// Keeps the pod under control findable while it is out of sight: hidden behind the top panel, or above the
// picture altogether, a marker on the panel's lower edge points up at the pod's column and says how high it
// is. It turns from yellow to red as the pod climbs towards the height at which it is lost, and near that
// height a short warning line appears beneath it.
#pragma once

#include <string>

class objPod;

class objPodMarker {
public:
    // A pod whose lower edge is above this row shows no more than its feet under the top panel.
    static constexpr int hiddenAboveRow = 56;
    // The height at which a pod leaves the world, and the one from which the warning line shows.
    static constexpr float lostHeight = 700.0f;
    static constexpr float warningHeight = 620.0f;
    // The height at which the marker starts to redden: where pods are launched.
    static constexpr float launchHeight = 600.0f;
    static constexpr int podHeight = 73;
    static constexpr int podCentre = 50;

    struct Mark {
        bool shown = false;
        // The column pointed at (kept on the screen) and the row of the panel's edge there.
        int x = 0;
        int edgeRow = 0;
        // The pod's height, whole pixels above the ground.
        int height = 0;
        // 0 at the launch height and below, 1 at the height where the pod is lost.
        float danger = 0.0f;
        bool warning = false;
    };

    // The marker for a pod (none for no pod, a landed one or one in sight).
    static Mark markFor(const objPod* pod);
    // The lower edge of the top panel at a column: the bonus lip, the launch bulge, or the strip.
    static int panelEdgeAt(int x);
    // The marker's colour at a danger: yellow to red.
    static void colourAt(float danger, int& r, int& g, int& b);
    static std::string warningText();

    // Draws the marker of the pod under control, if it needs one.
    static void render();
};
