// Decides how each recorded frame reaches the screen, from plain facts about it, and remembers the one
// thing that carries from frame to frame: what the logical picture (the texture the window is filled
// from) holds. No GL here: the presenter gathers the facts and has the device carry the plan out.
//
//   record (FrameRecord) --facts--> plan (FramePlanner) --> FramePresenter --> FrameDevice (GlDevice)
#pragma once

#include <iosfwd>

#include "platform/LogicalSize.h"

enum class FramePlan {
    // Equal to the frame on the screen: nothing is drawn or shown.
    Skip,
    // A frame of a scene that barely moves, between the ones shown: left unshown.
    Rest,
    // Drawn again into the picture only where it differs from the frame on the screen, then shown.
    DrawAreas,
    // Drawn whole (or the rest of it) into the picture, which is then copied into the window. A whole
    // frame always goes through the picture, so that the frame after it can be drawn in part again.
    IntoPicture,
};

// What the picture holds.
enum class PictureHolds {
    // The frame on the screen: a frame that differs a little can be drawn over it in part.
    ShownFrame,
    // Nothing shown yet: no frame can be drawn over it in part.
    OlderFrame,
};

struct FrameFacts {
    // A draw was asked for (the window was exposed, resized or the display reopened).
    bool forced = false;
    // A texture was made, changed or deleted since the frame on the screen.
    bool texturesChanged = false;
    // The window's drawable size differs from when the frame on the screen was shown.
    bool sizeChanged = false;
    // The record equals the frame on the screen, batch for batch and vertex for vertex.
    bool sameAsShown = false;
    // The record has the same batches as the frame on the screen (only vertices may differ).
    bool sameBatches = false;
    // Nothing of this frame has reached GL yet (no batch sent, picture not cleared).
    bool nothingSent = true;
    // The scene is restful, this frame is not one of those shown, and the pointer has not moved.
    bool resting = false;
    // Pixels of the areas where the record differs from the frame on the screen; 0 when none is known.
    long changedPixels = 0;
};

class FramePlanner {
public:
    // Drawing in part pays off up to this many changed pixels; beyond, the frame is drawn whole.
    static constexpr long mostPartlyDrawnPixels = static_cast<long>(logicalWidth) * logicalHeight / 2;

    explicit FramePlanner(PictureHolds picture = PictureHolds::OlderFrame) : picture_(picture) {}

    // The plan for a frame with these facts.
    FramePlan plan(const FrameFacts& facts) const;
    // Whether the changed areas could decide the plan: only then are they worth working out.
    bool wantsChangedAreas(const FrameFacts& facts) const;
    // The plan was carried out.
    void carriedOut(FramePlan plan);
    PictureHolds picture() const { return picture_; }

private:
    PictureHolds picture_;
};

// How many frames took each way to the screen, since start.
struct FrameCounts {
    long shown = 0;
    long skipped = 0;
    long partlyDrawn = 0;
};

std::ostream& operator<<(std::ostream& out, FramePlan plan);
