#include "images/WorldSprites.h"

#include <cmath>

#include "core/AssetCatalogue.h"
#include "images/Paint.h"
#include "images/Random.h"

namespace {

const Colour hullLight = hex(0xe4e7ec);
const Colour hullDark = hex(0x8d95a1);
// The accent colour of the pod, the station body and the dome. The pad writes the same value out
// by itself, so a new accent has to be changed there too.
const Colour trim = hex(0xe0791e);
const Colour darkMetal = hex(0x434a55);

// Leaves the line width, round caps and colour set in the context, so later strokes on the same
// canvas inherit them until they are changed. A round cap reaches half the width past each end:
// 3.5 wide adds 1.75.
void strut(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& colour)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The dark disc is one pixel larger than the glass and stays visible as a rim. The gradient starts
// up and left of the centre by 0.4 of the radius, which puts the highlight where light from that
// side would fall.
void glassCircle(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_arc(cr, cx, cy, radius + 1.0, 0.0, 2.0 * M_PI);
    setColour(cr, darkMetal);
    cairo_fill(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx - radius * 0.4, cy - radius * 0.4, 0.0, cx, cy, radius);
    addStop(pattern, 0.0, hex(0x9fd4f5));
    addStop(pattern, 0.5, hex(0x2f6b9a));
    addStop(pattern, 1.0, hex(0x132a44));
    cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * M_PI);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Only builds the path, from x 22 to 78 and y 20 to 58. makePod calls it twice, once to paint the
// hull and once to clip the details to it.
void podHullPath(cairo_t* cr)
{
    cairo_move_to(cr, 31, 20);
    cairo_line_to(cr, 69, 20);
    cairo_curve_to(cr, 74, 20, 78, 25, 78, 31);
    cairo_line_to(cr, 78, 50);
    cairo_curve_to(cr, 78, 55, 74, 58, 69, 58);
    cairo_line_to(cr, 31, 58);
    cairo_curve_to(cr, 26, 58, 22, 55, 22, 50);
    cairo_line_to(cr, 22, 31);
    cairo_curve_to(cr, 22, 25, 26, 20, 31, 20);
    cairo_close_path(cr);
}

// A horizontal gradient that makes a flat shape read as a lit cylinder.
cairo_pattern_t* cylinderShade(double x0, double x1, const Colour& light, const Colour& dark)
{
    // The caller owns the returned pattern and must destroy it. Both y values are 0 because the
    // colour changes along x alone.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, 0, x1, 0);
    addStop(pattern, 0.0, shade(dark, 0.85));
    // The light peaks at 30 percent, so the cylinder looks lit from the left. On the pod's hull,
    // from 22 to 78, the brightest column is near 39.
    addStop(pattern, 0.3, light);
    addStop(pattern, 0.55, mix(light, dark, 0.3));
    addStop(pattern, 1.0, shade(dark, 0.7));
    return pattern;
}

// A wall block with a lit top edge, panel seams and a darker foot.
void wallBlock(cairo_t* cr, double x, double y, double width, double height, const Colour& colour, double seam)
{
    fillVertical(cr, x, y, width, height, shade(colour, 1.12), shade(colour, 0.78));
    fillRect(cr, x, y, width, 2, shade(colour, 1.45));
    fillRect(cr, x, y + 2, width, 1, shade(colour, 0.6));
    setColour(cr, shade(colour, 0.7));
    cairo_set_line_width(cr, 1.0);
    // Seams start one step in and stop short of the right edge: width 92 with step 23 gives 23, 46
    // and 69, but none at 92. The added 0.5 centres a line of width 1 on a pixel column and keeps
    // it sharp. The step must be above zero or the loop would not end.
    for (double sx = x + seam; sx < x + width - 2; sx += seam) {
        cairo_move_to(cr, std::floor(sx) + 0.5, y + 3);
        cairo_line_to(cr, std::floor(sx) + 0.5, y + height);
    }
    cairo_stroke(cr);
}

// A dark frame around a window, then the hole itself, one pixel inside the lit rectangle.
void windowHole(cairo_t* cr, double x, double y, double width, double height)
{
    // Three nested rectangles make the frame, each one pixel smaller per side than the one before.
    fillRect(cr, x - 3, y - 3, width + 6, height + 6, hex(0x252a31));
    fillRect(cr, x - 2, y - 2, width + 4, height + 4, hex(0x59616d));
    fillRect(cr, x - 1, y - 1, width + 2, height + 2, hex(0x1b1f25));
    cairo_save(cr);
    // CLEAR removes colour and alpha instead of painting, so whatever is drawn behind the sprite
    // shows through. The restore brings back normal painting. Because the light is a pixel larger
    // than the hole on each side, no gap appears between light and frame.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x + 1, y + 1, width - 2, height - 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Slats of one pixel repeat every 3 rows inside a one-pixel border. With y 54 and height 18 they
// fall on 55, 58, 61, 64, 67 and 70.
void vent(cairo_t* cr, double x, double y, double width, double height)
{
    fillRect(cr, x, y, width, height, hex(0x2c3139));
    for (double sy = y + 1; sy < y + height - 1; sy += 3) {
        fillRect(cr, x + 1, sy, width - 2, 1, hex(0x6d7683));
    }
}

// Takes the left and right ends, x0 and x1, not a position and a width as the other helpers do.
void pipe(cairo_t* cr, double x0, double x1, double y, double thickness, const Colour& colour)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + thickness);
    addStop(pattern, 0.0, shade(colour, 0.7));
    addStop(pattern, 0.35, shade(colour, 1.4));
    addStop(pattern, 1.0, shade(colour, 0.55));
    cairo_rectangle(cr, x0, y, x1 - x0, thickness);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    // Collars stand 1 pixel proud above and below the pipe. From x 0 to 145 they sit at 20, 60,
    // 100 and 140.
    for (double x = x0 + 20; x < x1; x += 40) {
        fillRect(cr, x, y - 1, 3, thickness + 2, shade(colour, 0.5));
    }
}

