// The batched OpenGL renderer: textured triangles into the logical 800 x 600 framebuffer, grouped by
// texture and blend mode, and the copy of that picture into the window.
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

    // Drops pending drawing and clears the picture to black.
    void clear();
    // Starts or continues a batch for this texture and blend mode (1 mask, 2 solid, 3 alpha, 4 light,
    // 5 shade); a change draws what is pending first.
    void use(unsigned int texture, int blendMode);
    unsigned int spriteTexture(SpriteData& sprite);
    unsigned int whiteTexture() const { return white_; }
    // Room for count more vertices in the current batch; the caller fills them all.
    Vertex* reserve(int count);
    void flush();

    // The logical picture as rows top-down of R, G, B bytes.
    void readPixels(std::vector<uint8_t>& rgb);
    // Scales the picture into a drawable of that size, aspect kept, black bars around it.
    void present(int drawableWidth, int drawableHeight);
    // Waits until every GL command has run (benchmarks).
    void finish();

private:
    void applyBlend(int blendMode);

    long generation_ = 0;
    // Shader programs: plain, mask, premultiplied.
    unsigned int programs_[3] = {0, 0, 0};
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned int picture_ = 0;
    unsigned int white_ = 0;
    unsigned int batchTexture_ = 0;
    int batchBlend_ = 3;
    int appliedBlend_ = -1;
    unsigned int boundTexture_ = 0;
    std::vector<Vertex> vertices_;
};
