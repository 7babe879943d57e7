#include "images/FrameStrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/AssetCatalogue.h"
#include "images/Paint.h"
#include "images/Random.h"

namespace {

// Moves the origin to the top-left of cell `frame` and clips to it.
void enterCell(cairo_t* cr, int frame, int columns, int cellWidth, int cellHeight)
{
    // This save stays open on return: the caller must call cairo_restore() once per cell, or
    // offsets and clips pile up. Frame 13 with 8 columns of 200 pixels lands in column 5, row 1,
    // so its origin is (1000, 200).
    cairo_save(cr);
    cairo_translate(cr, (frame % columns) * cellWidth, (frame / columns) * cellHeight);
    cairo_rectangle(cr, 0, 0, cellWidth, cellHeight);
    cairo_clip(cr);
}

// Fire colour by temperature: 1 white-hot, 0 cold smoke.
Colour fireColour(double temperature)
{
    static const Colour ramp[] = {hex(0x464242), hex(0x5e4032), hex(0xb8340c), hex(0xf07018), hex(0xffc040),
                                  hex(0xfff6d8)};
    // Six colours make five steps. Temperature 0.5 gives t = 2.5, halfway between entries 2 and 3.
    // At 1.0, t is 5, and the cap on index at 4 keeps index + 1 inside the table while the
    // fraction of 1 still picks the last colour.
    const double t = std::clamp(temperature, 0.0, 1.0) * 5.0;
    const int index = std::min(4, static_cast<int>(t));
    return mix(ramp[index], ramp[index + 1], t - index);
}

// One random particle, used for both smoke and sparks. The angle is its direction from the centre;
// speed scales how far it travels, size its radius and heat its temperature.
struct Puff {
    double angle = 0.0;
    double speed = 0.0;
    double size = 0.0;
    double heat = 0.0;
};

void drawExplosionFrame(cairo_t* cr, int frame, const std::vector<Puff>& puffs, const std::vector<Puff>& sparks)
{
    const double f = frame;
    const double cx = 100.0;
    const double cy = 100.0;
    // The cloud grows fast and then levels off: spread is 0 at frame 0, about 0.63 at frame 7 and
    // nearly 1 at the end. Cooling falls more slowly, to about 0.37 at frame 20, so the fire is
    // wide before it turns to smoke.
    const double spread = 1.0 - std::exp(-f / 7.0);
    const double cooling = std::exp(-f / 20.0);
    // Smoke fades to nothing by the last frame so the removal is invisible.
    const double fade = f < 24 ? 1.0 : std::pow(std::max(0.0, 1.0 - (f - 24.0) / 28.0), 1.4);
    // Hot smoke starts to climb after frame 20, up to 16 pixels at frame 52 for a puff of speed 1.
    // Slower puffs near the centre rise less.
    const double rise = f > 20 ? (f - 20.0) * 0.5 : 0.0;

    for (const Puff& puff : puffs) {
        const double distance = spread * 60.0 * puff.speed;
        const double x = cx + std::cos(puff.angle) * distance;
        const double y = cy + std::sin(puff.angle) * distance - rise * puff.speed;
        // A big, fast puff can reach past the cell late on: about 60 pixels out plus a radius of
        // some 50 at frame 40, against 100 from centre to edge. The clip set by enterCell() keeps
        // it off the neighbouring frames.
        const double radius = (12.0 + 30.0 * puff.size) * (0.35 + 0.65 * spread) * (1.0 + std::max(0.0, f - 24.0) / 80.0);
        // Slow puffs are hotter: at frame 0 and heat 1 the value is 1.3 for speed 0 and 0.7 for
        // speed 1. Values above 1 are clamped by fireColour(), so the core stays white-hot for a
        // while.
        const double temperature = cooling * (1.3 - 0.6 * puff.speed) * puff.heat;
        Colour colour = fireColour(temperature);
        colour.a = fade * (f < 30 ? 0.95 : 0.75);
        cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, radius);
        addStop(pattern, 0.0, colour);
        addStop(pattern, 0.6, Colour{colour.r, colour.g, colour.b, colour.a * 0.6});
        // The edge stop has zero alpha, so overlapping puffs blend without visible rims.
        addStop(pattern, 1.0, Colour{colour.r * 0.6, colour.g * 0.6, colour.b * 0.6, 0.0});
        cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
        cairo_set_source(cr, pattern);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
    }

