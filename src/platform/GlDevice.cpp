#include "platform/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/GlApi.h"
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

const char* const vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
// 1 into the picture, whose first row is the logical top; -1 straight into the window, whose first row is
// its bottom.
uniform float rowDirection;
// Half the logical picture's size.
uniform vec2 halfSize;
out vec2 fragTexCoord;
out vec4 fragColour;
void main()
{
    fragTexCoord = texCoord;
    fragColour = colour;
    // Logical row 0 goes to the framebuffer's first row, so a readback comes out top-down.
    gl_Position = vec4(position / halfSize - 1.0, 0.0, 1.0) * vec4(1.0, rowDirection, 1.0, 1.0);
}
)";

// The lines that make each ShaderVariant of the fragment shader.
const char* const fragmentVariants[shaderVariantCount] = {"", "#define MASK\n", "#define PREMULTIPLY\n"};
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

// The picture copied into the window: one quad over its place there (in the window's clip coordinates:
// left, bottom, right, top), the picture's first row at the top.
const char* const copyVertexSource = R"(
uniform vec4 place;
out vec2 fragTexCoord;
void main()
{
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    fragTexCoord = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(mix(place.xy, place.zw, corner), 0.0, 1.0);
}
)";
const char* const copyFragmentSource = R"(
uniform sampler2D picture;
in vec2 fragTexCoord;
out vec4 outColour;
void main()
{
    outColour = texture(picture, fragTexCoord);
}
)";

// Hands a shader its sources and starts compiling it; whether it compiled is asked later, once every
// shader and program is on its way.
GLuint startShader(GLenum kind, const std::vector<const char*>& sources)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    return shader;
}

bool shaderCompiled(GLuint shader, std::string& error)
{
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

}  // namespace

bool GlDevice::init(std::string& error)
{
    if (!glVersionSupported()) {
        error = "OpenGL 3.3 is not available";
        return false;
    }
    // Every shader and program is sent before any is asked about: each question waits for the driver, and
    // in a browser for its GPU process, which can then compile them all in one go.
    const GLuint vertexShader = startShader(GL_VERTEX_SHADER, {glslVertexHeader, vertexSource});
    GLuint fragmentShaders[shaderVariantCount] = {};
    for (int variant = 0; variant < shaderVariantCount; ++variant) {
        fragmentShaders[variant] = startShader(GL_FRAGMENT_SHADER,
                                               {glslFragmentHeader, fragmentVariants[variant], fragmentSource});
        programs_[variant] = glCreateProgram();
        glAttachShader(programs_[variant], vertexShader);
        glAttachShader(programs_[variant], fragmentShaders[variant]);
        glLinkProgram(programs_[variant]);
    }
    const GLuint copyVertexShader = startShader(GL_VERTEX_SHADER, {glslVertexHeader, copyVertexSource});
    const GLuint copyFragmentShader = startShader(GL_FRAGMENT_SHADER, {glslFragmentHeader, copyFragmentSource});
    copyProgram_ = glCreateProgram();
    glAttachShader(copyProgram_, copyVertexShader);
    glAttachShader(copyProgram_, copyFragmentShader);
    glLinkProgram(copyProgram_);
    // The shaders' own logs say more than the link's.
    const auto linked = [&error](GLuint program, GLuint vertex, GLuint fragment) {
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == 0 && shaderCompiled(vertex, error) && shaderCompiled(fragment, error)) {
            error = "shader program does not link";
        }
        return ok != 0;
    };
    bool linkedAll = true;
    for (int variant = 0; variant < shaderVariantCount && linkedAll; ++variant) {
        linkedAll = linked(programs_[variant], vertexShader, fragmentShaders[variant]);
    }
    linkedAll = linkedAll && linked(copyProgram_, copyVertexShader, copyFragmentShader);
    for (const GLuint fragmentShader : fragmentShaders) {
        glDeleteShader(fragmentShader);
    }
    glDeleteShader(vertexShader);
    glDeleteShader(copyVertexShader);
    glDeleteShader(copyFragmentShader);
    if (!linkedAll) {
        return false;
    }
    glUseProgram(copyProgram_);
    glUniform1i(glGetUniformLocation(copyProgram_, "picture"), 0);
    copyPlace_ = glGetUniformLocation(copyProgram_, "place");
    // The copy reads no vertices: its arrays are empty.
    glGenVertexArrays(1, &copyVertexArray_);
    for (int variant = 0; variant < shaderVariantCount; ++variant) {
        const GLuint program = programs_[variant];
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        glUniform2f(glGetUniformLocation(program, "halfSize"), logicalWidth / 2.0f, logicalHeight / 2.0f);
        rowDirections_[variant] = glGetUniformLocation(program, "rowDirection");
        glUniform1f(rowDirections_[variant], 1.0f);
    }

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
        error = "the " + std::to_string(logicalWidth) + " x " + std::to_string(logicalHeight)
                + " framebuffer cannot be created";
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
    return true;
}

