// The OpenGL back end: turns recorded frames into GL calls. A frame is recorded first (FrameRecord) and
// sent to GL only when it is needed; how it reaches the screen is the planner's choice (FramePlanner):
// not at all when it equals the frame on the screen, only where it changed, straight into the window, or
// into the 800 x 600 picture that is then scaled into the window.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FramePlanner.h"
#include "platform/FrameRecord.h"

class SpriteData;

class Renderer {
public:
    static constexpr int logicalWidth = FrameRecord::width;
    static constexpr int logicalHeight = FrameRecord::height;

    // The renderer of the display's GL context: null before the display first opens and in a run without
    // video. It lives to the end of the program.
    static Renderer* live();
    // The renderer to draw with: the live one while the display is open, null otherwise (drawing then
    // does nothing).
    static Renderer* drawing();
    // Drawing goes to the live renderer, or nowhere.
    static void setDrawing(bool open);
    // Lets go of a sprite's textures, if the context that made them is still there.
    static void releaseTextures(SpriteData& sprite);

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    // Builds the shader, buffers and the picture in the current GL context.
    bool init(std::string& error);

    // Starts a new frame: drops what was recorded; the picture will be cleared to black.
    void clear();
    // Starts or continues a batch for this texture and blend. With texelExact the quads that follow put
    // each texel on one pixel's centre (unscaled, unrotated, at whole pixels): the texture is then read
    // without filtering, which gives the same pixels and costs the software renderer a fraction of the
    // filtered read.
    void use(unsigned int texture, Blend blend, bool texelExact = false);
    // The sprite's texture, made or brought up to date with its pixels.
    unsigned int spriteTexture(SpriteData& sprite);
    // A copy of the sprite's texture blown up by a whole factor with the same filtering a drawing applies,
    // for drawings that blow the sprite up several times: read unfiltered, the copy gives the filtered
    // picture to within a fraction of a level and costs the software renderer far less per pixel. Zero
    // when the sprite is too large for a copy. Only for sprites whose pixels never change.
    unsigned int magnifiedTexture(SpriteData& sprite);
    // The smallest scale at which a drawing is better made from the magnified copy.
    static constexpr float magnifyFrom = 4.0f;
    unsigned int whiteTexture() const { return white_; }
    // Room for count more vertices in the current batch; the caller fills them all.
    Vertex* reserve(int count) { return frame_.reserve(count); }
    // The quad just recorded is opaque and covers these logical rows across the whole width: whatever was
    // drawn before it is not drawn there (the software renderer pays for every pixel it fills).
    void noteOpaqueRows(float top, float bottom) { frame_.noteOpaqueRows(top, bottom); }
    // Sends what is recorded so far to GL, into the picture.
    void flush();
    // The next frame is drawn and shown even if it equals the one on the screen (the window was exposed
    // or resized, or the display reopened).
    void forceDraw() { forced_ = true; }

    // The logical picture as rows top-down of R, G, B bytes: the frame being recorded, or the frame on the
    // screen when none is.
    void readPixels(std::vector<uint8_t>& rgb);
    // The window's back buffer as rows top-down of R, G, B bytes, the logical picture's size from its
    // bottom-left corner (tests compare what a plan left in the window with a full drawing).
    void readWindow(std::vector<uint8_t>& rgb);
    // Shows the recorded frame in a drawable of that size (aspect kept, black bars around it) as the
    // planner decides. `resting` says the display may leave this frame unshown. The window needs
    // swapping unless the plan is Skip or Rest.
    FramePlan present(int drawableWidth, int drawableHeight, bool resting);
    // Waits until every GL command has run (benchmarks).
    void finish();
    const FrameCounts& counts() const { return counts_; }
    // Where the pixels of the frame on the screen go, batch by batch in drawing order: the texture's
    // picture, the blend, and the pixels its triangles cover where no later opaque band hides them.
    struct LayerPixels {
        std::string name;
        Blend blend = Blend::Alpha;
        double pixels = 0.0;
    };
    std::vector<LayerPixels> shownLayers() const;

private:
    // A texture of RGBA pixels, read clamped to its edges with that filter; left bound.
    unsigned int makeTexture(int width, int height, const uint8_t* rgba, int filter);
    void applyBlend(Blend blend);
    // Limits drawing to the area (the whole picture: no limit).
    void limitTo(const FrameArea& area);
    // Drawing goes straight into the window (its rows run the other way), or into the picture.
    void drawIntoWindow(bool window);
    // Sends the batches of `record` not yet sent, clipped to `area`; the picture is cleared there first
    // when this frame has not begun. With `uploaded` the vertex buffer already holds the record.
    void send(FrameRecord& record, const FrameArea& area, bool uploaded);
    // The GL context's texture of this name went or changed: the next frame is not the last one shown.
    void textureChanged(unsigned int texture);
    FrameFacts facts(int drawableWidth, int drawableHeight, bool resting);

    // Shader programs: plain, mask, premultiplied.
    unsigned int programs_[3] = {0, 0, 0};
    int rowDirections_[3] = {-1, -1, -1};
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned int picture_ = 0;
    unsigned int white_ = 0;
    // Samplers that read textures filtered and unfiltered.
    unsigned int linearSampler_ = 0;
    unsigned int nearestSampler_ = 0;

    // What GL is set to, so unchanged settings are not sent again.
    int boundNearest_ = -1;
    int appliedBlend_ = -1;
    unsigned int boundTexture_ = 0;
    FrameArea appliedLimit_ = FrameRecord::wholePicture;
    bool intoWindow_ = false;

    // The frame being recorded, and the frame on the screen to compare it with.
    FrameRecord frame_;
    FrameRecord shown_;
    // The picture was cleared for the frame being recorded (some of it may have been sent).
    bool begun_ = false;
    // A frame is being recorded (cleared and not yet shown).
    bool recording_ = false;
    // A texture was made, changed or deleted since the frame on the screen; a draw is asked for.
    bool texturesChanged_ = true;
    bool forced_ = true;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    FramePlanner planner_;
    // Scratch list of the areas a frame changed.
    std::vector<FrameArea> areas_;
    FrameCounts counts_;
    // The picture each texture was made from, for shownLayers.
    std::unordered_map<unsigned int, std::string> textureNames_;
};
