#include "images/Interface.h"

#include <cmath>

#include "core/AssetCatalogue.h"
#include "images/Paint.h"
#include "images/Random.h"
#include "Translation.h"

namespace {

// Shared by both panels for the metal face and the rivets, so a change here recolours them
// together.
const Colour panelFace = hex(0x39424f);
const Colour recess = hex(0x0b0e13);
const Colour labelColour = hex(0x9fb4c8);
const Colour frameLit = hex(0x5fa8e0);

// A sunken display area: dark face with a thin light lower-right edge and a dark upper-left edge.
void sunken(cairo_t* cr, double x, double y, double width, double height, const Colour& face = recess)
{
    // Order matters: the dark border is laid first, the light strips then cover its right and
    // lower sides, and the face goes on last. The arguments describe the face alone, and the frame
    // adds one pixel all round: a field at (47, 26) of 28 by 16 covers columns 46 to 75 and rows
    // 25 to 42.
    fillRect(cr, x - 1, y - 1, width + 2, height + 2, hex(0x151a21));
    fillRect(cr, x, y + height, width + 1, 1, hex(0x6b7787));
    fillRect(cr, x + width, y, 1, height + 1, hex(0x6b7787));
    fillRect(cr, x, y, width, height, face);
}

void brushedPanel(cairo_t* cr, double x, double y, double width, double height, int seed)
{
    fillVertical(cr, x, y, width, height, shade(panelFace, 1.25), shade(panelFace, 0.8));
    Random random(static_cast<std::uint64_t>(seed));
    // One streak per 60 square pixels keeps the texture equally dense at any size: 1066 streaks
    // for the 800 by 80 panel, 840 for the 800 by 63 one.
    for (int i = 0; i < static_cast<int>(width * height / 60); ++i) {
        // Whole-pixel starts keep the one-pixel-high streaks sharp; a fractional row would smear
        // each over two rows.
        const double px = std::floor(x + random.range(0, width));
        const double py = std::floor(y + random.range(0, height));
        fillRect(cr, px, py, random.range(2, 9), 1, hex(0xffffff, 0.03));
    }
}

void label(cairo_t* cr, const std::string& text, double x, double baseline, double size = 10,
           Align align = Align::Left, double room = 0)
{
    drawText(cr, text, Face::Mono, size, x, baseline, labelColour, align, room);
}

// A readout's label in the free room from `left` to `right`.
void panelLabel(cairo_t* cr, const std::string& text, double left, double right, double baseline,
                Align align = Align::Left)
{
    drawTextWithin(cr, text, Face::Mono, 12, left, right, baseline, labelColour, align);
}

Canvas makeCursor()
{
    Canvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    // The tip is pixel (0, 0): every hit test uses that exact point.
    cairo_move_to(cr, 0.5, 0.5);
    // Half-pixel coordinates put the one-pixel outline on the middle of pixels, so the straight
    // edges stay crisp.
    cairo_line_to(cr, 0.5, 17.5);
    cairo_line_to(cr, 4.5, 13.5);
    cairo_line_to(cr, 7.5, 20.5);
    cairo_line_to(cr, 10.5, 19.5);
    cairo_line_to(cr, 7.5, 12.5);
    cairo_line_to(cr, 12.5, 12.5);
    cairo_close_path(cr);
    setColour(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    // A miter join draws the arrow's corners to a point, where a round one would blunt the tip.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColour(cr, hex(0x10141a));
    cairo_stroke(cr);
    return canvas;
}

Canvas makeTopPanel()
{
    Canvas canvas(800, 80);
    cairo_t* cr = canvas.cr();
    // Outline: full-width strip, a lip on the left for the bonus points and a bulge under the big number.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 800, 0);
    cairo_line_to(cr, 800, 44);
    cairo_line_to(cr, 474, 44);
    cairo_line_to(cr, 468, 50);
    cairo_line_to(cr, 468, 74);
    cairo_line_to(cr, 463, 80);
    cairo_line_to(cr, 375, 80);
    cairo_line_to(cr, 370, 74);
    cairo_line_to(cr, 370, 50);
    cairo_line_to(cr, 364, 44);
    cairo_line_to(cr, 146, 44);
    cairo_line_to(cr, 140, 50);
    cairo_line_to(cr, 140, 66);
    cairo_line_to(cr, 0, 66);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    brushedPanel(cr, 0, 0, 800, 80, 101);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hex(0x7a8ba0));
    cairo_stroke(cr);
    cairo_restore(cr);
    fillRect(cr, 0, 2, 800, 1, hex(0x8c9cb0));

    // Reel window (image row = screen row + 2) with slot separators; the centre slot drops into the bulge.
    sunken(cr, 253, 16, 333, 23);
    for (const double x : {284.0, 315.0, 346.0, 492.0, 523.0, 554.0}) {
        fillRect(cr, x, 16, 1, 23, hex(0x2b3340));
    }
    fillRect(cr, 375, 14, 89, 64, frameLit);
    fillRect(cr, 376, 15, 87, 62, hex(0x1d3750));
    fillRect(cr, 377, 16, 85, 60, recess);
    label(cr, _("LAUNCH"), 419.5, 76, 9, Align::Centre, 80);
    drawText(cr, _("POD LAUNCH"), Face::Mono, 7, 419.5, 12, labelColour, Align::Centre, 86);

    // Readout fields.
    sunken(cr, 47, 26, 28, 16);
    sunken(cr, 24, 49, 40, 13);
    sunken(cr, 742, 10, 30, 16);

    // Decoration away from every number and word: vents and rivets.
    for (double x = 90; x < 240; x += 6) {
        fillRect(cr, x, 12, 3, 20, hex(0x232a33));
    }
    for (double x = 600; x < 690; x += 6) {
        fillRect(cr, x, 12, 3, 20, hex(0x232a33));
    }
    for (const double x : {8.0, 245.0, 595.0, 792.0}) {
        rivet(cr, x, 8, 2, panelFace);
        // The left one sits on the lip, below the pods' label.
        rivet(cr, x, x == 8.0 ? 57.0 : 36.0, 2, panelFace);
    }
    fillRect(cr, 0, 42, 800, 1, hex(0x1a2029));

    // The readouts' labels, last so that nothing is drawn over them, each in the room between the panel's
    // edge, the vents and its readout (a few pixels clear of the readout's frame).
    panelLabel(cr, _("PODS"), 4, 43, 40);
    panelLabel(cr, _("BONUS"), 68, 137, 60);
    panelLabel(cr, _("HULL"), 690, 738, 24, Align::Right);
    return canvas;
}

Canvas makeBottomPanel()
{
    Canvas canvas(800, 63);
    cairo_t* cr = canvas.cr();
    brushedPanel(cr, 0, 0, 800, 63, 202);
    fillRect(cr, 0, 0, 800, 2, hex(0x8c9cb0));
    fillRect(cr, 0, 2, 800, 1, hex(0x1a2029));
    // Image row = screen row - 537.

    // Rescue counts and crew icons.
    sunken(cr, 14, 4, 61, 57);
    fillRect(cr, 14, 33, 61, 1, hex(0x1c232c));

    // Landing radar: bezel, dark green screen with a faint grid.
    fillRect(cr, 76, 9, 62, 53, hex(0x1a2029));
    fillRect(cr, 77, 10, 60, 51, hex(0x5b6878));
    fillRect(cr, 79, 12, 56, 48, hex(0x04140a));
    setColour(cr, hex(0x1d5a2c, 0.55));
    cairo_set_line_width(cr, 1.0);
    for (double x = 85.5; x < 135; x += 8) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, 60);
    }
    for (double y = 17.5; y < 60; y += 8) {
        cairo_move_to(cr, 79, y);
        cairo_line_to(cr, 135, y);
    }
    cairo_stroke(cr);
    drawTextWithin(cr, _("RADAR"), Face::Mono, 7, 78, 136, 8, labelColour, Align::Centre);

    // Descent readout and cargo slot.
    drawTextWithin(cr, _("DESCENT"), Face::Mono, 9, 150, 205, 11, labelColour);
    sunken(cr, 150, 15, 54, 41);
    drawTextWithin(cr, _("CARGO"), Face::Mono, 9, 206, 254, 11, labelColour, Align::Centre);
    fillRect(cr, 207, 20, 47, 37, frameLit);
    fillRect(cr, 208, 21, 45, 35, recess);

    // Drift gauge: red track, green safe band, ticks and the zero mark under the needle's pointer column.
    drawTextWithin(cr, _("DRIFT"), Face::Mono, 9, 305, 414, 11, labelColour, Align::Centre);
    sunken(cr, 305, 16, 109, 37);
    fillRect(cr, 309, 44, 101, 5, hex(0x7a1c1c));
    fillRect(cr, 344, 44, 31, 5, hex(0x1f8a3a));
    for (double x = 309; x <= 409; x += 10) {
        fillRect(cr, x, 40, 1, 4, hex(0x6b7787));
    }
    fillRect(cr, 359, 36, 1, 13, hex(0xd8e2ee));
    fillRect(cr, 309, 38, 1, 11, hex(0xe05050));
    fillRect(cr, 409, 38, 1, 11, hex(0xe05050));
    drawText(cr, "<", Face::Mono, 8, 313, 30, hex(0x54606e));
    drawText(cr, ">", Face::Mono, 8, 400, 30, hex(0x54606e));

    // Supplies: plain dark field for the labels, bars and numbers drawn by the game.
    sunken(cr, 460, 4, 190, 56);
    drawTextWithin(cr, _("SUPPLIES"), Face::Mono, 7, 480, 630, 12, hex(0x3e4a58), Align::Right);

    // Comms screen with an idle, faintly striped picture.
    drawTextWithin(cr, _("COMMS"), Face::Mono, 8, 672, 792, 9, labelColour, Align::Centre);
    fillRect(cr, 668, 10, 130, 53, hex(0x1a2029));
    fillRect(cr, 669, 11, 128, 51, hex(0x5b6878));
    fillRect(cr, 671, 13, 124, 47, hex(0x030806));
    for (double y = 14; y < 60; y += 2) {
        fillRect(cr, 671, y, 124, 1, hex(0x0b1a10));
    }
    drawTextWithin(cr, _("NO SIGNAL"), Face::Mono, 8, 673, 793, 40, hex(0x1f4a2a), Align::Centre);

    for (const double x : {6.0, 142.0, 282.0, 430.0, 660.0}) {
        rivet(cr, x, 12, 2, panelFace);
        rivet(cr, x, 54, 2, panelFace);
    }
    return canvas;
}