void GlDevice::warmUp()
{
    // The logical picture's bottom-left pixel: in the window it is the first pixel of the first row,
    // inside the window whatever the window's size.
    const FrameArea corner{0, logicalHeight - 1, 1, logicalHeight};
    FrameRecord record;
    for (const Blend blend : {Blend::Mask, Blend::Solid, Blend::Alpha, Blend::Light, Blend::Shade}) {
        for (const bool nearest : {false, true}) {
            record.use(TextureKey{}, blend, nearest);
            Vertex* v = record.reserve(6);
            const float left = static_cast<float>(corner.left);
            const float top = static_cast<float>(corner.top);
            const float right = static_cast<float>(corner.right);
            const float bottom = static_cast<float>(corner.bottom);
            const Vertex quad[6] = {{left, top, 0.0f, 0.0f},     {right, top, 1.0f, 0.0f},
                                    {right, bottom, 1.0f, 1.0f}, {left, top, 0.0f, 0.0f},
                                    {right, bottom, 1.0f, 1.0f}, {left, bottom, 0.0f, 1.0f}};
            std::copy(std::begin(quad), std::end(quad), v);
        }
    }
    for (const DrawTarget target : {DrawTarget::Picture, DrawTarget::Window}) {
        send(record, target, corner, false);
        clear(target, corner);
    }
    // The picture's copy into the window, as showPicture copies it: at its own size unfiltered, and
    // scaled and filtered, over the window's first pixel only.
    drawInto(DrawTarget::Picture);
    limitTo(FrameRecord::wholePicture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    for (const int width : {logicalWidth, logicalWidth + 1}) {
        copyPicture(logicalWidth + 1, logicalHeight, PicturePlace{0, 0, width, logicalHeight, 1.0});
    }
    glDisable(GL_SCISSOR_TEST);
    clear(DrawTarget::Window, corner);
    drawInto(DrawTarget::Picture);
    limitTo(FrameRecord::wholePicture);
    // Sent on its way now, the compiling goes on beside whatever the game does next.
    glFlush();
}

unsigned int GlDevice::makeTexture(int width, int height, const uint8_t* rgba, int filter)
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
    texturesChanged_ = true;
    return name;
}

bool GlDevice::magnifies(const SpriteData& sprite)
{
    const int side = std::max({sprite.imageWidth(), sprite.imageHeight(), 1});
    return std::min(mostMagnification, largestMagnifiedSide / side) >= leastMagnification;
}

void GlDevice::willDraw(const std::shared_ptr<SpriteData>& sprite, bool magnified)
{
    if (!sprite->changed()) {
        const uint32_t handle = sprite->handle();
        if (handle == readyHandle_ && (!magnified || readyMagnified_)) {
            return;
        }
        const auto made = textures_.find(handle);
        if (made != textures_.end() && made->second.texture != 0 && (!magnified || made->second.magnified != 0)) {
            readyHandle_ = handle;
            readyMagnified_ = made->second.magnified != 0;
            return;
        }
    }
    for (Waiting& w : waiting_) {
        if (w.sprite == sprite) {
            w.magnified = w.magnified || magnified;
            return;
        }
    }
    waiting_.push_back(Waiting{sprite, magnified});
}