// A square white image in which alpha alone carries the shape: solid up to core, then falling to
// nothing at radius. A higher power makes the fall steeper near the core.
RgbaImage radialWhite(int size, double radius, double core, double power)
{
    RgbaImage image(size, size);
    const double centre = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, so the spot is symmetric about the middle of
            // the image.
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            double a = 0.0;
            if (d <= core) {
                a = 1.0;
            } else if (d < radius) {
                // Reached only when d lies between core and radius, so the divisor is above zero.
                // With core 3, radius 15 and power 1.6, d = 9 gives 0.5 to the power 1.6, about
                // 0.33.
                a = std::pow(1.0 - (d - core) / (radius - core), power);
            }
            image.set(x, y, 1.0, 1.0, 1.0, a);
        }
    }
    return image;
}

} // namespace

// Painted from back to front: legs and engine bell, thrusters, dome, then the hull that covers
// where they join it, and the feet at the end. Scenes.cpp counts on the 100 by 73 size and on the
// engine under column 50 when it places flames and landings.
Canvas makePod()
{
    Canvas canvas(100, 73);
    cairo_t* cr = canvas.cr();
    // The status bars and the crew label live in the side margins, so nothing may spill out of 15..84.
    cairo_rectangle(cr, 15, 0, 70, 73);
    // The clip stays active to the end of the function, so anything drawn outside these columns
    // silently disappears.
    cairo_clip(cr);

    // The legs start behind the hull and end behind the feet, both painted later, so their round
    // ends don't show.
    strut(cr, 31, 50, 23, 70, 3.5, hex(0x59606b));
    strut(cr, 69, 50, 77, 70, 3.5, hex(0x59606b));
    strut(cr, 38, 56, 25, 68, 2.0, hex(0x707884));
    strut(cr, 62, 56, 75, 68, 2.0, hex(0x707884));

    // Retro engine bell, its exit at row 70 under column 50.
    cairo_move_to(cr, 45, 55);
    cairo_line_to(cr, 55, 55);
    cairo_line_to(cr, 60, 70);
    cairo_line_to(cr, 40, 70);
    cairo_close_path(cr);
    cairo_pattern_t* bell = cylinderShade(40, 60, hex(0x9aa1ab), hex(0x3b4049));
    cairo_set_source(cr, bell);
    cairo_fill(cr);
    cairo_pattern_destroy(bell);
    fillRect(cr, 40, 68, 20, 2, hex(0x2a2e35));
    fillRect(cr, 43, 56, 14, 2, hex(0x30353d));

    // Attitude thruster blocks with their side and upward nozzles.
    fillVertical(cr, 15, 26, 12, 11, hex(0xa9b0ba), hex(0x6b737e));
    fillVertical(cr, 73, 25, 12, 11, hex(0xa9b0ba), hex(0x6b737e));
    fillRect(cr, 15, 27, 2, 6, hex(0x1d2025));
    fillRect(cr, 83, 25, 2, 6, hex(0x1d2025));
    fillRect(cr, 18, 26, 7, 2, hex(0x1d2025));
    fillRect(cr, 76, 25, 7, 2, hex(0x1d2025));
    fillRect(cr, 15, 35, 12, 2, trim);
    fillRect(cr, 73, 34, 12, 2, trim);

    // Cabin dome: a metal ring around blue glass.
    cairo_arc(cr, 50, 17, 17, 0, 2 * M_PI);
    setColour(cr, hex(0xb9c0c9));
    cairo_fill(cr);
    cairo_pattern_t* dome = cairo_pattern_create_radial(44, 9, 1, 50, 17, 15);
    addStop(dome, 0.0, hex(0xc8ecff));
    addStop(dome, 0.35, hex(0x4d8fc4));
    addStop(dome, 1.0, hex(0x16314f));
    cairo_arc(cr, 50, 17, 14.5, 0, 2 * M_PI);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, hex(0xffffff, 0.75));
    // With y pointing down, angles between pi and 1.5 pi lie in the upper left, on the same side
    // as the gradient's bright spot. The ends are round because of the cap that strut left set.
    cairo_arc(cr, 50, 17, 11, 1.1 * M_PI, 1.45 * M_PI);
    cairo_stroke(cr);

    // Hull with trim band, panel lines and crew windows.
    podHullPath(cr);
    cairo_pattern_t* hull = cylinderShade(22, 78, hullLight, hullDark);
    cairo_set_source(cr, hull);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hull);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, hex(0x4d545e));
    cairo_stroke(cr);
    // The stroke used up the path, so it is built again for the clip. The clip trims the square
    // bands to the hull's rounded corners, and the restore returns to the wider clip set at the
    // start.
    cairo_save(cr);
    podHullPath(cr);
    cairo_clip(cr);
    fillRect(cr, 22, 45, 56, 5, trim);
    fillRect(cr, 22, 45, 56, 1, shade(trim, 1.3));
    fillRect(cr, 22, 24, 56, 1, hex(0x7f8893));
    fillRect(cr, 22, 54, 56, 4, hex(0x6f7782));
    fillRect(cr, 49, 38, 1, 7, hex(0x8b939e));
    cairo_restore(cr);
    // The windows come after the restore and over the bands, with the middle one a row higher than
    // its neighbours.
    glassCircle(cr, 36, 33, 3.5);
    glassCircle(cr, 50, 32, 3.5);
    glassCircle(cr, 64, 33, 3.5);
    fillRect(cr, 44, 39, 12, 4, hex(0x59616c));
    fillRect(cr, 45, 40, 10, 2, hex(0xb8c0ca));

    // Feet: their lowest row is the canvas's last row, so the pod touches down exactly at its bottom edge.
    fillRect(cr, 16, 69, 15, 4, hex(0x3d434c));
    fillRect(cr, 70, 69, 15, 4, hex(0x3d434c));
    fillRect(cr, 16, 69, 15, 1, hex(0x8a929d));
    fillRect(cr, 70, 69, 15, 1, hex(0x8a929d));
    return canvas;
}

