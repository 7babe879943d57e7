// The display's GL device: the shaders, the vertex buffer, the logical picture and the sprites' textures
// of the one GL context. It sends records, clears, copies the picture into the window and reads back, as
// the presenter asks; it decides nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FrameDevice.h"
#include "platform/LogicalSize.h"

class SpriteData;

// The fragment shader's variants, chosen by blend, so the per-pixel work has no branches.
enum class ShaderVariant {
    // The texel times the vertex colour.
    Plain,
    // Texels at least half opaque drawn opaque, the rest not at all.
    Mask,
    // Colour premultiplied by alpha (for the multiplying blend).
    Premultiplied,
};
inline constexpr int shaderVariantCount = 3;

class GlDevice final : public FrameDevice {
public:
    GlDevice() = default;
    ~GlDevice() override = default;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    // Builds the shaders, buffers and the picture in the current GL context.
    bool init(std::string& error);
    // Draws once with every program, blend and filter the game draws with, into the picture and into the
    // window, and copies the picture into the window filtered and unfiltered, all over one corner pixel that
    // is cleared again; then flushes. A software GL (the browser's SwiftShader) compiles each such
    // combination the first time it is drawn with, which holds up the frame that meets it: warmed behind
    // the loading picture, the splash and the title meet none. The next frame must be drawn whole (see
    // FramePresenter::forceDraw): the window's corner pixel is black until then.
    void warmUp();

    bool prepareTextures() override;
    void clear(DrawTarget target, const FrameArea& area) override;
    void send(const FrameRecord& record, DrawTarget target, const FrameArea& area, bool again) override;
    void showPicture(int windowWidth, int windowHeight) override;
    void showAreas(int windowWidth, int windowHeight, const std::vector<FrameArea>& windowAreas) override;
    void sendOverWindow(const FrameRecord& record, int windowWidth, int windowHeight) override;
    void readBack(DrawTarget target, std::vector<uint8_t>& rgb) override;
    // The window's pixels, a window of that size, as rows top-down of R, G, B.
    void readWindow(int width, int height, std::vector<uint8_t>& rgb);
    void finish() override;
    void endFrame() override;

    // The sprite is drawn in the frame being recorded (its magnified copy with `magnified`): its texture is
    // made, or brought up to date with its pixels, before the frame is sent. Until then the sprite is kept,
    // so one let go of in the middle of the frame still has its texture made for it.
    void willDraw(const std::shared_ptr<SpriteData>& sprite, bool magnified);
    // Makes the sprite's texture now when it has none; pixels changed since are sent with the next frame.
    void spriteTexture(SpriteData& sprite);
    // Whether the sprite with that handle has a texture.
    bool hasTexture(uint32_t handle) const;
    // Whether the sprite is small enough for a magnified copy (see Renderer::magnifies).
    static bool magnifies(const SpriteData& sprite);
    // The picture a batch's texture shows (the file's name), for counts of where the pixels go.
    std::string textureName(const TextureKey& key) const;

private:
    // A sprite's texture and its blown-up copy (made when the sprite is first drawn blown up several times),
    // 0 until made; and the sprite's file, for textureName.
    struct SpriteTextures {
        unsigned int texture = 0;
        unsigned int magnified = 0;
        std::string source;
    };

    // A texture of RGBA pixels, read clamped to its edges with that filter; left bound.
    unsigned int makeTexture(int width, int height, const uint8_t* rgba, int filter);
    // Makes the sprite's texture when it has none, or sends its changed pixels; true when it did either.
    bool updateTexture(SpriteData& sprite, SpriteTextures& textures);
    // The sprite's magnified copy, made from its texture when it has none.
    void makeMagnified(const SpriteData& sprite, SpriteTextures& textures);
    // The texture a batch is drawn with; 0 when its sprite is gone (nothing to draw it with).
    unsigned int textureOf(const TextureKey& key) const;
    // Copies the picture into a window of that size at its place there, filtered when scaled, within the
    // scissor when one is set; leaves the picture bound to draw in.
    void copyPicture(int windowWidth, int windowHeight, const PicturePlace& place);
    void readPixels(bool window, int width, int height, std::vector<uint8_t>& rgb);
    void applyBlend(Blend blend);
    // Limits drawing to the area (the whole picture: no limit).
    void limitTo(const FrameArea& area);
    void drawInto(DrawTarget target);

    unsigned int programs_[shaderVariantCount] = {0, 0, 0};
    int rowDirections_[shaderVariantCount] = {-1, -1, -1};
    // Copies the picture into the window.
    unsigned int copyProgram_ = 0;
    int copyPlace_ = -1;
    unsigned int copyVertexArray_ = 0;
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
    DrawTarget target_ = DrawTarget::Picture;

    // Sprites drawn in the frame being recorded whose texture or magnified copy waits to be made, or whose
    // changed pixels wait to be sent, when the frame is.
    struct Waiting {
        std::shared_ptr<SpriteData> sprite;
        bool magnified = false;
    };
    std::vector<Waiting> waiting_;
    // The sprites' textures, by handle. A sprite that goes keeps its textures to the end of the frame: the
    // frame may still be drawn with them, and until they are deleted no other texture takes their names.
    std::unordered_map<uint32_t, SpriteTextures> textures_;
    // The sprite last found with its textures made (and whether its magnified copy is), which spares a
    // look-up for each of the many drawings of one sprite in a row.
    uint32_t readyHandle_ = 0;
    bool readyMagnified_ = false;
    // Kept to spare an allocation each frame: the handles of sprites gone, the textures to delete.
    std::vector<uint32_t> gone_;
    std::vector<unsigned int> deleting_;
    // The pieces of a batch being sent (kept to spare an allocation each batch).
    std::vector<FrameArea> parts_;
    // A texture was made, changed or let go since prepareTextures last said so.
    bool texturesChanged_ = true;
};