void GlDevice::spriteTexture(SpriteData& sprite)
{
    SpriteTextures& textures = textures_[sprite.handle()];
    if (textures.texture == 0) {
        updateTexture(sprite, textures);
    }
}

bool GlDevice::hasTexture(uint32_t handle) const
{
    const auto made = textures_.find(handle);
    return made != textures_.end() && made->second.texture != 0;
}

bool GlDevice::updateTexture(SpriteData& sprite, SpriteTextures& textures)
{
    if (textures.texture == 0) {
        textures.texture = makeTexture(sprite.imageWidth(), sprite.imageHeight(), sprite.pixels(), GL_LINEAR);
        textures.source = sprite.source();
        sprite.uploaded();
        sprite.takeChanges();
        return true;
    }
    const SpriteData::PixelArea changes = sprite.takeChanges();
    if (changes.empty()) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, textures.texture);
    boundTexture_ = textures.texture;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, sprite.imageWidth());
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.x0, changes.y0, changes.x1 - changes.x0, changes.y1 - changes.y0,
                    GL_RGBA, GL_UNSIGNED_BYTE, sprite.pixelAt(changes.x0, changes.y0));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return true;
}

void GlDevice::makeMagnified(const SpriteData& sprite, SpriteTextures& textures)
{
    if (textures.magnified != 0 || textures.texture == 0 || !magnifies(sprite)) {
        return;
    }
    const int width = sprite.imageWidth();
    const int height = sprite.imageHeight();
    const int factor = std::min(mostMagnification, largestMagnifiedSide / std::max({width, height, 1}));
    // The texels as the texture holds them (the sprite itself may keep only their alpha by now).
    std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
    readTextureTexels(textures.texture, width, height, texels.data());
    // Reading may have bound the sprite's texture.
    boundTexture_ = 0;
    const std::vector<uint8_t> big = magnify(texels, width, height, factor);
    textures.magnified = makeTexture(width * factor, height * factor, big.data(), GL_NEAREST);
}

bool GlDevice::prepareTextures()
{
    for (const Waiting& w : waiting_) {
        SpriteTextures& textures = textures_[w.sprite->handle()];
        if (updateTexture(*w.sprite, textures)) {
            texturesChanged_ = true;
        }
        if (w.magnified && textures.magnified == 0) {
            makeMagnified(*w.sprite, textures);
            texturesChanged_ = true;
        }
    }
    // A sprite let go of since it was drawn goes now; its textures stay to the end of the frame.
    waiting_.clear();
    const bool changed = texturesChanged_;
    texturesChanged_ = false;
    return changed;
}

void GlDevice::endFrame()
{
    SpriteData::takeGoneHandles(gone_);
    for (const uint32_t handle : gone_) {
        const auto made = textures_.find(handle);
        if (made == textures_.end()) {
            continue;
        }
        for (const unsigned int texture : {made->second.texture, made->second.magnified}) {
            if (texture != 0) {
                deleting_.push_back(texture);
            }
        }
        textures_.erase(made);
        if (handle == readyHandle_) {
            readyHandle_ = 0;
        }
    }
    if (deleting_.empty()) {
        return;
    }
    for (const unsigned int texture : deleting_) {
        if (boundTexture_ == texture) {
            boundTexture_ = 0;
        }
    }
    glDeleteTextures(static_cast<GLsizei>(deleting_.size()), deleting_.data());
    deleting_.clear();
    // A drawing may have used a texture that is gone: the next frame is not taken for the one shown.
    texturesChanged_ = true;
}