// From the top the rows hold the deck, 0 to 3, the hazard stripes, 4 to 11, the supports and then
// the footing from 33. Painting upwards lets each layer cover the top ends of the one beneath.
Canvas makePad()
{
    Canvas canvas(130, 40);
    cairo_t* cr = canvas.cr();
    // Supports and footing first, then the deck over them.
    fillVertical(cr, 0, 33, 130, 7, hex(0x6c655b), hex(0x4b453e));
    fillVertical(cr, 8, 12, 16, 22, hex(0x7c8592), hex(0x4f5661));
    fillVertical(cr, 106, 12, 16, 22, hex(0x7c8592), hex(0x4f5661));
    fillVertical(cr, 52, 12, 26, 22, hex(0x5e6672), hex(0x3d434c));
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hex(0x5d6570));
    // Each move starts a separate line, so one stroke paints both crosses, which fill the gaps
    // between the three supports.
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 52, 31);
    cairo_move_to(cr, 24, 31);
    cairo_line_to(cr, 52, 14);
    cairo_move_to(cr, 78, 14);
    cairo_line_to(cr, 106, 31);
    cairo_move_to(cr, 78, 31);
    cairo_line_to(cr, 106, 14);
    cairo_stroke(cr);
    fillRect(cr, 58, 16, 14, 14, hex(0x22262c));
    fillRect(cr, 60, 18, 10, 1, hex(0xe0791e));
    fillRect(cr, 60, 27, 10, 1, hex(0xe0791e));

    hazardStripes(cr, 0, 4, 130, 8, 5);
    fillRect(cr, 0, 11, 130, 1, hex(0x15171a));

    // Deck top, fully opaque over every column: the first contact of a landing pod.
    fillVertical(cr, 0, 0, 130, 4, hex(0xdfe2e6), hex(0xa5abb3));
    fillRect(cr, 28, 0, 1, 4, hex(0x555c66));
    fillRect(cr, 98, 0, 1, 4, hex(0x555c66));
    fillRect(cr, 63, 1, 1, 3, hex(0x7b838e));
    // Each housing is 5 wide with a bright cap 3 wide on row 0. Their colours are opaque too, so
    // the deck keeps a solid top row.
    for (const double lamp : {15.0, 74.0, 116.0}) {
        fillRect(cr, lamp - 2, 0, 5, 3, hex(0x2f343b));
        fillRect(cr, lamp - 1, 0, 3, 1, hex(0xf4f4e8));
    }
    return canvas;
}

