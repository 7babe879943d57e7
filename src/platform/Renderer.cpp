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

Renderer* activeRenderer = nullptr;
// The renderer of the live context, also while the display is closed.
Renderer* liveRenderer = nullptr;
// Generation of the GL context whose textures are alive; sprites remember the one that made theirs.
long liveGeneration = 0;
long nextGeneration = 1;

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

Renderer* Renderer::active()
{
    return activeRenderer;
}

void Renderer::setActive(Renderer* renderer)
{
    activeRenderer = renderer;
}

void Renderer::releaseTexture(unsigned int texture, long generation)
{
    if (texture == 0 || generation != liveGeneration || !glContextCurrent()) {
        return;
    }
    if (liveRenderer != nullptr) {
        // A sprite may go while quads of it are still recorded: draw them first. A later texture may get
        // the same name, so the next frame cannot be taken for the last one shown.
        liveRenderer->flush();
        liveRenderer->texturesChanged_ = true;
        if (liveRenderer->boundTexture_ == texture) {
            liveRenderer->boundTexture_ = 0;
        }
    }
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}

Renderer::Renderer() : generation_(nextGeneration++) {}

Renderer::~Renderer()
{
    // Sprites that outlive the renderer (statics torn down at exit) must not reach back into it.
    if (liveRenderer == this) {
        liveRenderer = nullptr;
        liveGeneration = -1;
    }
    if (activeRenderer == this) {
        activeRenderer = nullptr;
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
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    boundTexture_ = white_;
    batchTexture_ = white_;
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
    vertices_.reserve(expectedFrameVertices);
    shownVertices_.reserve(expectedFrameVertices);
    liveGeneration = generation_;
    liveRenderer = this;
    clear();
    return true;
}

void Renderer::clear()
{
    vertices_.clear();
    batches_.clear();
    issuedBatches_ = 0;
    cleared_ = false;
    occluders_.clear();
    recording_ = true;
}

void Renderer::use(unsigned int texture, int blendMode, bool texelExact)
{
    batchTexture_ = texture;
    batchBlend_ = blendMode;
    // The white texture has one texel: every read of it is the same.
    batchNearest_ = texelExact || texture == white_;
}

unsigned int Renderer::spriteTexture(SpriteData& sprite)
{
    if (sprite.texture != 0 && sprite.textureGeneration == generation_) {
        if (sprite.dirtyX0 < sprite.dirtyX1) {
            // Recorded quads may still use the old pixels of this texture.
            flush();
            texturesChanged_ = true;
            glBindTexture(GL_TEXTURE_2D, sprite.texture);
            boundTexture_ = sprite.texture;
            glPixelStorei(GL_UNPACK_ROW_LENGTH, sprite.imageWidth());
            glTexSubImage2D(GL_TEXTURE_2D, 0, sprite.dirtyX0, sprite.dirtyY0, sprite.dirtyX1 - sprite.dirtyX0,
                            sprite.dirtyY1 - sprite.dirtyY0, GL_RGBA, GL_UNSIGNED_BYTE,
                            sprite.pixelAt(sprite.dirtyX0, sprite.dirtyY0));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            sprite.dirtyX0 = sprite.dirtyX1 = 0;
        }
        return sprite.texture;
    }
    const unsigned int name = makeTexture(sprite.imageWidth(), sprite.imageHeight(), sprite.pixels(), GL_LINEAR);
    sprite.uploaded();
    sprite.texture = name;
    sprite.textureGeneration = generation_;
    texturesChanged_ = true;
    sprite.dirtyX0 = sprite.dirtyX1 = 0;
    return name;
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
    if (sprite.magnifiedTexture != 0 && sprite.magnifiedGeneration == generation_) {
        return sprite.magnifiedTexture;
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
    const unsigned int name = makeTexture(width * factor, height * factor, big.data(), GL_NEAREST);
    sprite.magnifiedTexture = name;
    sprite.magnifiedGeneration = generation_;
    texturesChanged_ = true;
    return name;
}

Vertex* Renderer::reserve(int count)
{
    // A batch already given to GL is closed; so is one of another texture or blend mode.
    if (batches_.size() == issuedBatches_ || batches_.back().texture != batchTexture_
        || batches_.back().blend != batchBlend_ || batches_.back().nearest != batchNearest_) {
        batches_.push_back(Batch{batchTexture_, batchBlend_, batchNearest_, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().count += count;
    const size_t start = vertices_.size();
    vertices_.resize(start + static_cast<size_t>(count));
    return vertices_.data() + start;
}

void Renderer::noteOpaqueRows(float top, float bottom)
{
    if (batches_.empty()) {
        return;
    }
    // Rows whose pixel centres the band covers.
    const int first = std::clamp(static_cast<int>(std::ceil(top - 0.5f)), 0, logicalHeight);
    const int last = std::clamp(static_cast<int>(std::ceil(bottom - 0.5f)), 0, logicalHeight);
    if (first < last) {
        occluders_.push_back(Occluder{batches_.size() - 1, first, last});
    }
}

void Renderer::limitTo(const Area& area)
{
    if (area == appliedLimit_) {
        return;
    }
    if (area == Area{0, 0, logicalWidth, logicalHeight}) {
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
    appliedLimit_ = Area{-1, -1, -1, -1};
}

void Renderer::applyBlend(int blendMode)
{
    if (blendMode == appliedBlend_) {
        return;
    }
    appliedBlend_ = blendMode;
    int shaderMode = 0;
    switch (blendMode) {
    case 1:
        glDisable(GL_BLEND);
        shaderMode = 1;
        break;
    case 2:
        glDisable(GL_BLEND);
        break;
    case 4:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case 5:
        // The shader premultiplies: result = source * destination + destination * (1 - alpha).
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        shaderMode = 2;
        break;
    default:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glUseProgram(programs_[shaderMode]);
}

void Renderer::flush()
{
    if (!cleared_) {
        limitTo(drawArea_);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        cleared_ = true;
    }
    if (issuedBatches_ == batches_.size()) {
        return;
    }
    // The vertices not yet given to GL go in one upload; a fresh store each time lets the driver keep
    // drawing from the previous one.
    const int base = batches_[issuedBatches_].first;
    const auto bytes = static_cast<GLsizeiptr>((vertices_.size() - static_cast<size_t>(base)) * sizeof(Vertex));
    if (!reuseUpload_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data() + base, GL_STREAM_DRAW);
    }
    for (size_t i = issuedBatches_; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        applyBlend(batch.blend);
        // What opaque bands drawn later hide at the top and the bottom of the picture is left out.
        Area limit = drawArea_;
        for (const Occluder& o : occluders_) {
            if (o.batch <= i) {
                continue;
            }
            if (o.top <= limit.top) {
                limit.top = std::max(limit.top, o.bottom);
            }
            if (o.bottom >= limit.bottom) {
                limit.bottom = std::min(limit.bottom, o.top);
            }
        }
        if (limit.top >= limit.bottom) {
            continue;
        }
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
    issuedBatches_ = batches_.size();
}

bool Renderer::sameAsShown() const
{
    return batches_ == shownBatches_ && vertices_.size() == shownVertices_.size()
           && (vertices_.empty()
               || std::memcmp(vertices_.data(), shownVertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

void Renderer::readPixels(std::vector<uint8_t>& rgb)
{
    if (!recording_ && !pictureHoldsShown_) {
        // The frame on the screen was drawn straight into the window: it is drawn again into the picture.
        vertices_.swap(shownVertices_);
        batches_.swap(shownBatches_);
        issuedBatches_ = 0;
        cleared_ = false;
        flush();
        vertices_.swap(shownVertices_);
        batches_.swap(shownBatches_);
        issuedBatches_ = 0;
        pictureHoldsShown_ = true;
    }
    flush();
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

bool Renderer::changedAreas(std::vector<Area>& areas) const
{
    areas.clear();
    if (batches_ != shownBatches_) {
        return false;
    }
    // Areas closer than this are drawn as one: each area drawn costs a pass over every triangle.
    constexpr int joinWithin = 24;
    constexpr size_t mostAreas = 8;
    const auto near = [](const Area& a, const Area& b) {
        return a.left <= b.right + joinWithin && b.left <= a.right + joinWithin && a.top <= b.bottom + joinWithin
               && b.top <= a.bottom + joinWithin;
    };
    for (size_t i = 0; i + 3 <= vertices_.size(); i += 3) {
        if (std::memcmp(&vertices_[i], &shownVertices_[i], 3 * sizeof(Vertex)) == 0) {
            continue;
        }
        float minX = static_cast<float>(logicalWidth);
        float minY = static_cast<float>(logicalHeight);
        float maxX = 0.0f;
        float maxY = 0.0f;
        for (size_t k = i; k < i + 3; ++k) {
            for (const Vertex* v : {&vertices_[k], &shownVertices_[k]}) {
                minX = std::min(minX, v->x);
                minY = std::min(minY, v->y);
                maxX = std::max(maxX, v->x);
                maxY = std::max(maxY, v->y);
            }
        }
        if (!(minX <= maxX && minY <= maxY)) {
            // Not a number: nothing can be said about where it lands.
            return false;
        }
        if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(logicalWidth)
            || minY > static_cast<float>(logicalHeight)) {
            // Off the picture before and after (a star of the sky's second copy).
            continue;
        }
        // Every pixel a triangle touches lies in its bounding box; one more pixel around it for safety.
        Area area{std::clamp(static_cast<int>(std::floor(minX)) - 1, 0, logicalWidth),
                  std::clamp(static_cast<int>(std::floor(minY)) - 1, 0, logicalHeight),
                  std::clamp(static_cast<int>(std::ceil(maxX)) + 1, 0, logicalWidth),
                  std::clamp(static_cast<int>(std::ceil(maxY)) + 1, 0, logicalHeight)};
        if (area.left >= area.right || area.top >= area.bottom) {
            continue;
        }
        // Joined with every area it comes near, until it comes near none.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t k = 0; k < areas.size(); ++k) {
                if (near(areas[k], area)) {
                    area = Area{std::min(area.left, areas[k].left), std::min(area.top, areas[k].top),
                                std::max(area.right, areas[k].right), std::max(area.bottom, areas[k].bottom)};
                    areas.erase(areas.begin() + static_cast<long>(k));
                    joined = true;
                    break;
                }
            }
        }
        areas.push_back(area);
    }
    if (areas.size() > mostAreas) {
        Area all = areas.front();
        for (const Area& a : areas) {
            all = Area{std::min(all.left, a.left), std::min(all.top, a.top), std::max(all.right, a.right),
                       std::max(all.bottom, a.bottom)};
        }
        areas.assign(1, all);
    }
    return !areas.empty();
}

bool Renderer::present(int drawableWidth, int drawableHeight)
{
    bool intoWindowDrawn = false;
    if (!forced_ && !texturesChanged_ && sameAsShown()) {
        ++skipped_;
        return false;
    }
    // The same drawing with a few triangles changed (an animation frame, a needle, a twinkling star): only
    // the areas they cover, before and after, are drawn again; the rest of the picture is what the same
    // triangles made.
    const bool untouched = !forced_ && !texturesChanged_ && issuedBatches_ == 0 && !cleared_;
    long changedPixels = 0;
    if (untouched && pictureHoldsShown_ && changedAreas(areas_)) {
        for (const Area& a : areas_) {
            changedPixels += static_cast<long>(a.right - a.left) * (a.bottom - a.top);
        }
    }
    if (untouched && !areas_.empty() && changedPixels <= logicalWidth * logicalHeight / 2) {
        for (const Area& a : areas_) {
            drawArea_ = a;
            // Cleared and drawn again inside this area only; the vertices are sent once.
            cleared_ = false;
            issuedBatches_ = 0;
            flush();
            reuseUpload_ = true;
        }
        reuseUpload_ = false;
        drawArea_ = Area{0, 0, logicalWidth, logicalHeight};
        ++partlyDrawn_;
    } else if (issuedBatches_ == 0 && !cleared_ && drawableWidth == logicalWidth && drawableHeight == logicalHeight
               && (pictureHoldsShown_ || batches_ != shownBatches_)) {
        // A frame drawn whole and shown at its own size goes straight into the window, which saves copying
        // the whole picture there; the picture then no longer holds what is shown. A frame that could be
        // drawn in part but for that goes into the picture, so that the ones after it can be.
        drawIntoWindow(true);
        flush();
        drawIntoWindow(false);
        intoWindowDrawn = true;
        ++intoWindowFrames_;
    } else {
        flush();
    }
    limitTo(Area{0, 0, logicalWidth, logicalHeight});
    // What is on the screen now is this frame; the recording is kept to compare the next one with.
    shownVertices_.swap(vertices_);
    shownBatches_.swap(batches_);
    vertices_.clear();
    batches_.clear();
    occluders_.clear();
    issuedBatches_ = 0;
    forced_ = false;
    texturesChanged_ = false;
    shownWidth_ = drawableWidth;
    shownHeight_ = drawableHeight;
    ++shown_;
    pictureHoldsShown_ = !intoWindowDrawn;
    recording_ = false;
    if (intoWindowDrawn || drawableWidth <= 0 || drawableHeight <= 0) {
        return true;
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
    return true;
}

void Renderer::finish()
{
    flush();
    glFinish();
}
