#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/GlApi.h"
#include "platform/PlatformInternal.h"
#include "platform/SpriteData.h"

namespace {

// The largest side of a magnified copy, and the largest and smallest factor used.
constexpr int largestMagnifiedSide = 1024;
constexpr int mostMagnification = 8;
constexpr int leastMagnification = 4;

// Blows an RGBA image up by a whole factor, each new texel read from the original as a filtered drawing
// reads it at that texel's centre: bilinear, clamped to the edge, each channel on its own.
std::vector<uint8_t> magnify(const std::vector<uint8_t>& texels, int width, int height, int factor)
{
    const int bigWidth = width * factor;
    const int bigHeight = height * factor;
    std::vector<uint8_t> big(static_cast<size_t>(bigWidth) * bigHeight * 4);
    const auto at = [&](int x, int y, int channel) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return static_cast<float>(texels[(static_cast<size_t>(y) * width + x) * 4 + channel]);
    };
    for (int by = 0; by < bigHeight; ++by) {
        const float v = (static_cast<float>(by) + 0.5f) / static_cast<float>(factor) - 0.5f;
        const int y0 = static_cast<int>(std::floor(v));
        const float fy = v - static_cast<float>(y0);
        for (int bx = 0; bx < bigWidth; ++bx) {
            const float u = (static_cast<float>(bx) + 0.5f) / static_cast<float>(factor) - 0.5f;
            const int x0 = static_cast<int>(std::floor(u));
            const float fx = u - static_cast<float>(x0);
            uint8_t* out = &big[(static_cast<size_t>(by) * bigWidth + bx) * 4];
            for (int channel = 0; channel < 4; ++channel) {
                const float top = at(x0, y0, channel) * (1.0f - fx) + at(x0 + 1, y0, channel) * fx;
                const float bottom = at(x0, y0 + 1, channel) * (1.0f - fx) + at(x0 + 1, y0 + 1, channel) * fx;
                out[channel] = static_cast<uint8_t>(std::lround(top * (1.0f - fy) + bottom * fy));
            }
        }
    }
    return big;
}

// The renderer of the one GL context, and whether drawing goes to it now.
Renderer* liveRenderer = nullptr;
bool drawingOpen = false;

const char* const vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
// 1 into the picture, whose first row is the logical top; -1 straight into the window, whose first row is
// its bottom.
uniform float rowDirection;
out vec2 fragTexCoord;
out vec4 fragColour;
void main()
{
    fragTexCoord = texCoord;
    fragColour = colour;
    // Logical row 0 goes to the framebuffer's first row, so a readback comes out top-down.
    gl_Position = vec4(position.x / 400.0 - 1.0, rowDirection * (position.y / 300.0 - 1.0), 0.0, 1.0);
}
)";

// Three variants, chosen by blend mode, so the per-pixel work has no branches: plain, mask (drop the
// see-through half, draw the rest opaque) and premultiplied (for multiply).
const char* const fragmentVariants[3] = {"", "#define MASK\n", "#define PREMULTIPLY\n"};
const char* const fragmentSource = R"(
uniform sampler2D picture;
in vec2 fragTexCoord;
in vec4 fragColour;
out vec4 outColour;
void main()
{
    vec4 c = texture(picture, fragTexCoord) * fragColour;
#if defined(MASK)
    if (c.a < 0.5) {
        discard;
    }
    outColour = vec4(c.rgb, 1.0);
#elif defined(PREMULTIPLY)
    outColour = vec4(c.rgb * c.a, c.a);
#else
    outColour = c;
#endif
}
)";

bool compileShader(GLuint shader, const std::vector<const char*>& sources, std::string& error)
{
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string("shader does not compile: ") + log;
        return false;
    }
    return true;
}

// Room kept for a busy frame's vertices from the start.
constexpr int expectedFrameVertices = 6 * 8192;

}  // namespace

Renderer* Renderer::live()
{
    return liveRenderer;
}

Renderer* Renderer::drawing()
{
    return drawingOpen ? liveRenderer : nullptr;
}

void Renderer::setDrawing(bool open)
{
    drawingOpen = open;
}

void Renderer::releaseTextures(SpriteData& sprite)
{
    // After the video system is shut down there is no context left to ask.
    if (liveRenderer == nullptr || !glContextCurrent()) {
        return;
    }
    for (unsigned int* texture : {&sprite.texture_, &sprite.magnifiedTexture_}) {
        if (*texture != 0) {
            liveRenderer->textureChanged(*texture);
            const GLuint name = *texture;
            glDeleteTextures(1, &name);
            *texture = 0;
        }
    }
}