unsigned int GlDevice::textureOf(const TextureKey& key) const
{
    if (key.sprite == 0) {
        return white_;
    }
    const auto made = textures_.find(key.sprite);
    if (made == textures_.end()) {
        return 0;
    }
    return key.magnified ? made->second.magnified : made->second.texture;
}

std::string GlDevice::textureName(const TextureKey& key) const
{
    if (key.sprite == 0) {
        return "(shapes)";
    }
    const auto made = textures_.find(key.sprite);
    if (made == textures_.end()) {
        return "?";
    }
    const std::string& source = made->second.source;
    return (source.empty() ? std::string("(made in play)") : source) + (key.magnified ? " (magnified)" : "");
}

void GlDevice::limitTo(const FrameArea& area)
{
    if (area == appliedLimit_) {
        return;
    }
    if (area == FrameRecord::wholePicture) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        const int bottomRow = target_ == DrawTarget::Window ? logicalHeight - area.bottom : area.top;
        glScissor(area.left, bottomRow, std::max(area.right - area.left, 0), std::max(area.bottom - area.top, 0));
    }
    appliedLimit_ = area;
}

void GlDevice::drawInto(DrawTarget target)
{
    if (target == target_) {
        return;
    }
    target_ = target;
    const bool window = target == DrawTarget::Window;
    glBindFramebuffer(GL_FRAMEBUFFER, window ? 0 : framebuffer_);
    for (int variant = 0; variant < shaderVariantCount; ++variant) {
        glUseProgram(programs_[variant]);
        // The window's first row is its bottom: the rows run the other way.
        glUniform1f(rowDirections_[variant], window ? -1.0f : 1.0f);
    }
    // The program and the limit are set again for the next batch.
    appliedBlend_ = -1;
    appliedLimit_ = FrameArea{-1, -1, -1, -1};
}

