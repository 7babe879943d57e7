// What carries a frame's plan out: the GL device of the display, or a fake one in tests. It only sends
// records, clears, copies the picture into the window and reads back; every choice is the presenter's.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameRecord.h"

// Where a record is drawn: the logical picture (rows top-down), or straight into the window.
enum class DrawTarget {
    Picture,
    Window,
};

class FrameDevice {
public:
    virtual ~FrameDevice() = default;
    // Brings the textures up to date with their sprites' pixels, before a frame is sent; true when one
    // changed, was made or was let go since the last call (the next frame is then not the one shown).
    virtual bool prepareTextures() = 0;
    // Clears `area` of the target to black.
    virtual void clear(DrawTarget target, const FrameArea& area) = 0;
    // Draws the record's batches into the target, each limited to `area` less the rows later opaque bands
    // hide. `again`: the device holds the record's vertices from the call before (another area of it).
    virtual void send(const FrameRecord& record, DrawTarget target, const FrameArea& area, bool again) = 0;
    // Copies the picture into a window of that size, its shape kept, black bars around it.
    virtual void showPicture(int windowWidth, int windowHeight) = 0;
    // Copies the picture into a window of that size as showPicture does, but only into these areas of the
    // window (window pixels, rows top-down): every pixel in them as a whole copy leaves it, the rest of the
    // window as it was.
    virtual void showAreas(int windowWidth, int windowHeight, const std::vector<FrameArea>& windowAreas) = 0;
    // Draws the record over everything in a window of that size, its logical coordinates spread over the
    // whole window (0 to logicalWidth across it, 0 to logicalHeight down it); nothing is cleared.
    virtual void sendOverWindow(const FrameRecord& record, int windowWidth, int windowHeight) = 0;
    // The target's logical picture (the window's from its bottom-left corner) as rows top-down of R, G, B.
    virtual void readBack(DrawTarget target, std::vector<uint8_t>& rgb) = 0;
    // Waits until every command sent has run.
    virtual void finish() = 0;
    // The frame is over: textures let go during it are deleted now.
    virtual void endFrame() = 0;
};
