// The batched OpenGL renderer: textured triangles into the logical 800 x 600 framebuffer, grouped by
// texture and blend mode, and the copy of that picture into the window. A frame's drawing is recorded
// first and sent to GL only when it is needed: a frame whose recording equals the last one shown (same
// batches, same vertices, no texture made, changed or deleted since) is neither drawn nor presented.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SpriteData;

struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    // R, G, B, A bytes in memory order.
    uint32_t colour = 0xFFFFFFFFu;
};

// Frames are compared byte for byte, so a vertex has no padding.
static_assert(sizeof(Vertex) == 20);

class Renderer {
public:
    static constexpr int logicalWidth = 800;
    static constexpr int logicalHeight = 600;

    // The renderer that draws now; null while no display is open (drawing then does nothing).
    static Renderer* active();
    static void setActive(Renderer* renderer);
    // Deletes a sprite's texture if the context that made it still exists.
    static void releaseTexture(unsigned int texture, long generation);

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    // Builds the shader, buffers and the framebuffer in the current GL context.
    bool init(std::string& error);

    // Starts a new frame: drops what was recorded and clears the picture to black.
    void clear();
    // Starts or continues a batch for this texture and blend mode (1 mask, 2 solid, 3 alpha, 4 light,
    // 5 shade). With texelExact the quads that follow put each texel on one pixel's centre (unscaled,
    // unrotated, at whole pixels): the texture is then read without filtering, which gives the same pixels
    // and costs the software renderer a fraction of the filtered read.
    void use(unsigned int texture, int blendMode, bool texelExact = false);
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
    Vertex* reserve(int count);
    // The quad just recorded is opaque and covers these logical rows across the whole width: whatever was
    // drawn before it is not drawn there (the software renderer pays for every pixel it fills).
    void noteOpaqueRows(float top, float bottom);
    // Sends what is recorded so far to GL.
    void flush();
    // The next present draws and shows its frame even if it equals the last one (the window was exposed
    // or resized, or the display reopened).
    void forceDraw() { forced_ = true; }

    // Nothing of the frame being recorded has reached GL, and the window needs no new picture of that size:
    // the frame may be dropped without showing it.
    bool untouched(int drawableWidth, int drawableHeight) const
    {
        return !cleared_ && issuedBatches_ == 0 && !forced_ && drawableWidth == shownWidth_
               && drawableHeight == shownHeight_;
    }

    // The logical picture as rows top-down of R, G, B bytes.
    void readPixels(std::vector<uint8_t>& rgb);
    // Scales the picture into a drawable of that size, aspect kept, black bars around it. Returns false,
    // having done nothing, when the frame equals the one shown last: the window needs no new picture.
    bool present(int drawableWidth, int drawableHeight);
    // Waits until every GL command has run (benchmarks).
    void finish();
    // Frames presented and frames found equal to the last one shown, since start.
    long framesShown() const { return shown_; }
    long framesSkipped() const { return skipped_; }
    // Frames drawn again only where they differ from the one shown before.
    long framesPartlyDrawn() const { return partlyDrawn_; }
    // Frames drawn straight into the window.
    long framesIntoWindow() const { return intoWindowFrames_; }

private:
    struct Batch {
        unsigned int texture = 0;
        int blend = 3;
        bool nearest = false;
        int first = 0;
        int count = 0;
        bool operator==(const Batch&) const = default;
    };

    void applyBlend(int blendMode);
    // A texture of RGBA pixels, read clamped to its edges with that filter; left bound.
    unsigned int makeTexture(int width, int height, const uint8_t* rgba, int filter);
    bool sameAsShown() const;
    // A rectangle of the logical picture, right and bottom excluded.
    struct Area {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Area&) const = default;
    };
    // Rows [top, bottom) hidden by an opaque band of batch `batch` from every batch before it.
    struct Occluder {
        size_t batch = 0;
        int top = 0;
        int bottom = 0;
    };
    // Limits drawing to the area (the whole picture: no limit).
    void limitTo(const Area& area);
    // Sends the drawing straight into the window (its rows run the other way), or into the picture.
    void drawIntoWindow(bool window);
    // With the same batches as the frame shown, the areas the changed triangles cover (old and new places),
    // near ones joined; false when the batches differ or nothing changed.
    bool changedAreas(std::vector<Area>& areas) const;


    long generation_ = 0;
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
    unsigned int batchTexture_ = 0;
    int batchBlend_ = 3;
    bool batchNearest_ = false;
    int boundNearest_ = -1;
    int appliedBlend_ = -1;
    unsigned int boundTexture_ = 0;
    // The frame being recorded, and how much of it GL has been given.
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t issuedBatches_ = 0;
    bool cleared_ = false;
    // The frame last shown, to compare with.
    std::vector<Vertex> shownVertices_;
    std::vector<Batch> shownBatches_;
    // The vertex buffer already holds the whole frame: the areas after the first draw from it.
    bool reuseUpload_ = false;
    // Opaque full-width bands of the frame being recorded.
    std::vector<Occluder> occluders_;
    // The area a frame drawn in part is being drawn in (the whole picture otherwise), and the limit GL has.
    Area drawArea_{0, 0, logicalWidth, logicalHeight};
    Area appliedLimit_{0, 0, logicalWidth, logicalHeight};
    // Drawing goes straight into the window; the picture holds the frame last shown (it does not when
    // that frame went straight into the window).
    bool intoWindow_ = false;
    bool pictureHoldsShown_ = true;
    // A frame is being recorded (cleared and not yet shown).
    bool recording_ = false;
    // Scratch list of the areas a frame changed.
    std::vector<Area> areas_;
    // A texture was made, changed or deleted since the last shown frame, or a draw is asked for.
    bool texturesChanged_ = true;
    bool forced_ = true;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    long shown_ = 0;
    long skipped_ = 0;
    long partlyDrawn_ = 0;
    long intoWindowFrames_ = 0;
};