void GlDevice::applyBlend(Blend blend)
{
    if (static_cast<int>(blend) == appliedBlend_) {
        return;
    }
    appliedBlend_ = static_cast<int>(blend);
    ShaderVariant variant = ShaderVariant::Plain;
    switch (blend) {
    case Blend::Mask:
        glDisable(GL_BLEND);
        variant = ShaderVariant::Mask;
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
        variant = ShaderVariant::Premultiplied;
        break;
    case Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glUseProgram(programs_[static_cast<int>(variant)]);
}

void GlDevice::clear(DrawTarget target, const FrameArea& area)
{
    drawInto(target);
    limitTo(area);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::send(const FrameRecord& record, DrawTarget target, const FrameArea& area, bool again)
{
    drawInto(target);
    const std::vector<FrameRecord::Batch>& batches = record.batches();
    if (batches.empty()) {
        limitTo(FrameRecord::wholePicture);
        return;
    }
    if (!again) {
        // The frame's vertices go in one upload; a fresh store each time lets the driver keep drawing from
        // the previous one.
        const std::vector<Vertex>& vertices = record.vertices();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const FrameRecord::Batch& batch = batches[i];
        // What opaque drawings made later hide is left out: rows across the picture at its top and bottom,
        // and under a backdrop the opaque rectangles drawn over it, each remaining piece drawn on its own.
        record.visibleParts(i, area, parts_);
        if (parts_.empty()) {
            continue;
        }
        const unsigned int texture = textureOf(batch.texture);
        if (texture == 0) {
            continue;
        }
        for (const FrameArea& limit : parts_) {
            // Drawing a part, only the triangles that may reach into it are sent: the software renderer sets
            // up every triangle it is given, however little of it the limit lets through.
            FrameRecord::Span span{batch.first, batch.count};
            if (area != FrameRecord::wholePicture || parts_.size() > 1) {
                span = record.partWithin(i, limit);
                if (span.count == 0) {
                    continue;
                }
            }
            applyBlend(batch.blend);
            limitTo(limit);
            if (boundTexture_ != texture) {
                glBindTexture(GL_TEXTURE_2D, texture);
                boundTexture_ = texture;
            }
            if (boundNearest_ != static_cast<int>(batch.nearest)) {
                glBindSampler(0, batch.nearest ? nearestSampler_ : linearSampler_);
                boundNearest_ = static_cast<int>(batch.nearest);
            }
            glDrawArrays(GL_TRIANGLES, span.first, span.count);
        }
    }
    limitTo(FrameRecord::wholePicture);
    drawInto(DrawTarget::Picture);
}

void GlDevice::showPicture(int windowWidth, int windowHeight)
{
    limitTo(FrameRecord::wholePicture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const PicturePlace place = placePicture(windowWidth, windowHeight);
    if (place.width != windowWidth || place.height != windowHeight) {
        // Black bars beside or above and below the picture.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    copyPicture(windowWidth, windowHeight, place);
}

void GlDevice::showAreas(int windowWidth, int windowHeight, const std::vector<FrameArea>& windowAreas)
{
    limitTo(FrameRecord::wholePicture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const PicturePlace place = placePicture(windowWidth, windowHeight);
    // The whole copy each time, cut to the area: every pixel in it is the one the whole copy makes.
    glEnable(GL_SCISSOR_TEST);
    for (const FrameArea& area : windowAreas) {
        // The window's rows run bottom-up.
        glScissor(area.left, windowHeight - area.bottom, std::max(area.right - area.left, 0),
                  std::max(area.bottom - area.top, 0));
        copyPicture(windowWidth, windowHeight, place);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::copyPicture(int windowWidth, int windowHeight, const PicturePlace& place)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    const float width = static_cast<float>(windowWidth);
    const float height = static_cast<float>(windowHeight);
    const float bottom = static_cast<float>(windowHeight - place.top - place.height);
    glUseProgram(copyProgram_);
    glUniform4f(copyPlace_, 2.0f * static_cast<float>(place.left) / width - 1.0f, 2.0f * bottom / height - 1.0f,
                2.0f * static_cast<float>(place.left + place.width) / width - 1.0f,
                2.0f * (bottom + static_cast<float>(place.height)) / height - 1.0f);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, picture_);
    boundTexture_ = picture_;
    // Unfiltered at its own size: each pixel its own.
    const bool nearest = place.width == logicalWidth && place.height == logicalHeight;
    glBindSampler(0, nearest ? nearestSampler_ : linearSampler_);
    boundNearest_ = static_cast<int>(nearest);
    glBindVertexArray(copyVertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(vertexArray_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, logicalWidth, logicalHeight);
    target_ = DrawTarget::Picture;
    // The program and the blend are set again for the next batch.
    appliedBlend_ = -1;
}

void GlDevice::sendOverWindow(const FrameRecord& record, int windowWidth, int windowHeight)
{
    if (record.batches().empty() || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    glViewport(0, 0, windowWidth, windowHeight);
    send(record, DrawTarget::Window, FrameRecord::wholePicture, false);
    glViewport(0, 0, logicalWidth, logicalHeight);
}

void GlDevice::readBack(DrawTarget target, std::vector<uint8_t>& rgb)
{
    readPixels(target == DrawTarget::Window, logicalWidth, logicalHeight, rgb);
}

void GlDevice::readWindow(int width, int height, std::vector<uint8_t>& rgb)
{
    readPixels(true, width, height, rgb);
}

void GlDevice::readPixels(bool window, int width, int height, std::vector<uint8_t>& rgb)
{
    // Read as RGBA, which every GL can, then packed; the window's rows come bottom-up.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> rgba(pixels * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window ? 0 : framebuffer_);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    rgb.resize(pixels * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = &rgba[static_cast<size_t>(window ? height - 1 - y : y) * static_cast<size_t>(width) * 4];
        uint8_t* to = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
        for (int x = 0; x < width; ++x) {
            std::memcpy(to + x * 3, from + x * 4, 3);
        }
    }
}

void GlDevice::finish()
{
    glFinish();
}