// Four blocks stand side by side from x 0 to 345 and all reach down to row 180, with roofs at 28,
// 66, 0 and 26. Nothing is painted above the roofs. Details go on after the walls, and the window
// holes last of all.
Canvas makeStationBody()
{
    Canvas canvas(345, 180);
    cairo_t* cr = canvas.cr();
    const Colour leftColour = hex(0x7a8697);
    const Colour terraceColour = hex(0x6a7483);
    const Colour towerColour = hex(0x8893a3);
    const Colour wingColour = hex(0x7e8999);

    // The left block's top-left corner is chamfered to stay well inside the shield dome.
    cairo_save(cr);
    cairo_move_to(cr, 0, 38);
    cairo_line_to(cr, 10, 28);
    cairo_line_to(cr, 92, 28);
    cairo_line_to(cr, 92, 180);
    cairo_line_to(cr, 0, 180);
    cairo_close_path(cr);
    // A cairo clip can only be made smaller, so the save and restore around it are needed to let
    // the next blocks draw outside this outline.
    cairo_clip(cr);
    wallBlock(cr, 0, 28, 92, 152, leftColour, 23);
    cairo_restore(cr);
    wallBlock(cr, 92, 66, 53, 114, terraceColour, 26);
    wallBlock(cr, 145, 0, 61, 180, towerColour, 30);
    wallBlock(cr, 206, 26, 139, 154, wingColour, 35);

    // Shadows where the blocks meet, so the silhouette reads as separate volumes.
    fillRect(cr, 92, 66, 3, 114, hex(0x000000, 0.25));
    fillRect(cr, 142, 66, 3, 114, hex(0x000000, 0.3));
    fillRect(cr, 206, 26, 3, 154, hex(0x000000, 0.3));

    // Floor bands and trim.
    for (const double y : {96.0, 150.0}) {
        fillRect(cr, 0, y, 345, 3, hex(0x4a525e));
        fillRect(cr, 0, y + 3, 345, 1, hex(0xa8b1bd));
    }
    hazardStripes(cr, 92, 69, 53, 5, 4);
    fillRect(cr, 206, 30, 139, 3, trim);
    // Starts at x 10, where the chamfer ends, so the trim doesn't stick out past the sloping
    // corner.
    fillRect(cr, 10, 31, 82, 3, trim);
    fillRect(cr, 145, 16, 61, 2, trim);

    // Vents, pipes and panels.
    vent(cr, 52, 54, 24, 18);
    vent(cr, 100, 110, 34, 14);
    vent(cr, 222, 104, 30, 22);
    vent(cr, 18, 110, 22, 28);
    pipe(cr, 0, 145, 160, 5, hex(0x8d7b5f));
    pipe(cr, 206, 345, 132, 5, hex(0x8d7b5f));
    fillRect(cr, 104, 80, 26, 12, hex(0x394049));
    fillRect(cr, 106, 82, 4, 2, hex(0x7cff7c));
    fillRect(cr, 113, 82, 4, 2, hex(0xffb347));
    // Rungs every 5 rows, from 104 to 149, between the two rails at columns 59 and 70 form a
    // ladder that ends at the lower floor band.
    for (double y = 104; y < 150; y += 5) {
        fillRect(cr, 60, y, 10, 1, hex(0x3a414b));
    }
    fillRect(cr, 59, 102, 1, 48, hex(0x3a414b));
    fillRect(cr, 70, 102, 1, 48, hex(0x3a414b));
    drawText(cr, "OVIX", Face::Mono, 18, 290, 112, hex(0xd8dee6), Align::Centre);
    drawText(cr, "COLONY BASE 1", Face::Mono, 8, 290, 124, hex(0x2e343c), Align::Centre);
    for (double x = 216; x < 340; x += 18) {
        rivet(cr, x, 40, 1.5, wingColour);
        rivet(cr, x, 170, 1.5, wingColour);
    }
    for (double x = 8; x < 90; x += 14) {
        rivet(cr, x, 42, 1.5, leftColour);
    }

    // Antenna collars and the roof beacon fixture.
    fillRect(cr, 147, 0, 13, 4, hex(0x4a515b));
    fillVertical(cr, 234, 21, 11, 5, hex(0x9aa3ae), hex(0x555d67));
    fillVertical(cr, 82, 23, 11, 5, hex(0x9aa3ae), hex(0x555d67));
    fillVertical(cr, 326, 22, 13, 4, hex(0x9aa3ae), hex(0x555d67));
    // Half a circle, from pi to 2 pi, is the upper half because y points down.
    cairo_arc(cr, 332, 22, 3, M_PI, 2 * M_PI);
    setColour(cr, hex(0xe9ecef));
    cairo_fill(cr);

    // Window holes: the lights are drawn behind the body and shine through.
    windowHole(cr, 155, 34, 38, 47);
    windowHole(cr, 168, 114, 47, 32);
    windowHole(cr, 295, 59, 56, 28);
    windowHole(cr, 160, 5, 37, 8);
    windowHole(cr, 20, 54, 23, 31);
    windowHole(cr, 36, 34, 45, 6);
    return canvas;
}