Canvas makeNeedle()
{
    Canvas canvas(9, 36);
    cairo_t* cr = canvas.cr();
    // The shaft fills columns 3 to 5, centred on 4.5 like the tip above it. It begins at row 6,
    // one row inside the arrowhead that ends at row 7, so no gap can show between them.
    fillRect(cr, 3, 6, 3, 30, hex(0xffffff));
    fillRect(cr, 5, 6, 1, 30, hex(0xd8d8d8));
    cairo_move_to(cr, 4.5, 0);
    cairo_line_to(cr, 9, 7);
    cairo_line_to(cr, 0, 7);
    cairo_close_path(cr);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    return canvas;
}

Canvas makeSlider()
{
    Canvas canvas(400, 30);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 20, 4, 360, 22, 6);
    setColour(cr, hex(0x222a35, 0.85));
    cairo_fill(cr);
    // Groove from 0 % at column 50 to 100 % at column 350.
    roundedRect(cr, 40, 10, 320, 10, 5);
    setColour(cr, hex(0x05070a));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x7d8ea3));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The colours run over the same columns as the scale, 50 to 350. The bar is 6 pixels longer at
    // each end for its rounded caps, and there the gradient simply continues its end colours.
    cairo_pattern_t* fill = cairo_pattern_create_linear(50, 0, 350, 0);
    addStop(fill, 0.0, hex(0x1f5f8a, 0.6));
    addStop(fill, 1.0, hex(0x5fd0ff, 0.6));
    roundedRect(cr, 44, 13, 312, 4, 2);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    for (int i = 0; i <= 4; ++i) {
        // Marks every 25 percent: i = 0 to 4 gives columns 50, 125, 200, 275 and 350. They must
        // keep to the groove's scale.
        const double x = 50 + i * 75;
        fillRect(cr, x, 5, 1, 4, hex(0xc6d4e4));
        fillRect(cr, x, 21, 1, 4, hex(0xc6d4e4));
    }
    for (const double x : {24.0, 370.0}) {
        roundedRect(cr, x, 7, 6, 16, 2);
        setColour(cr, hex(0x8795a8));
        cairo_fill(cr);
    }
    return canvas;
}

