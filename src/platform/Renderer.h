// The drawing of the display's one GL context: the GL device (GlDevice) and the presenter
// (FramePresenter) that carries recorded frames to the screen through it. The drawing calls (Draw, Sprite,
// Font) record into the presenter's frame here; the displays present it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/FramePresenter.h"
#include "platform/GlDevice.h"
#include "platform/LogicalSize.h"

class SpriteData;

class Renderer {
public:
    // Makes the renderer of the GL context that is current, once: false with a message when it cannot.
    static bool open(std::string& error);
    // The renderer of the display's GL context: null before the display first opens and in a run without
    // video. It lives to the end of the program.
    static Renderer* live();
    // The renderer to draw with: the live one while the display is open, null otherwise (drawing then
    // does nothing).
    static Renderer* drawing();
    // Drawing goes to the live renderer, or nowhere.
    static void setDrawing(bool open);

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    FramePresenter& presenter() { return presenter_; }
    // Drawing goes over the window instead of into the picture (see FramePresenter::drawOverWindow).
    void drawOverWindow(bool on) { presenter_.drawOverWindow(on); }
    GlDevice& device() { return device_; }

    // Starts or continues a batch for the sprite's pixels and this blend; its texture is made, or brought up
    // to date with its pixels, before the frame is sent. With texelExact the quads that follow put each texel
    // on one pixel's centre (unscaled, unrotated, at whole pixels): the texture is then read without
    // filtering, which gives the same pixels and costs the software renderer a fraction of the filtered read.
    // With magnified the quads read the sprite's magnified copy (see magnifies), unfiltered.
    void use(const std::shared_ptr<SpriteData>& sprite, Blend blend, bool texelExact = false, bool magnified = false);
    // Makes the sprite's texture now, outside any frame's drawing (a picture decoded in the background),
    // so that the sprite can let go of its colours.
    void makeTexture(SpriteData& sprite) { device_.spriteTexture(sprite); }
    // Starts or continues a batch of shapes: the plain white texture under the vertices' colours.
    void useWhite(Blend blend);
    // Whether the sprite has a magnified copy: a copy of its texture blown up by a whole factor with the
    // same filtering a drawing applies, for drawings that blow the sprite up several times. Read
    // unfiltered, the copy gives the filtered picture to within a fraction of a level and costs the software
    // renderer far less per pixel. Not for sprites too large for a copy, and only for sprites whose pixels
    // never change.
    static bool magnifies(const SpriteData& sprite) { return GlDevice::magnifies(sprite); }
    // The smallest scale at which a drawing is better made from the magnified copy.
    static constexpr float magnifyFrom = 4.0f;
    // Room for count more vertices in the current batch; the caller fills them all.
    Vertex* reserve(int count) { return presenter_.record().reserve(count); }
    // The quad just recorded is opaque and covers these logical rows across the whole width: whatever was
    // drawn before it is not drawn there (the software renderer pays for every pixel it fills).
    void noteOpaqueRows(float top, float bottom) { presenter_.record().noteOpaqueRows(top, bottom); }
    // The quad just recorded is opaque and covers this logical rectangle (see FrameRecord::noteOpaqueArea).
    void noteOpaqueArea(float left, float top, float right, float bottom)
    {
        presenter_.record().noteOpaqueArea(left, top, right, bottom);
    }

private:
    Renderer() = default;

    GlDevice device_;
    FramePresenter presenter_{device_};
};