// An overlay for the lower part of the body, with the same width. makeColonyScene puts it 80 rows
// below the body's top, so row r here lies over the body's row r + 80.
Canvas makeStationBase()
{
    Canvas canvas(345, 100);
    cairo_t* cr = canvas.cr();
    // The top rows stay clear so the windows above are not cut; only the radar ledge reaches up.
    fillVertical(cr, 0, 0, 20, 8, hex(0xaab2bd), hex(0x626a75));
    fillVertical(cr, 0, 6, 345, 8, hex(0x5f6773), hex(0x444b55));
    hazardStripes(cr, 0, 14, 345, 4, 4);
    fillVertical(cr, 0, 18, 345, 74, hex(0x78736b), hex(0x5c5750));
    setColour(cr, hex(0x4b4742));
    cairo_set_line_width(cr, 1.0);
    // The half-pixel positions keep these one-pixel joints sharp. One horizontal joint at 55.5
    // divides the wall, which runs from 18 to 92, into two rows of slabs.
    for (double x = 40.5; x < 345; x += 44) {
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x, 92);
    }
    cairo_move_to(cr, 0, 55.5);
    cairo_line_to(cr, 345, 55.5);
    cairo_stroke(cr);
    // A fixed seed makes the grain the same on every run. Position and strength are drawn in turn
    // from one generator, so an extra draw in the loop would change the specks after it.
    Random random(41);
    for (int i = 0; i < 120; ++i) {
        const double x = random.range(0, 345);
        const double y = random.range(20, 90);
        // Rounding down to whole pixels keeps a speck on a single pixel instead of smearing it
        // faintly over four.
        fillRect(cr, std::floor(x), std::floor(y), 1, 1, hex(0x3f3b37, random.range(0.3, 0.7)));
    }
    fillVertical(cr, 0, 92, 345, 8, hex(0x4a4540), hex(0x35312d));

    pipe(cr, 20, 160, 26, 6, hex(0x8d7b5f));
    pipe(cr, 220, 345, 28, 6, hex(0x8d7b5f));
    // Flood-light mounting plates under the lamps that hang on the front.
    fillRect(cr, 8, 17, 22, 5, hex(0x3a4048));
    fillRect(cr, 234, 37, 22, 5, hex(0x3a4048));

    // Door under the second flood light, with hazard framing.
    hazardStripes(cr, 226, 51, 38, 41, 5);
    // The door is 5 pixels smaller than the striped area at the left, right and top, which leaves
    // the stripes as a frame, and both end at row 92.
    fillVertical(cr, 231, 56, 28, 36, hex(0x68717d), hex(0x434a54));
    fillRect(cr, 244, 56, 1, 36, hex(0x2b3037));
    fillRect(cr, 235, 60, 6, 4, hex(0x9fd0ff));
    drawText(cr, "AIRLOCK 2", Face::Mono, 7, 245, 49, hex(0xe8e2d0), Align::Centre);

    vent(cr, 60, 62, 40, 20);
    vent(cr, 290, 62, 36, 20);
    drawText(cr, "B-1", Face::Mono, 12, 130, 80, hex(0x3d3935));

    // Repeats the body's window at (168, 114), 80 rows higher up in this sprite. Without it the
    // base would cover that window and block its light. It is cut last so that nothing paints over
    // it.
    windowHole(cr, 168, 34, 47, 32);
    return canvas;
}