// Serves both the one-line text box and the tall list. The border follows the given size, while
// the title strip and its text have fixed positions and are drawn only when header is true.
Canvas makeField(int width, int height, bool header)
{
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // Insetting by half a pixel centres the one-pixel border on the outermost pixels; at 0 half of
    // its width would be cut off by the canvas edge.
    roundedRect(cr, 0.5, 0.5, width - 1, height - 1, 4);
    setColour(cr, hex(0x0c1118, 0.94));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0xa9bdd4));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The inner line is stroked with the width of 1 set above. Its corner radius is one smaller,
    // to follow the outer curve.
    roundedRect(cr, 2.5, 2.5, width - 5, height - 5, 3);
    setColour(cr, hex(0x34465c));
    cairo_stroke(cr);
    if (header) {
        fillRect(cr, 3, 3, width - 6, 13, hex(0x1c2a3a));
        drawText(cr, _("SAVED GAMES"), Face::Mono, 9, 12, 13, labelColour, Align::Left, 440);
    }
    return canvas;
}

Canvas makePanel()
{
    Canvas canvas(300, 100);
    cairo_t* cr = canvas.cr();
    // The border is 2 wide here, so an inset of 1 makes it fill pixels 0 and 1 exactly.
    roundedRect(cr, 1, 1, 298, 98, 8);
    setColour(cr, hex(0x0e141c, 0.9));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x7f97b3));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    roundedRect(cr, 5, 5, 290, 90, 6);
    setColour(cr, hex(0x2c3c50));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Small signal lamp at the left of the message line.
    glow(cr, 22, 24, 10, hex(0xffb040, 0.8));
    // Drawn over its own glow, so the lamp has a hard bright core with a soft halo around it.
    cairo_arc(cr, 22, 24, 4, 0, 2 * M_PI);
    setColour(cr, hex(0xffd080));
    cairo_fill(cr);
    return canvas;
}