void Renderer::textureChanged(unsigned int texture)
{
    // Recorded quads may still use the texture as it was: they are drawn first. A later texture may get the
    // same name, so the next frame cannot be taken for the last one shown.
    flush();
    texturesChanged_ = true;
    if (boundTexture_ == texture) {
        boundTexture_ = 0;
    }
}

Renderer::Renderer() = default;

Renderer::~Renderer()
{
    // Sprites that outlive the renderer (statics torn down at exit) must not reach back into it.
    if (liveRenderer == this) {
        liveRenderer = nullptr;
        drawingOpen = false;
    }
}

bool Renderer::init(std::string& error)
{
    if (!glVersionSupported()) {
        error = "OpenGL 3.3 is not available";
        return false;
    }
    const GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    if (!compileShader(vertexShader, {glslVertexHeader, vertexSource}, error)) {
        return false;
    }
    for (int variant = 0; variant < 3; ++variant) {
        const GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
        if (!compileShader(fragmentShader, {glslFragmentHeader, fragmentVariants[variant], fragmentSource}, error)) {
            return false;
        }
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        glDeleteShader(fragmentShader);
        if (linked == 0) {
            error = "shader program does not link";
            return false;
        }
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        rowDirections_[variant] = glGetUniformLocation(program, "rowDirection");
        glUniform1f(rowDirections_[variant], 1.0f);
        programs_[variant] = program;
    }
    glDeleteShader(vertexShader);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));

    glGenTextures(1, &picture_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, logicalWidth, logicalHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the 800 x 600 framebuffer cannot be created";
        return false;
    }

    const uint32_t whitePixel = 0xFFFFFFFFu;
    white_ = makeTexture(1, 1, reinterpret_cast<const uint8_t*>(&whitePixel), GL_NEAREST);
    glGenSamplers(1, &linearSampler_);
    glGenSamplers(1, &nearestSampler_);
    for (const GLuint sampler : {linearSampler_, nearestSampler_}) {
        const GLint filter = sampler == nearestSampler_ ? GL_NEAREST : GL_LINEAR;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    boundNearest_ = -1;

    glViewport(0, 0, logicalWidth, logicalHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    frame_.reserveVertices(expectedFrameVertices);
    shown_.reserveVertices(expectedFrameVertices);
    frame_.use(white_, Blend::Alpha, true);
    liveRenderer = this;
    clear();
    return true;
}

void Renderer::clear()
{
    frame_.clear();
    begun_ = false;
    recording_ = true;
}

void Renderer::use(unsigned int texture, Blend blend, bool texelExact)
{
    // The white texture has one texel: every read of it is the same.
    frame_.use(texture, blend, texelExact || texture == white_);
}

unsigned int Renderer::spriteTexture(SpriteData& sprite)
{
    if (sprite.texture_ != 0) {
        SpriteData::Dirty& dirty = sprite.dirty_;
        if (dirty.x0 < dirty.x1) {
            textureChanged(sprite.texture_);
            glBindTexture(GL_TEXTURE_2D, sprite.texture_);
            boundTexture_ = sprite.texture_;
            glPixelStorei(GL_UNPACK_ROW_LENGTH, sprite.imageWidth());
            glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x0, dirty.y0, dirty.x1 - dirty.x0, dirty.y1 - dirty.y0, GL_RGBA,
                            GL_UNSIGNED_BYTE, sprite.pixelAt(dirty.x0, dirty.y0));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            dirty = SpriteData::Dirty{};
        }
        return sprite.texture_;
    }
    sprite.texture_ = makeTexture(sprite.imageWidth(), sprite.imageHeight(), sprite.pixels(), GL_LINEAR);
    textureNames_[sprite.texture_] = sprite.source().empty() ? "(made in play)" : sprite.source();
    sprite.uploaded();
    sprite.dirty_ = SpriteData::Dirty{};
    texturesChanged_ = true;
    return sprite.texture_;
}

unsigned int Renderer::makeTexture(int width, int height, const uint8_t* rgba, int filter)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

unsigned int Renderer::magnifiedTexture(SpriteData& sprite)
{
    if (sprite.magnifiedTexture_ != 0) {
        return sprite.magnifiedTexture_;
    }
    const int width = sprite.imageWidth();
    const int height = sprite.imageHeight();
    const int factor = std::min(mostMagnification, largestMagnifiedSide / std::max({width, height, 1}));
    if (factor < leastMagnification) {
        return 0;
    }
    // The texels as the texture holds them (the sprite itself may keep only their alpha by now).
    std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
    readTextureTexels(spriteTexture(sprite), width, height, texels.data());
    const std::vector<uint8_t> big = magnify(texels, width, height, factor);
    sprite.magnifiedTexture_ = makeTexture(width * factor, height * factor, big.data(), GL_NEAREST);
    textureNames_[sprite.magnifiedTexture_] = sprite.source() + " (magnified)";
    texturesChanged_ = true;
    return sprite.magnifiedTexture_;
}