// Layers the dome from glass to plants, ribs, rim and highlight, then sets the low wall in front
// of its foot.
Canvas makeStructureB()
{
    Canvas canvas(110, 93);
    cairo_t* cr = canvas.cr();
    // Hydroponics dome: opaque tinted glass with ribs, plants inside.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 110, 64);
    // Keeps the dome's drawing above row 64, which cuts off the round bottoms of the plants. The
    // matching restore comes just before the wall.
    cairo_clip(cr);
    cairo_pattern_t* glass = cairo_pattern_create_radial(40, 24, 4, 55, 62, 60);
    addStop(glass, 0.0, hex(0xa9e8d0));
    addStop(glass, 0.45, hex(0x3f8f7a));
    addStop(glass, 1.0, hex(0x1b4740));
    // The half circle is scaled to a half ellipse 98 wide and 56 high. The gradient is set after
    // the restore, so its coordinates are sprite pixels and not the stretched units.
    cairo_save(cr);
    cairo_translate(cr, 55, 64);
    cairo_scale(cr, 49, 56);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    Random random(62);
    for (int i = 0; i < 16; ++i) {
        // Sixteen overlapping discs from x 14 to 93.5 stand for foliage. A height of 10 gives a
        // disc of radius 5.5 centred at y 59, so taller plants are wider as well.
        const double x = 14 + i * 5.3;
        const double height = random.range(8, 18);
        cairo_arc(cr, x, 62 - height * 0.3, height * 0.55, 0, 2 * M_PI);
        setColour(cr, mix(hex(0x2f7a2a), hex(0x6fbf3a), random.unit()));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1.4);
    setColour(cr, hex(0xcfd6dc));
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        cairo_save(cr);
        cairo_translate(cr, 55, 64);
        // The cosine makes the ribs crowd towards the sides like meridians on a globe: i = 1 gives
        // a half width of about 42 and i = 2 gives 24.5. At i = 3 it is almost zero, which draws
        // the upright centre rib. Restoring before the stroke keeps the rib's line an even 1.4
        // wide.
        cairo_scale(cr, 49 * std::cos(M_PI * t), 56);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    for (const double ry : {0.45, 0.8}) {
        const double y = 64 - 56 * ry;
        // Half the ellipse's width at that height, so the hoops end on the glass edge. At 0.8 the
        // hoop lies at y 19.2 and reaches 29.4 to each side.
        const double half = 49 * std::sqrt(1 - ry * ry);
        cairo_move_to(cr, 55 - half, y);
        cairo_line_to(cr, 55 + half, y);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 55, 64);
    cairo_scale(cr, 49, 56);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, hex(0xdfe5ea));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hex(0xffffff, 0.6));
    cairo_arc(cr, 55, 64, 44, 1.15 * M_PI, 1.35 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Low base with a door and a name plate.
    wallBlock(cr, 0, 62, 110, 31, hex(0x7a8494), 22);
    fillRect(cr, 0, 66, 110, 2, trim);
    fillVertical(cr, 46, 72, 18, 21, hex(0x5a626d), hex(0x3a4048));
    fillRect(cr, 54, 72, 1, 21, hex(0x22262b));
    fillRect(cr, 49, 75, 4, 3, hex(0x9fd0ff));
    drawText(cr, "HYDRO", Face::Mono, 8, 24, 84, hex(0x2a3038), Align::Centre);
    vent(cr, 74, 74, 26, 12);
    return canvas;
}