// Both figures share the canvas and the head and are mirrored about column 8; only body, legs and
// arms differ. Everything is solid white on a transparent ground, so overlapping parts merge into
// one silhouette.
Canvas makeCrewIcon(bool woman)
{
    Canvas canvas(16, 24);
    cairo_t* cr = canvas.cr();
    setColour(cr, hex(0xffffff));
    cairo_arc(cr, 8, 3.5, 3.2, 0, 2 * M_PI);
    cairo_fill(cr);
    if (woman) {
        roundedRect(cr, 5, 7, 6, 6, 2);
        cairo_fill(cr);
        cairo_move_to(cr, 5.5, 10);
        cairo_line_to(cr, 10.5, 10);
        cairo_line_to(cr, 13.5, 18);
        cairo_line_to(cr, 2.5, 18);
        cairo_close_path(cr);
        cairo_fill(cr);
        fillRect(cr, 5.5, 18, 2, 6, hex(0xffffff));
        fillRect(cr, 8.5, 18, 2, 6, hex(0xffffff));
        // The two arms are separate lines in one path, since the second move starts a new piece,
        // and one stroke draws both.
        cairo_set_line_width(cr, 2.0);
        cairo_move_to(cr, 5, 8.5);
        cairo_line_to(cr, 2.5, 14);
        cairo_move_to(cr, 11, 8.5);
        cairo_line_to(cr, 13.5, 14);
        cairo_stroke(cr);
    } else {
        roundedRect(cr, 4, 7, 8, 9, 2);
        cairo_fill(cr);
        fillRect(cr, 4, 14, 3.5, 10, hex(0xffffff));
        fillRect(cr, 8.5, 14, 3.5, 10, hex(0xffffff));
        cairo_set_line_width(cr, 2.2);
        cairo_move_to(cr, 3.5, 8.5);
        cairo_line_to(cr, 1.5, 15);
        cairo_move_to(cr, 12.5, 8.5);
        cairo_line_to(cr, 14.5, 15);
        cairo_stroke(cr);
    }
    return canvas;
}

} // namespace

