// Small drawing helpers shared by every picture: colours, shapes, glows, text, noise and saving.
#pragma once

#include <cairo.h>

#include <string>

#include "images/Canvas.h"

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// 0xRRGGBB with an optional alpha 0..1.
Colour hex(unsigned int rgb, double alpha = 1.0);
Colour mix(const Colour& from, const Colour& to, double t);
Colour shade(const Colour& colour, double factor);

void setColour(cairo_t* cr, const Colour& colour);
void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour);

void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void fillRect(cairo_t* cr, double x, double y, double width, double height, const Colour& colour);
void fillVertical(cairo_t* cr, double x, double y, double width, double height, const Colour& top,
                  const Colour& bottom);
// A soft round light: full colour in the middle, alpha falling to 0 at the radius.
void glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);
// Yellow and black warning stripes inside a rectangle.
void hazardStripes(cairo_t* cr, double x, double y, double width, double height, double stripe);
// A raised (or, with a negative depth, sunken) rectangular plate with light top-left and dark bottom-right.
void bevelBox(cairo_t* cr, double x, double y, double width, double height, double depth, const Colour& face);
void rivet(cairo_t* cr, double x, double y, double radius, const Colour& colour);

enum class Face { Serif, Mono, Sans };
enum class Align { Left, Centre, Right };

// Text with its baseline at y. With a room (> 0), text wider than it is a fault of the text (a translation
// too long for its place); so is a character the face lacks. Each fault is reported on standard error and
// counted, and the generator fails at the end.
void drawText(cairo_t* cr, const std::string& text, Face face, double size, double x, double y, const Colour& colour,
              Align align = Align::Left, double room = 0);
// Text with a dark drop shadow, for words over pictures.
void drawTextShadowed(cairo_t* cr, const std::string& text, Face face, double size, double x, double y,
                      const Colour& colour, Align align = Align::Left, double room = 0);
// Text in a free place from `left` to `right` (a label between a panel's rivets, vents and readouts), set
// against its left or right end or centred; a fault, as above, when its ink reaches out of the place.
void drawTextWithin(cairo_t* cr, const std::string& text, Face face, double size, double left, double right,
                    double y, const Colour& colour, Align align = Align::Left);
// The number of texts that did not fit or lacked a glyph so far.
int textFaults();
double textWidth(cairo_t* cr, const std::string& text, Face face, double size);

// Smooth value noise in 0..1; when a period is given (in lattice cells) the noise repeats with it.
double valueNoise(double x, double y, int seed, int periodX = 0, int periodY = 0);
// Sum of octaves of value noise, 0..1.
double fractalNoise(double x, double y, int octaves, int seed, int periodX = 0, int periodY = 0);

struct SaveRules {
    // Alpha at or below this becomes 0 (negative: leave alpha alone).
    int cutAlpha = -1;
    // Cell size of a frame strip, for edge bleeding and the shared outline (0: the whole picture).
    int cellWidth = 0;
    int cellHeight = 0;
    // Frame strips whose collision outline must be the same in every frame.
    int sharedOutlineCells = 0;
};

bool savePng(const Canvas& canvas, const std::string& path, const SaveRules& rules = SaveRules{});
bool savePng(RgbaImage image, const std::string& path, const SaveRules& rules = SaveRules{});