// A narrow lattice mast whose outer legs run from 1 pixel beside the middle at the top to 3 at the
// foot.
Canvas makeAntenna()
{
    Canvas canvas(7, 90);
    cairo_t* cr = canvas.cr();
    setColour(cr, hex(0xb8c0ca));
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, 2.5, 4);
    cairo_line_to(cr, 0.5, 90);
    cairo_move_to(cr, 4.5, 4);
    cairo_line_to(cr, 6.5, 90);
    cairo_stroke(cr);
    fillRect(cr, 3, 4, 1, 86, hex(0x8c95a1));
    setColour(cr, hex(0x9aa3ae));
    for (double y = 8; y < 88; y += 6) {
        // Follows the slope of the legs so the braces meet them: at y 44 the half width is about
        // 1.98. The last brace starts at 86 and would end at 92, so the canvas edge cuts it off.
        const double spread = 1.0 + 2.0 * (y / 90.0);
        cairo_move_to(cr, 3.5 - spread, y);
        cairo_line_to(cr, 3.5 + spread, y + 6);
    }
    cairo_stroke(cr);
    // Lamp housing at the tip; the beacon glow is drawn over it.
    fillRect(cr, 1, 0, 5, 5, hex(0x59616c));
    fillRect(cr, 2, 1, 3, 3, hex(0xf2f2f2));
    return canvas;
}

// Two heads on a bar, with the bright lenses on their lower rows, so the lamp shines downwards.
// makeColonyScene starts its light cones at these heads and has to follow if their x positions
// change.
Canvas makeFloodlight()
{
    Canvas canvas(40, 10);
    cairo_t* cr = canvas.cr();
    fillRect(cr, 17, 5, 6, 5, hex(0x3f464f));
    fillVertical(cr, 4, 2, 32, 3, hex(0x9aa3ae), hex(0x4f5660));
    for (const double x : {0.0, 33.0}) {
        roundedRect(cr, x, 0, 7, 7, 2);
        setColour(cr, hex(0x555d68));
        cairo_fill(cr);
        fillRect(cr, x + 1, 1, 5, 1, hex(0xa3acb7));
        fillRect(cr, x + 1, 5, 5, 2, hex(0xfff6c8));
    }
    return canvas;
}