// Built from stacked rounded rectangles, each smaller than the one below, so what remains visible
// of each forms an edge: a metal rim about 4.5 pixels wide, then a one-pixel dark line around the
// gradient face. It stands outside the unnamed namespace, so other sources can call it for the
// same button.
Canvas makeButton()
{
    Canvas canvas(103, 40);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 0.5, 102, 39, 6);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, 40);
    addStop(rim, 0.0, hex(0x9fb6cf));
    addStop(rim, 0.5, hex(0x5d7088));
    addStop(rim, 1.0, hex(0x2c3847));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // Plain dark face for the white label (columns 10..93, rows 10..30 at least).
    roundedRect(cr, 5, 5, 93, 30, 4);
    setColour(cr, hex(0x101a26));
    cairo_fill(cr);
    roundedRect(cr, 6, 6, 91, 28, 3);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 6, 0, 34);
    addStop(face, 0.0, hex(0x2a3c52));
    addStop(face, 1.0, hex(0x172331));
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // A faint light line along the top row of the face makes it look raised; the two orange marks
    // sit on the rim, clear of the label.
    fillRect(cr, 8, 7, 87, 1, hex(0xffffff, 0.12));
    fillRect(cr, 2, 17, 2, 6, hex(0xffa040));
    fillRect(cr, 99, 17, 2, 6, hex(0xffa040));
    return canvas;
}