    // Sparks and debris fly further and cool faster.
    for (const Puff& spark : sparks) {
        const double distance = (1.0 - std::exp(-f / 10.0)) * 90.0 * spark.speed;
        if (distance > 94.0 || f > 44) {
            continue;
        }
        const double x = cx + std::cos(spark.angle) * distance;
        // The squared term acts as gravity: 2 pixels down at frame 16, about 15 at frame 44.
        const double y = cy + std::sin(spark.angle) * distance + f * f * 0.008;
        Colour colour = fireColour(std::exp(-f / 9.0) * 1.1 * spark.heat);
        // At frame 44 the alpha is only about 0.02, so leaving sparks out from frame 45 on makes
        // no visible jump.
        colour.a = std::max(0.0, 1.0 - f / 45.0);
        cairo_arc(cr, x, y, 0.8 + 1.6 * spark.size, 0, 2 * M_PI);
        setColour(cr, colour);
        cairo_fill(cr);
    }

    // The first frames are a white flash over everything.
    if (frame < 9) {
        // Full strength for frames 0 to 4, then 0.8 at frame 5 down to 0.2 at frame 8. The next
        // step would be 0, which is where the flash is left out.
        const double strength = frame < 5 ? 1.0 : 1.0 - (f - 4.0) / 5.0;
        // The radius grows by 8 pixels a frame but stops at 96, reached at frame 6, so the flash
        // fits in the 200-pixel cell around its centre at 100.
        glow(cr, cx, cy, std::min(96.0, 50.0 + 8.0 * f), Colour{1.0, 0.97, 0.85, strength});
        glow(cr, cx, cy, 24.0 + 5.0 * f, Colour{1.0, 1.0, 1.0, strength});
    }
}

// A strip of the catalogue laid out in rows of `columns` cells.
Canvas stripCanvas(const catalogue::StripFile& strip, int columns)
{
    const int rows = (strip.frames + columns - 1) / columns;
    return Canvas(columns * strip.cellWidth, rows * strip.cellHeight);
}

bool writeExplosion(const std::string& outDir)
{
    Random random(301);
    std::vector<Puff> puffs;
    for (int i = 0; i < 44; ++i) {
        puffs.push_back(Puff{random.range(0, 2 * M_PI), std::sqrt(random.unit()), random.unit(),
                             random.range(0.85, 1.15)});
    }
    // Outer puffs first so the hot core stays on top.
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.speed > b.speed; });
    std::vector<Puff> sparks;
    for (int i = 0; i < 46; ++i) {
        sparks.push_back(Puff{random.range(0, 2 * M_PI), random.range(0.5, 1.0), random.unit(), random.range(0.6, 1.1)});
    }
    const catalogue::StripFile& strip = catalogue::stripExplosion;
    Canvas canvas = stripCanvas(strip, 8);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < strip.frames; ++frame) {
        enterCell(cr, frame, 8, strip.cellWidth, strip.cellHeight);
        drawExplosionFrame(cr, frame, puffs, sparks);
        cairo_restore(cr);
    }
    return savePng(canvas, outDir + strip.file, SaveRules{2, strip.cellWidth, strip.cellHeight, 0});
}

enum class Cargo { Air, Fuel, Food, Water };

// Only adds the silhouette to the current path. The caller decides whether to fill it or clip to
// it, and must rebuild it after either one, since both use the path up.
void canisterOutline(cairo_t* cr, Cargo cargo)
{
    if (cargo == Cargo::Food) {
        roundedRect(cr, 4, 4, 42, 30, 3);
    } else {
        roundedRect(cr, 3, 6, 44, 26, 9);
        cairo_rectangle(cr, 19, 3, 12, 4);
    }
    cairo_rectangle(cr, 9, 32, 8, 3);
    cairo_rectangle(cr, 33, 32, 8, 3);
}