bool writeWorldSprites(const std::string& outDir)
{
    const SaveRules solid{10, 0, 0, 0};
    if (!savePng(makePod(), outDir + catalogue::imgPod.file, solid) ||
        !savePng(makePad(), outDir + catalogue::imgStation08.file, solid) ||
        !savePng(makeStationBody(), outDir + catalogue::imgStation03.file, solid) ||
        !savePng(makeStationBase(), outDir + catalogue::imgStation04.file) ||
        !savePng(makeStructureB(), outDir + catalogue::imgStation06.file, solid) ||
        !savePng(makeAntenna(), outDir + catalogue::imgAntenna.file) ||
        !savePng(makeFloodlight(), outDir + catalogue::imgFloodLight.file)) {
        return false;
    }

    // Beacon: an opaque core, a soft fall to nothing at radius 15 and four faint rays.
    RgbaImage beacon = radialWhite(32, 15.0, 3.0, 1.6);
    for (int i = 0; i < 32; ++i) {
        const double d = std::abs(i + 0.5 - 16.0);
        const double ray = d < 15.0 ? 0.35 * (1.0 - d / 15.0) : 0.0;
        for (const auto& [x, y] : {std::pair{i, 15}, std::pair{i, 16}, std::pair{15, i}, std::pair{16, i}}) {
            std::uint8_t* p = beacon.pixel(x, y);
            p[3] = static_cast<std::uint8_t>(std::max<double>(p[3], ray * 255.0));
        }
    }
    if (!savePng(beacon, outDir + catalogue::imgBeacon.file) ||
        !savePng(radialWhite(32, 16.0, 0.0, 2.2), outDir + catalogue::imgParticle.file)) {
        return false;
    }

    // Scorch mark: dark core, ragged soft rim, no embers.
    RgbaImage damage(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = x + 0.5 - 16.0;
            const double dy = y + 0.5 - 16.0;
            const double ragged = 0.75 + 0.5 * fractalNoise(x * 0.25, y * 0.25, 3, 17);
            const double d = std::hypot(dx, dy) / (13.5 * ragged);
            double a = 0.0;
            if (d < 0.5) {
                a = 0.92 + 0.08 * (1 - d * 2);
            } else if (d < 1.0) {
                a = 0.6 * (1.0 - (d - 0.5) * 2.0) + 0.15;
            }
            const double tone = 0.05 + 0.12 * d * fractalNoise(x * 0.4, y * 0.4, 2, 5);
            damage.set(x, y, tone * 1.3, tone, tone * 0.7, a);
        }
    }
    // Sandy dust puff, its alpha gone well inside the border.
    RgbaImage dust(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0) / 14.0;
            const double n = fractalNoise(x * 0.2, y * 0.2, 3, 23);
            const double a = d < 1.0 ? std::pow(1.0 - d, 1.4) * (0.45 + 0.7 * n) : 0.0;
            const double tone = 0.9 + 0.2 * n;
            dust.set(x, y, 200 / 255.0 * tone, 170 / 255.0 * tone, 130 / 255.0 * tone, std::min(a, 0.9));
        }
    }
    // Four-point glint with a soft core.
    RgbaImage star(48, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const double dx = std::abs(x + 0.5 - 24.0);
            const double dy = std::abs(y + 0.5 - 24.0);
            const double r = std::hypot(dx, dy);
            const double core = std::exp(-r * r / 18.0);
            const double spikeX = std::exp(-dy * dy / 1.2) * std::pow(std::max(0.0, 1.0 - dx / 23.0), 2.0);
            const double spikeY = std::exp(-dx * dx / 1.2) * std::pow(std::max(0.0, 1.0 - dy / 23.0), 2.0);
            const double halo = 0.25 * std::pow(std::max(0.0, 1.0 - r / 20.0), 2.0);
            star.set(x, y, 1.0, 1.0, 1.0, std::min(1.0, core + spikeX + spikeY + halo));
        }
    }
    if (!savePng(damage, outDir + catalogue::imgDamage.file) || !savePng(dust, outDir + catalogue::imgDust.file) ||
        !savePng(star, outDir + catalogue::imgBrightStar.file)) {
        return false;
    }

    // Small rock: an irregular lump with a hard edge.
    Canvas rock(12, 12);
    cairo_t* cr = rock.cr();
    Random random(77);
    for (int i = 0; i < 9; ++i) {
        const double angle = i * 2.0 * M_PI / 9.0;
        const double radius = random.range(4.3, 5.6);
        const double x = 6.0 + radius * std::cos(angle);
        const double y = 6.0 + radius * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(4.5, 4.0, 0.5, 6, 6, 6.5);
    addStop(pattern, 0.0, hex(0xa89a88));
    addStop(pattern, 1.0, hex(0x4f463d));
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    fillRect(cr, 6, 7, 2, 1, hex(0x3a332c));
    return savePng(rock, outDir + catalogue::imgSmallRock.file);
}
