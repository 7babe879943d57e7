#include "platform/Renderer.h"

#include <cassert>

#include "platform/SpriteData.h"

namespace {

// The renderer of the one GL context, and whether drawing goes to it now. It lives to the end of the
// program, as the context does.
Renderer* liveRenderer = nullptr;
bool drawingOpen = false;

}  // namespace

bool Renderer::open(std::string& error)
{
    // One GL context, made once: a second renderer would leave the first one's textures orphaned.
    assert(liveRenderer == nullptr);
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->device_.init(error)) {
        return false;
    }
    renderer->useWhite(Blend::Alpha);
    liveRenderer = renderer.release();
    return true;
}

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

Renderer::~Renderer() = default;

void Renderer::use(const std::shared_ptr<SpriteData>& sprite, Blend blend, bool texelExact, bool magnified)
{
    device_.willDraw(sprite, magnified);
    presenter_.record().use(TextureKey(sprite->handle(), sprite->version(), magnified), blend,
                            texelExact || magnified);
}

void Renderer::useWhite(Blend blend)
{
    // The white texture has one texel: every read of it is the same.
    presenter_.record().use(TextureKey(), blend, true);
}
