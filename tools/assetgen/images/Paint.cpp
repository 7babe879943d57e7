#include "images/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

Colour hex(unsigned int rgb, double alpha)
{
    // Bits above the lowest 24 are masked away. For 0xe8b420 the red byte is 232, giving 232 /
    // 255, about 0.91.
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// t is not clamped: 0 gives from, 1 gives to, and values outside that range extrapolate. Alpha is
// blended as well.
Colour mix(const Colour& from, const Colour& to, double t)
{
    return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                  from.a + (to.a - from.a) * t};
}

// Scaling keeps black black whatever the factor, and a bright channel stops at 1, so strong
// factors can shift the hue. Alpha is kept.
Colour shade(const Colour& colour, double factor)
{
    return Colour{std::clamp(colour.r * factor, 0.0, 1.0), std::clamp(colour.g * factor, 0.0, 1.0),
                  std::clamp(colour.b * factor, 0.0, 1.0), colour.a};
}

void setColour(cairo_t* cr, const Colour& colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // The radius is held to half the shorter side so that the corner arcs cannot overlap: a 40 by
    // 10 box with radius 8 gets 5, which makes its ends half circles.
    const double r = std::min(radius, std::min(width, height) / 2.0);
    // Without a new sub-path, cairo_arc would join the first corner to any current point left by
    // earlier drawing.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, x + r, y + height - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void fillRect(cairo_t* cr, double x, double y, double width, double height, const Colour& colour)
{
    cairo_rectangle(cr, x, y, width, height);
    setColour(cr, colour);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, double x, double y, double width, double height, const Colour& top,
                  const Colour& bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, y, 0.0, y + height);
    addStop(pattern, 0.0, top);
    addStop(pattern, 1.0, bottom);
    cairo_rectangle(cr, x, y, width, height);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(pattern);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
    addStop(pattern, 0.0, colour);
    // Alpha is down to 45% at 35% of the radius, where a straight fade would still have 65%. This
    // gives a bright core with a long faint tail.
    addStop(pattern, 0.35, Colour{colour.r, colour.g, colour.b, colour.a * 0.45});
    addStop(pattern, 1.0, Colour{colour.r, colour.g, colour.b, 0.0});
    cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * M_PI);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void hazardStripes(cairo_t* cr, double x, double y, double width, double height, double stripe)
{
    // The clip belongs to the saved state; without the restore at the end it would cut all later
    // drawing too.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    fillRect(cr, x, y, width, height, hex(0x1c1c1c));
    setColour(cr, hex(0xe8b420));
    // Each stripe leans right by the full height, so the first starts one height to the left and
    // its top edge begins exactly at x. Stepping by two stripe widths leaves dark gaps as wide as
    // the stripes. The stripe width must be above 0 for the loop to advance.
    for (double sx = x - height; sx < x + width + height; sx += stripe * 2.0) {
        cairo_move_to(cr, sx, y + height);
        cairo_line_to(cr, sx + height, y);
        cairo_line_to(cr, sx + height + stripe, y);
        cairo_line_to(cr, sx + stripe, y + height);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void bevelBox(cairo_t* cr, double x, double y, double width, double height, double depth, const Colour& face)
{
    const double d = std::abs(depth);
    // The sign of depth picks which edges catch the light, its size sets their width. With -2 the
    // edges are 2 wide, the top-left ones darkened to 0.45 and the bottom-right ones lightened to
    // 1.5.
    const Colour light = shade(face, depth > 0 ? 1.6 : 0.45);
    const Colour dark = shade(face, depth > 0 ? 0.45 : 1.5);
    setColour(cr, light);
    cairo_move_to(cr, x, y + height);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + width, y);
    // The inner points are inset diagonally, so the light and dark halves meet in mitred corners
    // at top right and bottom left.
    cairo_line_to(cr, x + width - d, y + d);
    cairo_line_to(cr, x + d, y + d);
    cairo_line_to(cr, x + d, y + height - d);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColour(cr, dark);
    cairo_move_to(cr, x + width, y);
    cairo_line_to(cr, x + width, y + height);
    cairo_line_to(cr, x, y + height);
    cairo_line_to(cr, x + d, y + height - d);
    cairo_line_to(cr, x + width - d, y + height - d);
    cairo_line_to(cr, x + width - d, y + d);
    cairo_close_path(cr);
    cairo_fill(cr);
    fillRect(cr, x + d, y + d, width - 2 * d, height - 2 * d, face);
}

void rivet(cairo_t* cr, double x, double y, double radius, const Colour& colour)
{
    // The bright centre sits up and to the left, as if lit from there. Its distance from the
    // middle is about 0.57 of the radius, so it stays inside the outer circle and the gradient
    // covers the whole disc.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x - radius * 0.4, y - radius * 0.4, 0.0, x, y, radius);
    addStop(pattern, 0.0, shade(colour, 1.7));
    addStop(pattern, 1.0, shade(colour, 0.6));
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * M_PI);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

namespace {

// Only drawText raises this, and nothing resets it.
int faults = 0;

// Whether the selected face has a glyph for every character of the text.
bool hasEveryGlyph(cairo_t* cr, const std::string& text)
{
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // The scaled font reflects the face and size now set on the context, so the face must be
    // selected before this check.
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.c_str(), static_cast<int>(text.size()),
                                         &glyphs, &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        // Text that cannot be converted, such as invalid UTF-8, counts as lacking a glyph.
        return false;
    }
    bool every = true;
    for (int i = 0; i < count; ++i) {
        // Index 0 is the font's missing-glyph shape. Empty text has no glyphs and passes.
        every = every && glyphs[i].index != 0;
    }
    cairo_glyph_free(glyphs);
    return every;
}

// Changes the font of the context, so callers wrap it in a save and restore.
void selectFace(cairo_t* cr, Face face, double size)
{
    // The toy text API finds these families through fontconfig; they are the fonts the game ships.
    switch (face) {
    case Face::Serif:
        cairo_select_font_face(cr, "Gentium Basic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        break;
    case Face::Mono:
        cairo_select_font_face(cr, "OCRABold", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        break;
    case Face::Sans:
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        break;
    }
    cairo_set_font_size(cr, size);
}

// x is the left edge, middle or right edge of the text. With x = 100 and an advance of 40, Centre
// starts at 80 and Right at 60. The font must already be selected, since the advance depends on
// it.
double alignedX(cairo_t* cr, const std::string& text, double x, Align align)
{
    if (align == Align::Left) {
        return x;
    }
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    return align == Align::Centre ? x - extents.x_advance / 2.0 : x - extents.x_advance;
}

// Unsigned arithmetic makes overflow wrap and gives negative coordinates a defined result.
std::uint32_t hash(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
                      static_cast<std::uint32_t>(seed) * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return h ^ (h >> 16);
}

double lattice(int x, int y, int seed, int periodX, int periodY)
{
    if (periodX > 0) {
        // The remainder of a negative number is negative in C++, so the period is added and the
        // remainder taken again: -1 with period 8 becomes 7.
        x = ((x % periodX) + periodX) % periodX;
    }
    if (periodY > 0) {
        y = ((y % periodY) + periodY) % periodY;
    }
    // Dividing the low 24 bits by their largest value includes both 0 and 1 in the range.
    return (hash(x, y, seed) & 0xFFFFFF) / 16777215.0;
}

// The slope is 0 at both ends, so neighbouring noise cells join without a visible crease.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

void drawText(cairo_t* cr, const std::string& text, Face face, double size, double x, double y, const Colour& colour,
              Align align, double room)
{
    cairo_save(cr);
    selectFace(cr, face, size);
    if (face == Face::Mono && !hasEveryGlyph(cr, text)) {
        // OCR-A has few accented letters: such a line is drawn in a monospaced face that has them all.
        cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    // After a switch to the fallback face this tests that face. The text is drawn even when the
    // test fails.
    if (!hasEveryGlyph(cr, text)) {
        std::fprintf(stderr, "assetgen: a character of \"%s\" is missing from its font\n", text.c_str());
        ++faults;
    }
    // Measured after any fallback, so the width is that of the font really drawn.
    if (room > 0) {
        cairo_text_extents_t extents{};
        cairo_text_extents(cr, text.c_str(), &extents);
        if (extents.x_advance > room) {
            std::fprintf(stderr, "assetgen: \"%s\" is %.0f px wide, %.0f px more than its place\n", text.c_str(),
                         extents.x_advance, extents.x_advance - room);
            ++faults;
        }
    }
    cairo_move_to(cr, alignedX(cr, text, x, align), y);
    setColour(cr, colour);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point behind, and cairo_restore does not bring back the
    // earlier path, so it is cleared here.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawTextWithin(cairo_t* cr, const std::string& text, Face face, double size, double left, double right,
                    double y, const Colour& colour, Align align)
{
    const double x = align == Align::Left ? left : align == Align::Right ? right : (left + right) / 2.0;
    cairo_save(cr);
    selectFace(cr, face, size);
    if (face == Face::Mono && !hasEveryGlyph(cr, text)) {
        cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    // The ink, which may reach past the advance on either side, is what must keep clear of its neighbours.
    const double origin = alignedX(cr, text, x, align);
    const double inkLeft = std::min(origin, origin + extents.x_bearing);
    const double inkRight = std::max(origin + extents.x_advance, origin + extents.x_bearing + extents.width);
    cairo_restore(cr);
    if (inkLeft < left || inkRight > right) {
        std::fprintf(stderr, "assetgen: \"%s\" reaches from %.1f to %.1f, out of its place from %.0f to %.0f\n",
                     text.c_str(), inkLeft, inkRight, left, right);
        ++faults;
    }
    drawText(cr, text, face, size, x, y, colour, align, right - left);
}

int textFaults()
{
    return faults;
}

void drawTextShadowed(cairo_t* cr, const std::string& text, Face face, double size, double x, double y,
                      const Colour& colour, Align align, double room)
{
    const double offset = std::max(1.0, size / 14.0);
    // The shadow goes first to lie beneath the words and fades with their alpha. It is given no
    // room, so a width fault is counted once, by the second call.
    drawText(cr, text, face, size, x + offset, y + offset, Colour{0.0, 0.0, 0.0, 0.75 * colour.a}, align);
    drawText(cr, text, face, size, x, y, colour, align, room);
}

double textWidth(cairo_t* cr, const std::string& text, Face face, double size)
{
    cairo_save(cr);
    selectFace(cr, face, size);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    return extents.x_advance;
}

double valueNoise(double x, double y, int seed, int periodX, int periodY)
{
    // Floor, unlike a cast, rounds down for negatives too: -0.3 lies in cell -1 at fraction 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed, periodX, periodY);
    const double b = lattice(ix + 1, iy, seed, periodX, periodY);
    const double c = lattice(ix, iy + 1, seed, periodX, periodY);
    const double d = lattice(ix + 1, iy + 1, seed, periodX, periodY);
    // Blends along x on both rows, then between the rows along y, so the result never leaves the
    // range of the four corners.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fractalNoise(double x, double y, int octaves, int seed, int periodX, int periodY)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double frequency = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the frequency so that every octave repeats over the same distance:
        // with period 4, the third octave has 16 cells, again 4 units of x.
        const int px = periodX > 0 ? periodX * static_cast<int>(frequency) : 0;
        const int py = periodY > 0 ? periodY * static_cast<int>(frequency) : 0;
        sum += weight * valueNoise(x * frequency, y * frequency, seed + i * 101, px, py);
        total += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    // Brings the sum back to 0..1; three octaves have a total weight of 1.75. At least one octave
    // is needed, or this divides 0 by 0.
    return sum / total;
}

bool savePng(const Canvas& canvas, const std::string& path, const SaveRules& rules)
{
    return savePng(canvas.toRgba(), path, rules);
}

bool savePng(RgbaImage image, const std::string& path, const SaveRules& rules)
{
    // The order matters: faint alpha goes before the first cell's outline is shared, and bleeding
    // comes last because it fills whatever is transparent by then.
    if (rules.cutAlpha >= 0) {
        image.cutLowAlpha(rules.cutAlpha);
    }
    const int cellW = rules.cellWidth > 0 ? rules.cellWidth : image.width();
    const int cellH = rules.cellHeight > 0 ? rules.cellHeight : image.height();
    if (rules.sharedOutlineCells > 1) {
        image.shareFirstCellAlpha(cellW, cellH, rules.sharedOutlineCells);
    }
    image.bleed(cellW, cellH);
    return image.writePng(path);
}
