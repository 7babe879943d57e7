// Carries recorded frames to the screen, the same in both back ends: keeps the frame being recorded and
// the frame on the screen, gathers the facts the planner decides on, applies the rest rule, counts the
// ways frames went and has the device carry each plan out. No GL here: the device does the drawing.
//
//   record (FrameRecord) --facts--> plan (FramePlanner) --> FrameDevice (GL, or a fake one in tests)
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/FrameDevice.h"
#include "platform/FramePlanner.h"
#include "platform/FrameRecord.h"

// What became of one frame: the plan carried out and, for DrawAreas, the areas drawn again.
struct PresentedFrame {
    FramePlan plan = FramePlan::Skip;
    std::vector<FrameArea> areas;
    // Only the areas were copied into the window (it keeps its picture): the display shows them alone.
    bool inPart = false;
    // When inPart: the places in the window the areas were copied to (window pixels, rows top-down),
    // each the area scaled as the picture is, and wider by what the scaling filter reaches across.
    std::vector<FrameArea> windowAreas;
    // The window holds a new picture and must be swapped.
    bool needsSwap() const { return plan != FramePlan::Skip && plan != FramePlan::Rest; }
};

// What the display knows of the frame it is about to present.
struct FrameMoment {
    // The window's drawable size.
    int width = 0;
    int height = 0;
    // The frame's number and the pointer's logical place, for the rest rule.
    long frame = 0;
    int pointerX = 0;
    int pointerY = 0;
    // The display will not show this frame whatever it holds (a browser frame that is not the last of
    // its animation frame): it rests, unless it must be drawn.
    bool unseen = false;
    // The window keeps the picture it shows from frame to frame, and the display can show a few areas of a
    // new one alone: a frame drawn only where it changed is then copied into the window only there, at
    // any window size.
    bool keepsPicture = false;
};

class FramePresenter {
public:
    explicit FramePresenter(FrameDevice& device);

    // Where drawing goes now: the frame being recorded, or what goes over the window.
    FrameRecord& record() { return drawingOver_ ? over_ : frame_; }
    // Drawing goes over the window instead of into the picture (on: until off again, or the frame is
    // presented): in the picture's coordinates, reaching beyond it over the bars beside or above it, drawn
    // after the picture each time a frame is shown, and not part of the picture read back.
    void drawOverWindow(bool on) { drawingOver_ = on; }
    // The frame on the screen.
    const FrameRecord& shown() const { return shown_; }
    // Starts a new frame: drops what was recorded.
    void clear();
    // The next frame is drawn and shown even if it equals the one on the screen (the window was exposed
    // or resized, or the display reopened).
    void forceDraw() { forced_ = true; }
    // A scene that barely moves (the game paused): one frame in four is shown, unless the pointer moved.
    void setRestful(bool restful) { restful_ = restful; }
    // What the frame holds so far is kept, and a later frame begins with it instead of black (a paused
    // watch shows its controls changed over the same picture).
    void keepDrawing()
    {
        kept_ = frame_;
        keptOver_ = over_;
    }
    void beginWithKept()
    {
        clear();
        frame_ = kept_;
        over_ = keptOver_;
    }
    // Shows the recorded frame as the planner decides, and starts recording the next.
    PresentedFrame present(const FrameMoment& moment);
    // The logical picture as rows top-down of R, G, B: the frame being recorded, or the frame on the
    // screen when none is.
    void readPicture(std::vector<uint8_t>& rgb);
    const FrameCounts& counts() const { return counts_; }
    PictureHolds picture() const { return planner_.picture(); }
    // The part of a window of that size that shows the area of the picture (logical pixels), with what
    // the picture's scaling filter reaches from it: every window pixel a change within the area can touch.
    // Empty when the area misses the picture.
    static FrameArea windowArea(const FrameArea& area, int windowWidth, int windowHeight);

private:
    FrameFacts facts(const FrameMoment& moment, std::vector<FrameArea>& areas);
    // Draws what goes over the window into a window of that size, the picture letterboxed in it.
    void sendOverWindow(int width, int height);
    // The frame being recorded is whole in the picture (a screenshot drew it, and nothing was recorded
    // since).
    bool wholeInPicture() const;
    static constexpr std::size_t notSent = static_cast<std::size_t>(-1);

    FrameDevice& device_;
    FrameRecord frame_;
    FrameRecord shown_;
    // What goes over the window: being recorded, and on the screen.
    FrameRecord over_;
    FrameRecord shownOver_;
    FrameRecord kept_;
    FrameRecord keptOver_;
    bool drawingOver_ = false;
    FramePlanner planner_;
    FrameCounts counts_;
    // How many vertices of the frame being recorded were sent into the picture; notSent when none were.
    std::size_t sentVertices_ = notSent;
    // A frame is being recorded (cleared and not yet shown).
    bool recording_ = true;
    bool forced_ = true;
    bool texturesChanged_ = true;
    bool restful_ = false;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    int shownPointerX_ = -1;
    int shownPointerY_ = -1;
};