void drawCargoMark(cairo_t* cr, Cargo cargo)
{
    switch (cargo) {
    case Cargo::Air:
        drawText(cr, "O2", Face::Sans, 12, 25, 24, hex(0x1d4f8a), Align::Centre);
        break;
    case Cargo::Fuel:
        cairo_move_to(cr, 25, 11);
        cairo_curve_to(cr, 31, 17, 31, 22, 29, 25);
        cairo_curve_to(cr, 27, 28, 23, 28, 21, 25);
        cairo_curve_to(cr, 19, 22, 20, 17, 25, 11);
        setColour(cr, hex(0xc0300c));
        cairo_fill(cr);
        cairo_move_to(cr, 25, 17);
        cairo_curve_to(cr, 28, 21, 27, 25, 25, 25);
        cairo_curve_to(cr, 23, 25, 22, 21, 25, 17);
        setColour(cr, hex(0xfff0a0));
        cairo_fill(cr);
        break;
    case Cargo::Food:
        cairo_move_to(cr, 18, 26);
        cairo_curve_to(cr, 18, 16, 26, 11, 33, 11);
        cairo_curve_to(cr, 33, 19, 27, 26, 18, 26);
        setColour(cr, hex(0x7ce04a));
        // Keeps the leaf's path after filling so that the same shape can be outlined. The vein
        // below reuses the outline's colour and width.
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x24561a));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_move_to(cr, 18, 26);
        cairo_line_to(cr, 29, 15);
        cairo_stroke(cr);
        break;
    case Cargo::Water:
        cairo_move_to(cr, 25, 10);
        cairo_curve_to(cr, 30, 17, 31, 20, 31, 22);
        // With y pointing down, angles 0 to pi run through the bottom of the drop. The arc starts
        // at (31, 22), where the curve before it ends, and finishes at (19, 22), where the next
        // one begins.
        cairo_arc(cr, 25, 22, 6, 0, M_PI);
        cairo_curve_to(cr, 19, 20, 20, 17, 25, 10);
        setColour(cr, hex(0xe8f6ff));
        cairo_fill(cr);
        cairo_arc(cr, 23, 22, 1.8, 0, 2 * M_PI);
        setColour(cr, hex(0x5aa8e8));
        cairo_fill(cr);
        break;
    }
}

bool writeCanister(const std::string& outDir, const catalogue::StripFile& strip, Cargo cargo, Colour light,
                   Colour dark, Colour band)
{
    Canvas canvas = stripCanvas(strip, 10);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < strip.frames; ++frame) {
        enterCell(cr, frame, 10, strip.cellWidth, strip.cellHeight);
        // The lamp peaks at frame 44, the frame the HUD shows as the cargo icon.
        const double pulse = 0.5 + 0.5 * std::cos(2.0 * M_PI * (frame - 44) / 50.0);
        canisterOutline(cr, cargo);
        cairo_pattern_t* body = cairo_pattern_create_linear(0, 4, 0, 34);
        addStop(body, 0.0, shade(light, 1.1));
        addStop(body, 0.3, light);
        addStop(body, 1.0, dark);
        cairo_set_source(cr, body);
        cairo_fill(cr);
        cairo_pattern_destroy(body);

        cairo_save(cr);
        canisterOutline(cr, cargo);
        cairo_clip(cr);
        if (cargo == Cargo::Food) {
            for (const double y : {12.0, 20.0, 28.0}) {
                fillRect(cr, 4, y, 42, 1, shade(dark, 0.7));
            }
            fillRect(cr, 4, 4, 4, 30, band);
            fillRect(cr, 42, 4, 4, 30, band);
        } else {
            fillRect(cr, 8, 4, 4, 30, band);
            fillRect(cr, 38, 4, 4, 30, band);
        }
        // A light sweep runs around the body once per cycle.
        const double sweep = -10.0 + 70.0 * frame / 50.0;
        cairo_move_to(cr, sweep, 0);
        cairo_line_to(cr, sweep + 6, 0);
        cairo_line_to(cr, sweep - 4, 38);
        cairo_line_to(cr, sweep - 10, 38);
        cairo_close_path(cr);
        setColour(cr, hex(0xffffff, 0.35));
        cairo_fill(cr);
        cairo_restore(cr);

        roundedRect(cr, 15, 10, 20, 18, 3);
        setColour(cr, cargo == Cargo::Air ? hex(0xf4f9ff) : shade(light, 0.8));
        cairo_fill(cr);
        drawCargoMark(cr, cargo);

        cairo_arc(cr, 42, 10, 2.6, 0, 2 * M_PI);
        setColour(cr, mix(hex(0x3a5a3a), hex(0x9cff8a), pulse));
        cairo_fill(cr);
        cairo_arc(cr, 41.5, 9.5, 1.0, 0, 2 * M_PI);
        setColour(cr, hex(0xffffff, 0.3 + 0.6 * pulse));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return savePng(canvas, outDir + strip.file, SaveRules{10, strip.cellWidth, strip.cellHeight, strip.frames});
}