// Paints the portrait from back to front in shades of green: backdrop, shoulders, neck, head,
// hair, face, then the headset over them. The scan lines go over all of that, and the text and
// signal bars go on after them, so they are not darkened.
Canvas makeController()
{
    Canvas canvas(120, 45);
    cairo_t* cr = canvas.cr();
    fillRect(cr, 0, 0, 120, 45, hex(0x05140a));
    cairo_pattern_t* backdrop = cairo_pattern_create_radial(60, 20, 5, 60, 22, 70);
    addStop(backdrop, 0.0, hex(0x1f5a30));
    addStop(backdrop, 1.0, hex(0x051208));
    cairo_rectangle(cr, 0, 0, 120, 45);
    cairo_set_source(cr, backdrop);
    cairo_fill(cr);
    cairo_pattern_destroy(backdrop);
    const Colour skin = hex(0x9ad8a0);
    const Colour dark = hex(0x2f6a3a);
    // Shoulders and collar.
    cairo_move_to(cr, 30, 45);
    cairo_curve_to(cr, 32, 34, 45, 31, 60, 31);
    cairo_curve_to(cr, 75, 31, 88, 34, 90, 45);
    cairo_close_path(cr);
    setColour(cr, hex(0x4f9a5c));
    cairo_fill(cr);
    cairo_move_to(cr, 54, 31);
    cairo_line_to(cr, 60, 39);
    cairo_line_to(cr, 66, 31);
    cairo_close_path(cr);
    setColour(cr, hex(0xbdf0c2));
    cairo_fill(cr);
    // Neck and head.
    fillRect(cr, 56, 25, 8, 7, shade(skin, 0.85));
    // The unit circle becomes an ellipse through the scaling, 9 wide and 11 high from its centre.
    // Restoring before the fill is fine because the path is not part of cairo's saved state and
    // keeps its transformed points.
    cairo_save(cr);
    cairo_translate(cr, 60, 16);
    cairo_scale(cr, 9, 11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, skin);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 60, 10);
    cairo_scale(cr, 10, 6.5);
    // With y pointing down, pi to 2 pi is the upper half, so the fill makes a cap of hair from row
    // 3.5 to row 10, over the top of the head.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, dark);
    cairo_fill(cr);
    fillRect(cr, 55, 15, 3, 2, dark);
    fillRect(cr, 62, 15, 3, 2, dark);
    fillRect(cr, 57, 22, 6, 1, dark);
    // Headset band, ear cups and microphone boom.
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hex(0x163a1e));
    // The angles stop just short of a half circle on both sides, so the band passes over the head
    // and ends at the ear cups.
    cairo_arc(cr, 60, 15, 11, M_PI * 1.05, M_PI * 1.95);
    cairo_stroke(cr);
    roundedRect(cr, 48, 12, 4, 8, 1.5);
    roundedRect(cr, 68, 12, 4, 8, 1.5);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 50, 19);
    cairo_curve_to(cr, 50, 24, 53, 25, 57, 24);
    cairo_stroke(cr);
    fillRect(cr, 56, 23, 3, 2, hex(0x163a1e));
    // Screen furniture: scan lines, a readout and a corner tag.
    for (int y = 0; y < 45; y += 2) {
        fillRect(cr, 0, y, 120, 1, hex(0x000000, 0.22));
    }
    drawText(cr, "CTRL", Face::Mono, 7, 4, 9, hex(0x7cf08a));
    drawText(cr, "CH 10", Face::Mono, 7, 116, 9, hex(0x7cf08a), Align::Right);
    for (int i = 0; i < 6; ++i) {
        // The bars climb by 3 rows and gain 0.1 alpha each: the lowest at row 40 has 0.3, the
        // highest at row 25 has 0.8.
        fillRect(cr, 100, 40 - i * 3, 14, 2, hex(0x7cf08a, 0.3 + 0.1 * i));
    }
    cairo_rectangle(cr, 0.5, 0.5, 119, 44);
    setColour(cr, hex(0x3f8a4c));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return canvas;
}

bool writeLocalisedInterface(const std::string& outDir)
{
    return savePng(makeTopPanel(), outDir + catalogue::imgUITop.file) &&
           savePng(makeBottomPanel(), outDir + catalogue::imgUIBottom.file) &&
           savePng(makeField(470, 345, true), outDir + catalogue::imgListBox.file);
}

bool writeInterface(const std::string& outDir)
{
    return savePng(makeCursor(), outDir + catalogue::imgCursor.file) &&
           savePng(makeTopPanel(), outDir + catalogue::imgUITop.file) &&
           savePng(makeBottomPanel(), outDir + catalogue::imgUIBottom.file) &&
           savePng(makeNeedle(), outDir + catalogue::imgNeedle.file) &&
           savePng(makeButton(), outDir + catalogue::imgButton.file) &&
           savePng(makeSlider(), outDir + catalogue::imgSliderBar.file) &&
           savePng(makeField(470, 40, false), outDir + catalogue::imgTextBox.file) &&
           savePng(makeField(470, 345, true), outDir + catalogue::imgListBox.file) &&
           savePng(makePanel(), outDir + catalogue::imgPanel.file) &&
           savePng(makeCrewIcon(false), outDir + catalogue::imgManIcon.file) &&
           savePng(makeCrewIcon(true), outDir + catalogue::imgWomanIcon.file) &&
           savePng(makeController(), outDir + "controller_1.png");
}
