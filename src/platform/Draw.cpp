#include "platform/Draw.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawState.h"
#include "platform/Renderer.h"

namespace {

DrawState& state = drawState();

constexpr double pi = 3.14159265358979323846;

// Shapes: the white texture under colour, alpha and blend mode, shifted by the origin.
Renderer* shapeRenderer()
{
    // Null means there is nothing to do, either for want of a renderer or because the state would
    // change no pixel, so each caller must test the result before reserving vertices.
    Renderer* renderer = Renderer::drawing();
    // A fill that changes no pixel costs llvmpipe as much as a visible one: leave it out.
    if (renderer == nullptr || state.drawsNothing()) {
        return nullptr;
    }
    renderer->useWhite(state.blend);
    return renderer;
}

// Writes exactly three vertices at v, which the caller must have reserved. The origin is added
// here and nowhere else, so callers pass unshifted coordinates.
void putTriangle(Vertex* v, uint32_t colour, float x0, float y0, float x1, float y1, float x2, float y2)
{
    v[0] = Vertex{x0 + state.originX, y0 + state.originY, 0.5f, 0.5f, colour};
    v[1] = Vertex{x1 + state.originX, y1 + state.originY, 0.5f, 0.5f, colour};
    v[2] = Vertex{x2 + state.originX, y2 + state.originY, 0.5f, 0.5f, colour};
}

// The corners must be given in order around the outline: the two triangles share the diagonal from
// corner 0 to corner 2.
void putQuad(Renderer* renderer, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    const uint32_t colour = state.vertexColour();
    Vertex* v = renderer->reserve(6);
    putTriangle(v, colour, x0, y0, x1, y1, x2, y2);
    putTriangle(v + 3, colour, x0, y0, x2, y2, x3, y3);
}

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of the direction
// a to b with y pointing up. For (0,0), (1,0), (0,1) it is 1; with the last two swapped it is -1.
double cross(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool insideTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy)
{
    // Counter-clockwise triangle in the maths sense; points on an edge count as inside.
    return cross(ax, ay, bx, by, px, py) >= 0.0 && cross(bx, by, cx, cy, px, py) >= 0.0
           && cross(cx, cy, ax, ay, px, py) >= 0.0;
}

}  // namespace

void setDrawColor(int r, int g, int b)
{
    state.red = std::clamp(r, 0, 255);
    state.green = std::clamp(g, 0, 255);
    state.blue = std::clamp(b, 0, 255);
}

void setDrawAlpha(float a)
{
    state.alpha = std::clamp(a, 0.0f, 1.0f);
}

void setBlendMode(int mode)
{
    state.blend = blendFromMode(mode);
}

void setDrawScale(float sx, float sy)
{
    state.scaleX = sx;
    state.scaleY = sy;
}

void setDrawRotation(float degrees)
{
    state.rotation = degrees;
}

void setDrawOrigin(float x, float y)
{
    state.originX = x;
    state.originY = y;
}

void drawOverWindow(bool on)
{
    // Without a renderer the request is dropped, not remembered for later.
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->drawOverWindow(on);
    }
}

void setLineWidth(float w)
{
    // Kept as given; drawLine raises widths below 1 to 1.
    state.lineWidth = w;
}

void getDrawColor(int& r, int& g, int& b)
{
    r = state.red;
    g = state.green;
    b = state.blue;
}

float getDrawAlpha()
{
    return state.alpha;
}

int getBlendMode()
{
    // The number of the blend that blendFromMode chose, which is what the state holds, rather than
    // the mode as it was passed.
    return static_cast<int>(state.blend);
}

void fillRect(float x, float y, float w, float h)
{
    Renderer* renderer = shapeRenderer();
    if (renderer == nullptr || w == 0.0f || h == 0.0f) {
        return;
    }
    putQuad(renderer, x, y, x + w, y, x + w, y + h, x, y + h);
}