bool writeRadar(const std::string& outDir)
{
    const catalogue::StripFile& strip = catalogue::stripRadar;
    Canvas canvas = stripCanvas(strip, 10);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < strip.frames; ++frame) {
        enterCell(cr, frame, 10, strip.cellWidth, strip.cellHeight);
        // Pedestal and foot plate, then the dish on its pivot at (25, 25).
        cairo_move_to(cr, 22, 28);
        cairo_line_to(cr, 28, 28);
        cairo_line_to(cr, 32, 55);
        cairo_line_to(cr, 18, 55);
        cairo_close_path(cr);
        cairo_pattern_t* mast = cairo_pattern_create_linear(18, 0, 32, 0);
        addStop(mast, 0.0, hex(0x5d6672));
        addStop(mast, 0.4, hex(0xb4bcc6));
        addStop(mast, 1.0, hex(0x4a525d));
        cairo_set_source(cr, mast);
        cairo_fill(cr);
        cairo_pattern_destroy(mast);
        fillRect(cr, 10, 55, 31, 7, hex(0x4e5662));
        fillRect(cr, 10, 55, 31, 1, hex(0xa9b2bd));
        fillRect(cr, 22, 40, 6, 8, hex(0x2e343c));

        const double elevation = (76.0 - 2.5 * frame - 1.25) * M_PI / 180.0;
        const double ax = -std::cos(elevation);
        const double ay = -std::sin(elevation);
        const double px = -ay;
        const double py = ax;
        const double cx = 25.0 + ax * 2.0;
        const double cy = 25.0 + ay * 2.0;
        const double rim = 17.0;
        // Bowl: back curve and front curve between the two rim points.
        cairo_move_to(cr, cx + px * rim, cy + py * rim);
        cairo_curve_to(cr, cx + px * rim * 0.5 - ax * 9, cy + py * rim * 0.5 - ay * 9, cx - px * rim * 0.5 - ax * 9,
                       cy - py * rim * 0.5 - ay * 9, cx - px * rim, cy - py * rim);
        cairo_curve_to(cr, cx - px * rim * 0.5 - ax * 3, cy - py * rim * 0.5 - ay * 3, cx + px * rim * 0.5 - ax * 3,
                       cy + py * rim * 0.5 - ay * 3, cx + px * rim, cy + py * rim);
        cairo_close_path(cr);
        setColour(cr, hex(0xd3d9e0));
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x56606c));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_arc(cr, 25, 25, 3.5, 0, 2 * M_PI);
        setColour(cr, hex(0x3a414b));
        cairo_fill(cr);
        // Feed horn on struts in front of the dish.
        cairo_set_line_width(cr, 1.0);
        setColour(cr, hex(0x8a939e));
        cairo_move_to(cr, cx + px * rim * 0.8 - ax * 2, cy + py * rim * 0.8 - ay * 2);
        cairo_line_to(cr, cx + ax * 11, cy + ay * 11);
        cairo_line_to(cr, cx - px * rim * 0.8 - ax * 2, cy - py * rim * 0.8 - ay * 2);
        cairo_stroke(cr);
        cairo_arc(cr, cx + ax * 12, cy + ay * 12, 2.2, 0, 2 * M_PI);
        setColour(cr, hex(0x1f242a));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return savePng(canvas, outDir + strip.file);
}

void meteorOutline(cairo_t* cr)
{
    // A round rock with a flame plume that trails to the upper left.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 33, 26, 13.5, 0, 2 * M_PI);
    // (tx, ty) points along the tail with a length of almost 1, and (nx, ny) is its perpendicular.
    // The plume leaves the rock 12.5 pixels to either side, just inside the 13.5 radius, so no gap
    // shows between them, and it ends at (4, 3).
    const double tx = -0.78;
    const double ty = -0.62;
    const double nx = -ty;
    const double ny = tx;
    cairo_move_to(cr, 33 + nx * 12.5, 26 + ny * 12.5);
    cairo_curve_to(cr, 33 + nx * 12 + tx * 12, 26 + ny * 12 + ty * 12, 14, 8, 4, 3);
    cairo_curve_to(cr, 9, 14, 33 - nx * 12 + tx * 12, 26 - ny * 12 + ty * 12, 33 - nx * 12.5, 26 - ny * 12.5);
    cairo_close_path(cr);
}