void Renderer::limitTo(const FrameArea& area)
{
    if (area == appliedLimit_) {
        return;
    }
    if (area == FrameRecord::wholePicture) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        const int bottomRow = intoWindow_ ? logicalHeight - area.bottom : area.top;
        glScissor(area.left, bottomRow, std::max(area.right - area.left, 0), std::max(area.bottom - area.top, 0));
    }
    appliedLimit_ = area;
}

void Renderer::drawIntoWindow(bool window)
{
    intoWindow_ = window;
    glBindFramebuffer(GL_FRAMEBUFFER, window ? 0 : framebuffer_);
    for (int variant = 0; variant < 3; ++variant) {
        glUseProgram(programs_[variant]);
        glUniform1f(rowDirections_[variant], window ? -1.0f : 1.0f);
    }
    // The program and the limit are set again for the next batch.
    appliedBlend_ = -1;
    appliedLimit_ = FrameArea{-1, -1, -1, -1};
}

void Renderer::applyBlend(Blend blend)
{
    if (static_cast<int>(blend) == appliedBlend_) {
        return;
    }
    appliedBlend_ = static_cast<int>(blend);
    int shaderMode = 0;
    switch (blend) {
    case Blend::Mask:
        glDisable(GL_BLEND);
        shaderMode = 1;
        break;
    case Blend::Solid:
        glDisable(GL_BLEND);
        break;
    case Blend::Light:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case Blend::Shade:
        // The shader premultiplies: result = source * destination + destination * (1 - alpha).
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        shaderMode = 2;
        break;
    case Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glUseProgram(programs_[shaderMode]);
}

void Renderer::send(FrameRecord& record, const FrameArea& area, bool uploaded)
{
    if (!begun_) {
        limitTo(area);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        begun_ = true;
    }
    const std::vector<FrameRecord::Batch>& batches = record.batches();
    const std::size_t from = record.sealedBatches();
    if (from == batches.size()) {
        return;
    }
    // The vertices not yet given to GL go in one upload; a fresh store each time lets the driver keep
    // drawing from the previous one.
    const int base = batches[from].first;
    if (!uploaded) {
        const std::vector<Vertex>& vertices = record.vertices();
        const auto bytes = static_cast<GLsizeiptr>((vertices.size() - static_cast<size_t>(base)) * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data() + base, GL_STREAM_DRAW);
    }
    for (size_t i = from; i < batches.size(); ++i) {
        const FrameRecord::Batch& batch = batches[i];
        // What opaque bands drawn later hide at the top and the bottom of the picture is left out.
        const FrameArea limit = record.visiblePart(i, area);
        if (limit.top >= limit.bottom) {
            continue;
        }
        applyBlend(batch.blend);
        limitTo(limit);
        if (boundTexture_ != batch.texture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            boundTexture_ = batch.texture;
        }
        if (boundNearest_ != static_cast<int>(batch.nearest)) {
            glBindSampler(0, batch.nearest ? nearestSampler_ : linearSampler_);
            boundNearest_ = static_cast<int>(batch.nearest);
        }
        glDrawArrays(GL_TRIANGLES, batch.first - base, batch.count);
    }
    record.seal();
}

void Renderer::flush()
{
    send(frame_, FrameRecord::wholePicture, false);
}

void Renderer::readPixels(std::vector<uint8_t>& rgb)
{
    if (!recording_ && planner_.picture() != PictureHolds::ShownFrame) {
        // The frame on the screen went straight into the window: it is drawn again into the picture.
        begun_ = false;
        shown_.unseal();
        send(shown_, FrameRecord::wholePicture, false);
        planner_.pictureRedrawn();
    } else {
        flush();
    }
    // Read as RGBA, which every GL can, then packed.
    const size_t pixels = static_cast<size_t>(logicalWidth) * logicalHeight;
    std::vector<uint8_t> rgba(pixels * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, logicalWidth, logicalHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    rgb.resize(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
        std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
    }
}

void Renderer::readWindow(std::vector<uint8_t>& rgb)
{
    std::vector<uint8_t> upsideDown(static_cast<size_t>(logicalWidth) * logicalHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, logicalWidth, logicalHeight, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    rgb.resize(static_cast<size_t>(logicalWidth) * logicalHeight * 3);
    for (int y = 0; y < logicalHeight; ++y) {
        const uint8_t* from = &upsideDown[static_cast<size_t>(logicalHeight - 1 - y) * logicalWidth * 4];
        uint8_t* to = &rgb[static_cast<size_t>(y) * logicalWidth * 3];
        for (int x = 0; x < logicalWidth; ++x) {
            std::memcpy(to + x * 3, from + x * 4, 3);
        }
    }
}

FrameFacts Renderer::facts(int drawableWidth, int drawableHeight, bool resting)
{
    FrameFacts facts;
    facts.forced = forced_;
    facts.texturesChanged = texturesChanged_;
    facts.sizeChanged = drawableWidth != shownWidth_ || drawableHeight != shownHeight_;
    facts.nothingSent = !begun_;
    facts.windowAtPictureSize = drawableWidth == logicalWidth && drawableHeight == logicalHeight;
    facts.resting = resting;
    if (facts.resting && facts.nothingSent && !facts.forced && !facts.sizeChanged) {
        // Left unshown whatever it holds: not worth comparing.
        return facts;
    }
    facts.sameBatches = frame_.sameBatchesAs(shown_);
    facts.sameAsShown = facts.sameBatches && frame_.sameAs(shown_);
    areas_.clear();
    if (!facts.sameAsShown && planner_.wantsChangedAreas(facts)) {
        frame_.changedAreas(shown_, areas_);
        for (const FrameArea& a : areas_) {
            facts.changedPixels += a.pixels();
        }
    }
    return facts;
}

FramePlan Renderer::present(int drawableWidth, int drawableHeight, bool resting)
{
    const FramePlan plan = planner_.plan(facts(drawableWidth, drawableHeight, resting));
    switch (plan) {
    case FramePlan::Rest:
        return plan;
    case FramePlan::Skip:
        ++counts_.skipped;
        return plan;
    case FramePlan::DrawAreas:
        // The same drawing with a few triangles changed (an animation frame, a needle, a twinkling star):
        // only the areas they cover, before and after, are cleared and drawn again; the vertices are sent
        // once.
        for (size_t i = 0; i < areas_.size(); ++i) {
            begun_ = false;
            frame_.unseal();
            send(frame_, areas_[i], i > 0);
        }
        ++counts_.partlyDrawn;
        break;
    case FramePlan::IntoWindow:
        drawIntoWindow(true);
        flush();
        drawIntoWindow(false);
        ++counts_.intoWindow;
        break;
    case FramePlan::IntoPicture:
        flush();
        break;
    }
    planner_.carriedOut(plan);
    limitTo(FrameRecord::wholePicture);
    // What is on the screen now is this frame; the recording is kept to compare the next one with.
    shown_.swap(frame_);
    frame_.clear();
    forced_ = false;
    texturesChanged_ = false;
    shownWidth_ = drawableWidth;
    shownHeight_ = drawableHeight;
    ++counts_.shown;
    recording_ = false;
    if (plan == FramePlan::IntoWindow || drawableWidth <= 0 || drawableHeight <= 0) {
        return plan;
    }
    // Largest picture of the right shape that fits; the rest stays black.
    const double scale = std::min(static_cast<double>(drawableWidth) / logicalWidth,
                                  static_cast<double>(drawableHeight) / logicalHeight);
    const int width = static_cast<int>(logicalWidth * scale + 0.5);
    const int height = static_cast<int>(logicalHeight * scale + 0.5);
    const int left = (drawableWidth - width) / 2;
    const int bottom = (drawableHeight - height) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    if (width != drawableWidth || height != drawableHeight) {
        // Black bars beside or above and below the picture.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // The picture's first row is the top of the screen: flip it on the way out.
    glBlitFramebuffer(0, 0, logicalWidth, logicalHeight, left, bottom + height, left + width, bottom,
                      GL_COLOR_BUFFER_BIT, (width == logicalWidth && height == logicalHeight) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, logicalWidth, logicalHeight);
    return plan;
}

std::vector<Renderer::LayerPixels> Renderer::shownLayers() const
{
    std::vector<LayerPixels> layers;
    const std::vector<FrameRecord::Batch>& batches = shown_.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        LayerPixels layer;
        const auto name = textureNames_.find(batches[i].texture);
        layer.name = batches[i].texture == white_ ? "(shapes)" : name != textureNames_.end() ? name->second : "?";
        const std::size_t slash = layer.name.rfind('/');
        if (slash != std::string::npos) {
            layer.name.erase(0, slash + 1);
        }
        layer.blend = batches[i].blend;
        layer.pixels = shown_.coveredPixels(i, shown_.visiblePart(i, FrameRecord::wholePicture));
        layers.push_back(layer);
    }
    return layers;
}

void Renderer::finish()
{
    flush();
    glFinish();
}