void fillEllipse(float x, float y, float w, float h)
{
    Renderer* renderer = shapeRenderer();
    if (renderer == nullptr || w == 0.0f || h == 0.0f) {
        return;
    }
    const float rx = std::fabs(w) / 2.0f;
    const float ry = std::fabs(h) / 2.0f;
    // A negative size extends left or up from the given point: x = 10 with w = -4 gives rx = 2 and
    // cx = 6 + 2 = 8.
    const float cx = std::min(x, x + w) + rx;
    const float cy = std::min(y, y + h) + ry;
    // Enough segments that the outline stays within a fraction of a pixel of the true curve.
    const int segments = std::clamp(static_cast<int>(std::sqrt(std::max(rx, ry)) * 8.0f), 12, 128);
    const uint32_t colour = state.vertexColour();
    // A fan around the centre, three vertices per segment. A larger radius of 25 gives sqrt(25) *
    // 8 = 40 segments, so 120 vertices.
    Vertex* v = renderer->reserve(segments * 3);
    float px = cx + rx;
    float py = cy;
    for (int i = 1; i <= segments; ++i) {
        const double angle = 2.0 * pi * i / segments;
        const float qx = cx + rx * static_cast<float>(std::cos(angle));
        const float qy = cy + ry * static_cast<float>(std::sin(angle));
        putTriangle(v + (i - 1) * 3, colour, cx, cy, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void drawRectEdges(float x, float y, float w, float h)
{
    const float right = x + w;
    const float bottom = y + h;
    drawLine(x, y, right, y);
    drawLine(right, y, right, bottom);
    drawLine(right, bottom, x, bottom);
    drawLine(x, bottom, x, y);
}

void drawLine(float x1, float y1, float x2, float y2)
{
    Renderer* renderer = shapeRenderer();
    if (renderer == nullptr) {
        return;
    }
    // A band of the line width between the two end pixels' centres, reaching half a pixel past each, so
    // both end pixels are covered.
    const float half = std::max(state.lineWidth, 1.0f) / 2.0f;
    const float ax = x1 + 0.5f;
    const float ay = y1 + 0.5f;
    const float bx = x2 + 0.5f;
    const float by = y2 + 0.5f;
    const float length = std::hypot(bx - ax, by - ay);
    // A line of no length has no direction, so it is taken as horizontal; at width 1 it then
    // covers one whole pixel instead of dividing by zero.
    float dx = 1.0f;
    float dy = 0.0f;
    if (length > 0.0f) {
        dx = (bx - ax) / length;
        dy = (by - ay) / length;
    }
    // (ex, ey) lengthens the band at its ends and (nx, ny), at right angles, gives its thickness.
    // From (2,3) to (5,3) at width 1 the band spans x 2 to 6 and y 3 to 4, which is pixels 2 to 5.
    const float ex = dx * 0.5f;
    const float ey = dy * 0.5f;
    const float nx = -dy * half;
    const float ny = dx * half;
    putQuad(renderer, ax - ex + nx, ay - ey + ny, bx + ex + nx, by + ey + ny, bx + ex - nx, by + ey - ny,
            ax - ex - nx, ay - ey - ny);
}

void fillPolygon(const std::vector<float>& points)
{
    Renderer* renderer = shapeRenderer();
    // Points are x, y pairs; an odd last value is ignored.
    const int count = static_cast<int>(points.size() / 2);
    if (renderer == nullptr || count < 3) {
        return;
    }
    // Ear clipping on a counter-clockwise (in maths orientation) copy, which handles concave outlines.
    std::vector<int> remaining(static_cast<size_t>(count));
    double area = 0.0;
    for (int i = 0; i < count; ++i) {
        remaining[static_cast<size_t>(i)] = i;
        const int j = (i + 1) % count;
        area += static_cast<double>(points[2 * i]) * points[2 * j + 1] - static_cast<double>(points[2 * j]) * points[2 * i + 1];
    }
    // The sum is twice the signed area. Reversing a negative outline makes its convex corners give
    // a positive cross product, which both the ear test and insideTriangle depend on.
    if (area < 0.0) {
        std::reverse(remaining.begin(), remaining.end());
    }
    auto px = [&](int index) { return static_cast<double>(points[2 * static_cast<size_t>(index)]); };
    auto py = [&](int index) { return static_cast<double>(points[2 * static_cast<size_t>(index) + 1]); };
    const uint32_t colour = state.vertexColour();
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(count - 2) * 3);
    // Bounds the search: a pass that finds no ear changes nothing, so without this limit the loop
    // would never end.
    int guard = count * count;
    size_t i = 0;
    while (remaining.size() > 3 && guard-- > 0) {
        const size_t n = remaining.size();
        const int a = remaining[(i + n - 1) % n];
        const int b = remaining[i % n];
        const int c = remaining[(i + 1) % n];
        // Corner b is an ear if it is strictly convex and no other remaining point lies in or on
        // the triangle. A corner on a straight edge gives 0 and is passed over.
        bool isEar = cross(px(a), py(a), px(b), py(b), px(c), py(c)) > 0.0;
        for (size_t k = 0; isEar && k < n; ++k) {
            const int p = remaining[k];
            if (p != a && p != b && p != c && insideTriangle(px(p), py(p), px(a), py(a), px(b), py(b), px(c), py(c))) {
                isEar = false;
            }
        }
        if (isEar) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<long>(i % n));
            // Cutting b changes the corner before it, so the search steps back to that one, or
            // stays at 0 when b was first.
            i = (i % n == 0) ? 0 : i % n - 1;
        } else {
            i = (i + 1) % n;
        }
    }
    if (remaining.size() > 3) {
        // A self-intersecting outline has no ears left: fan out what remains.
        for (size_t k = 1; k + 1 < remaining.size(); ++k) {
            triangles.insert(triangles.end(), {remaining[0], remaining[k], remaining[k + 1]});
        }
    } else {
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    }
    // Cutting an ear adds one triangle and removes one point, and a fan of m points adds m - 2, so
    // there are always count - 2 triangles: a four-point outline needs 6 vertices.
    Vertex* v = renderer->reserve(static_cast<int>(triangles.size()));
    for (size_t k = 0; k < triangles.size(); k += 3) {
        putTriangle(v + k, colour, points[2 * static_cast<size_t>(triangles[k])],
                    points[2 * static_cast<size_t>(triangles[k]) + 1], points[2 * static_cast<size_t>(triangles[k + 1])],
                    points[2 * static_cast<size_t>(triangles[k + 1]) + 1],
                    points[2 * static_cast<size_t>(triangles[k + 2])],
                    points[2 * static_cast<size_t>(triangles[k + 2]) + 1]);
    }
}

void plotPixel(float x, float y)
{
    Renderer* renderer = shapeRenderer();
    if (renderer == nullptr) {
        return;
    }
    // Rounding down, not towards zero, keeps negative positions in the right pixel: -0.3 belongs
    // to pixel -1. The origin is added after this rounding.
    const float left = std::floor(x);
    const float top = std::floor(y);
    putQuad(renderer, left, top, left + 1.0f, top, left + 1.0f, top + 1.0f, left, top + 1.0f);
}