bool writeMeteor(const std::string& outDir)
{
    const catalogue::StripFile& strip = catalogue::stripMeteor;
    Canvas canvas = stripCanvas(strip, 10);
    cairo_t* cr = canvas.cr();
    Random random(501);
    struct Spot {
        double angle = 0.0;
        double distance = 0.0;
        double size = 0.0;
    };
    std::vector<Spot> spots;
    for (int i = 0; i < 9; ++i) {
        spots.push_back(Spot{random.range(0, 2 * M_PI), random.range(0, 10), random.range(1.2, 3.2)});
    }
    for (int frame = 0; frame < strip.frames; ++frame) {
        enterCell(cr, frame, 10, strip.cellWidth, strip.cellHeight);
        cairo_save(cr);
        meteorOutline(cr);
        cairo_clip(cr);
        // Flames: a gradient along the plume with flickering tongues.
        cairo_pattern_t* plume = cairo_pattern_create_linear(33, 26, 4, 3);
        addStop(plume, 0.0, hex(0xfff0b0, 0.95));
        addStop(plume, 0.35, hex(0xffa030, 0.85));
        addStop(plume, 1.0, hex(0xc02808, 0.45));
        cairo_set_source(cr, plume);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pattern_destroy(plume);
        for (int i = 0; i < 7; ++i) {
            const double t = std::fmod(frame * 0.07 + i / 7.0, 1.0);
            const double wobble = std::sin(frame * 0.9 + i * 2.1) * 3.0;
            const double x = 33 - 27 * t + wobble * 0.6;
            const double y = 26 - 21 * t - wobble * 0.8;
            glow(cr, x, y, 6.0 * (1.0 - t) + 2.0, hex(0xffe080, 0.7 * (1.0 - t)));
        }
        cairo_restore(cr);

        // The rock turns: its spots and glowing cracks rotate with the frame.
        const double turn = 2.0 * M_PI * frame / 50.0;
        cairo_save(cr);
        cairo_arc(cr, 33, 26, 13.5, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_pattern_t* rock = cairo_pattern_create_radial(27, 20, 1, 33, 26, 14);
        addStop(rock, 0.0, hex(0x9a7058));
        addStop(rock, 0.6, hex(0x5a4034));
        addStop(rock, 1.0, hex(0x2a1e1a));
        cairo_set_source(cr, rock);
        cairo_paint(cr);
        cairo_pattern_destroy(rock);
        for (const Spot& spot : spots) {
            const double x = 33 + std::cos(spot.angle + turn) * spot.distance;
            const double y = 26 + std::sin(spot.angle + turn) * spot.distance;
            cairo_arc(cr, x, y, spot.size, 0, 2 * M_PI);
            setColour(cr, hex(0x2a1e1a, 0.65));
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 1.2);
        const double flicker = 0.6 + 0.4 * std::sin(frame * 1.3);
        setColour(cr, hex(0xff8a20, flicker));
        for (int i = 0; i < 3; ++i) {
            const double a = turn + i * 2.1;
            cairo_move_to(cr, 33 + std::cos(a) * 2, 26 + std::sin(a) * 2);
            cairo_line_to(cr, 33 + std::cos(a + 0.4) * 7, 26 + std::sin(a + 0.4) * 7);
            cairo_line_to(cr, 33 + std::cos(a + 0.1) * 12, 26 + std::sin(a + 0.1) * 12);
        }
        cairo_stroke(cr);
        // Heat glow on the leading side.
        glow(cr, 24, 18, 12, hex(0xffb040, 0.45));
        cairo_restore(cr);
        cairo_restore(cr);
    }
    // The plume's faint edge must not count as solid, and the outline is frame 0's in every frame.
    return savePng(canvas, outDir + strip.file, SaveRules{40, strip.cellWidth, strip.cellHeight, strip.frames});
}

} // namespace

bool writeFrameStrips(const std::string& outDir)
{
    using namespace catalogue;
    return writeExplosion(outDir) &&
           writeCanister(outDir, stripPowerupO2, Cargo::Air, hex(0xe6f0f8), hex(0x8fb2cc), hex(0x4a8ad0)) &&
           writeCanister(outDir, stripPowerupFuel, Cargo::Fuel, hex(0xffc040), hex(0xd0600c), hex(0x6a2a08)) &&
           writeCanister(outDir, stripPowerupFood, Cargo::Food, hex(0xa8844e), hex(0x6a4a26), hex(0x3f8a2a)) &&
           writeCanister(outDir, stripPowerupWater, Cargo::Water, hex(0x6ab8f0), hex(0x1f5a9c), hex(0xd8eefc)) &&
           writeRadar(outDir) && writeMeteor(outDir);
}
