#include "images/Scenes.h"

#include <array>
#include <cmath>
#include <utility>

#include "images/Backdrops.h"
#include "images/Paint.h"
#include "images/Random.h"
#include "images/WorldSprites.h"
#include "Translation.h"

namespace {

// Letters spread out with a space between them and three between words: "C O L O N Y   R E S C U E".
std::string spacedOut(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A byte of the form 10xxxxxx continues a UTF-8 character, so no space goes before it and
        // letters of several bytes stay whole. A space in the text is spaced out like a letter: "A
        // B" becomes A, three spaces, B.
        if (i > 0 && (byte & 0xC0) != 0x80) {
            out += ' ';
        }
        out += text[i] == ' ' ? std::string(" ") : std::string(1, text[i]);
    }
    return out;
}

// Places the sprite's top-left corner at (x, y) in the caller's coordinates. Translating before
// scaling keeps x and y themselves unscaled, and the restore gives the caller back its old
// transform and source.
void paintSprite(cairo_t* cr, const Canvas& sprite, double x, double y, double scale = 1.0, double alpha = 1.0)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, sprite.surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Drawn in its own units, with the hull from x 0 to 250 and y 6 to 56, then moved and scaled as
// one. At (520, 212) and scale 1 the nose is at x 770.
void mothership(cairo_t* cr, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The engine glows are centred 8 units behind the stern and come first, so the hull hides the
    // part that would fall on it.
    glow(cr, -8, 22, 26, hex(0x7fc8ff, 0.8));
    glow(cr, -8, 40, 20, hex(0x7fc8ff, 0.7));
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 150, 6);
    cairo_line_to(cr, 230, 24);
    cairo_line_to(cr, 250, 32);
    cairo_line_to(cr, 230, 40);
    cairo_line_to(cr, 150, 56);
    cairo_line_to(cr, 0, 48);
    cairo_close_path(cr);
    cairo_pattern_t* hull = cairo_pattern_create_linear(0, 6, 0, 56);
    addStop(hull, 0.0, hex(0xc9d0da));
    addStop(hull, 0.5, hex(0x7b8594));
    addStop(hull, 1.0, hex(0x343a44));
    cairo_set_source(cr, hull);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this drops only the one from the create call.
    // Leaving it out would leak a pattern at each use.
    cairo_pattern_destroy(hull);
    fillRect(cr, 40, 0, 60, 12, hex(0x6d7684));
    fillRect(cr, 60, -8, 6, 10, hex(0x9aa3b0));
    fillRect(cr, 20, 28, 190, 3, hex(0xe0791e));
    for (double wx = 30; wx < 200; wx += 12) {
        fillRect(cr, wx, 20, 4, 3, hex(0xfff3b0));
    }
    fillRect(cr, 90, 48, 40, 10, hex(0x2a2f37));
    cairo_restore(cr);
}

// A pod on its way down with its retro engine burning.
void descendingPod(cairo_t* cr, const Canvas& pod, double x, double y, double scale)
{
    // Column 50 is the middle of the engine bell in makePod and row 78 lies just under the
    // sprite's 73 rows. Both are scaled like the pod: at (120, 300) and scale 0.5 the hot spot is
    // at (145, 339).
    glow(cr, x + 50 * scale, y + 78 * scale, 22 * scale, hex(0xffd080, 0.9));
    glow(cr, x + 50 * scale, y + 92 * scale, 30 * scale, hex(0xff8020, 0.5));
    paintSprite(cr, pod, x, y, scale);
}

// A framed plate with a word. An opaque plate hides whatever was under it (the credits' CLOSE over the
// title's CREDITS); the title's own lets the picture show faintly through.
void plaque(cairo_t* cr, double x, double y, double width, double height, const std::string& text, bool opaque = false)
{
    roundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, 8);
    setColour(cr, hex(0x0c1420, opaque ? 1.0 : 0.85));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0xe0a040));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    roundedRect(cr, x + 5, y + 5, width - 10, height - 10, 5);
    setColour(cr, hex(0x5a4020));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    drawTextShadowed(cr, text, Face::Mono, 17, x + width / 2, y + height / 2 + 6, hex(0xffd080), Align::Centre,
                     width - 6);
}

// A column of 26 puffs that starts at (x, y) and leans right by about a third of its height. The
// seed picks the sideways jitter, so columns with different seeds don't look alike.
void smoke(cairo_t* cr, double x, double y, double height, int seed)
{
    Random random(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < 26; ++i) {
        const double t = i / 26.0;
        // As t grows the puffs spread, widen and thin out. With height 240 and i = 13, t is 0.5:
        // the puff sits 42 to the right, give or take 20, 120 up, with size 30.
        const double px = x + t * height * 0.35 + random.range(-8, 8) * (1 + t * 3);
        const double py = y - t * height;
        glow(cr, px, py, 10 + 40 * t, Colour{0.12, 0.11, 0.1, 0.55 * (1 - t * 0.7)});
    }
    // The fire comes last so that it shines over the lowest puffs.
    glow(cr, x, y + 4, 18, hex(0xff7020, 0.8));
    glow(cr, x, y + 2, 8, hex(0xffe0a0, 0.9));
}

}  // namespace

// Uses fixed coordinates in the current transform, so a caller who wants another place or size
// sets the transform first. It should start with no open path, because cairo_arc would join an
// existing current point to the planet's outline.
void paintEmblem(cairo_t* cr)
{
    // A planet with an orbit ring and a pod dropping towards it.
    cairo_pattern_t* planet = cairo_pattern_create_radial(55, 72, 4, 68, 85, 46);
    addStop(planet, 0.0, hex(0xffb060));
    addStop(planet, 0.6, hex(0xb8481c));
    addStop(planet, 1.0, hex(0x401408));
    cairo_arc(cr, 68, 88, 44, 0, 2 * M_PI);
    cairo_set_source(cr, planet);
    cairo_fill(cr);
    cairo_pattern_destroy(planet);
    cairo_save(cr);
    cairo_translate(cr, 68, 88);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 64, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, hex(0x9fd8ff));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    const Canvas pod = makePod();
    // The pod is 0.4 of its size at (92, 8), so its column 50 falls on x 112 and its feet end near
    // y 37. The glow is centred just below them.
    glow(cr, 112, 44, 14, hex(0xffd080, 0.9));
    paintSprite(cr, pod, 92, 8, 0.4);
}

namespace {

Canvas makeLogo()
{
    Canvas canvas(420, 160);
    cairo_t* cr = canvas.cr();
    paintEmblem(cr);

    // Wordmark.
    cairo_select_font_face(cr, "Gentium Basic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 112);
    cairo_move_to(cr, 150, 112);
    // Turning the letters into a path lets one outline take both the gradient fill and the orange
    // stroke.
    cairo_text_path(cr, "OVIX");
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, 30, 0, 112);
    addStop(metal, 0.0, hex(0xffffff));
    // The stops at 0.5 and 0.52 almost touch, which makes a sharp dark edge across the letters,
    // here between y 71 and about 72.6, like a horizon mirrored in metal.
    addStop(metal, 0.5, hex(0xa8c4e0));
    addStop(metal, 0.52, hex(0x6f8fb0));
    addStop(metal, 1.0, hex(0xd8e8f8));
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    setColour(cr, hex(0xe07a1e));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawText(cr, "COLONY  RESCUE", Face::Mono, 20, 290, 146, hex(0xffc070), Align::Centre);
    return canvas;
}

// The same metal lettering as the logo, but centred and at any size. The save and restore keep the
// font, line width and source from reaching the caller's later drawing.
void drawTitle(cairo_t* cr, double centreX, double baseline, double size)
{
    cairo_save(cr);
    cairo_select_font_face(cr, "Gentium Basic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents{};
    // The font and size must be set before measuring. Centring goes by the advance width, which
    // includes the space at the sides of the letters.
    cairo_text_extents(cr, "OVIX", &extents);
    cairo_move_to(cr, centreX - extents.x_advance / 2, baseline);
    cairo_text_path(cr, "OVIX");
    setColour(cr, hex(0x000000, 0.6));
    cairo_set_line_width(cr, 10.0);
    // This wide dark stroke lies half inside the letters, where the fill then covers it, so about
    // 5 units remain as a dark rim outside.
    cairo_stroke_preserve(cr);
    // The gradient covers the height of the capitals as a share of the size: size 130 on baseline
    // 150 runs from y 59 to 150.
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, baseline - size * 0.7, 0, baseline);
    addStop(metal, 0.0, hex(0xffffff));
    addStop(metal, 0.5, hex(0xa8c4e0));
    addStop(metal, 0.52, hex(0x6f8fb0));
    addStop(metal, 1.0, hex(0xd8e8f8));
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    setColour(cr, hex(0xe07a1e));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The ships go over the night scene before the title and plates, so words stay on top where they
// meet.
Canvas makeSplash()
{
    Canvas canvas = makeColonyScene(SceneMood::Night, 11);
    cairo_t* cr = canvas.cr();
    mothership(cr, 520, 212, 1.0);
    const Canvas pod = makePod();
    descendingPod(cr, pod, 600, 250, 0.35);
    descendingPod(cr, pod, 120, 300, 0.5);
    descendingPod(cr, pod, 30, 200, 0.3);
    // The version label sits in the top-left corner, which stays dark.
    fillRect(cr, 0, 0, 50, 24, hex(0x000000, 0.6));
    drawTitle(cr, 400, 150, 130);
    // The spacing is applied after the translation, which is why spacedOut has to cope with UTF-8.
    // In English the 13 characters grow to 25.
    drawTextShadowed(cr, spacedOut(_("COLONY RESCUE")), Face::Mono, 20, 400, 190, hex(0xffc070), Align::Centre, 780);
    calmPlate(cr, 238, 362, 128, 216);
    plaque(cr, 494, 487, 127, 66, _("CREDITS"));
    return canvas;
}

Canvas makeCredits()
{
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 372, 40, 416, 440, 12);
    setColour(cr, hex(0x05080e, 0.86));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x6f8fb0));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    const Colour heading = hex(0xffc070);
    const Colour body = hex(0xdfe8f2);
    drawTextShadowed(cr, _("CREDITS"), Face::Mono, 28, 580, 90, heading, Align::Centre, 396);
    struct Line {
        const char* text;
        bool isHeading;
    };
    const Line lines[] = {
        {N_("OVIX - Colony Rescue"), true},
        {N_("A lander and colony game"), false},
        {N_("Game design and code"), true},
        {N_("The OVIX team"), false},
        {N_("Art"), true},
        {N_("Procedurally drawn with cairo"), false},
        {N_("Music, effects and radio voices"), true},
        {N_("Synthesised and encoded with Ogg Vorbis"), false},
        {N_("Fonts"), true},
        // The font's name and its licence's are names, the same in every language.
        {"Gentium Basic (SIL OFL 1.1)", false},
        {N_("OCR-A (public domain)"), false},
        {N_("Thanks for playing!"), true},
    };
    double y = 135;
    for (const Line& line : lines) {
        if (line.isHeading) {
            y += 8;
            drawText(cr, _(line.text), Face::Serif, 20, 580, y, heading, Align::Centre, 396);
        } else {
            drawText(cr, _(line.text), Face::Serif, 17, 580, y, body, Align::Centre, 396);
        }
        y += 25;
    }
    // Over the title's CREDITS plaque, which must not show through.
    // TRANSLATORS: the plate under the credits that closes them, at most 11 letters
    plaque(cr, 494, 487, 127, 66, _("CLOSE"), true);
    return canvas;
}

// The plate is painted after the ship and dims the part of the hull that lies right of x 90.
Canvas makeWin()
{
    Canvas canvas = makeColonyScene(SceneMood::Dawn, 21);
    cairo_t* cr = canvas.cr();
    const Canvas pod = makePod();
    descendingPod(cr, pod, 230, 250, 0.4);
    mothership(cr, 60, 150, 0.7);
    roundedRect(cr, 90, 40, 620, 150, 14);
    setColour(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
    drawTextShadowed(cr, _("MISSION"), Face::Serif, 54, 400, 100, hex(0xffd070), Align::Centre, 600);
    drawTextShadowed(cr, _("ACCOMPLISHED"), Face::Serif, 54, 400, 152, hex(0xffd070), Align::Centre, 600);
    drawTextShadowed(cr, _("Every colonist is home. The colony thrives."), Face::Serif, 20, 400, 180, hex(0xf4f0e0),
                     Align::Centre, 600);
    calmPlate(cr, 0, 486, 112, 102);
    return canvas;
}

// Uses the ruined scene, with a plate behind the two lines of text so that they stand out from
// smoke and haze.
Canvas makeLost()
{
    Canvas canvas = makeColonyScene(SceneMood::Ruined, 31);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 120, 50, 560, 130, 14);
    setColour(cr, hex(0x000000, 0.5));
    cairo_fill(cr);
    drawTextShadowed(cr, _("MISSION FAILED"), Face::Serif, 54, 400, 118, hex(0xff5a3a), Align::Centre, 540);
    drawTextShadowed(cr, _("The colony is lost to the dust."), Face::Serif, 20, 400, 156, hex(0xe8ddd0),
                     Align::Centre, 540);
    calmPlate(cr, 392, 494, 320, 54);
    return canvas;
}

} // namespace

// Leaves 28 percent of the picture showing through. The thin border reuses the path that the fill
// preserved.
void calmPlate(cairo_t* cr, double x, double y, double width, double height)
{
    roundedRect(cr, x, y, width, height, 10);
    setColour(cr, hex(0x03060b, 0.72));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x6f8fb0, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// All positions are fixed for 800 by 600. The seed drives the stars, and offsets of it drive the
// ground and the smoke, so one seed varies several parts without giving them the same number.
Canvas makeColonyScene(SceneMood mood, int seed)
{
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    canvas.paintImage(makeStarField(800, 600, seed, false), 0, 0);
    // The tint goes over the stars but under the planet, ground and buildings, so it colours only
    // the sky. It starts fully transparent at y 180 to avoid a visible edge.
    if (mood == SceneMood::Dawn) {
        fillVertical(cr, 0, 180, 800, 300, hex(0xff8040, 0.0), hex(0xff9050, 0.55));
        glow(cr, 640, 440, 200, hex(0xffe0a0, 0.6));
    }
    if (mood == SceneMood::Ruined) {
        fillVertical(cr, 0, 150, 800, 330, hex(0x6a4a30, 0.0), hex(0x8a6040, 0.6));
    }
    const int planet = mood == SceneMood::Night ? 2 : (mood == SceneMood::Dawn ? 4 : 6);
    canvas.paintImage(makePlanet(planet), mood == SceneMood::Night ? 560 : 520, 210);
    canvas.paintImage(makeSurface(800, seed + 5), 0, 420);

    const Canvas antenna = makeAntenna();
    const Colour windowLight = mood == SceneMood::Ruined ? hex(0x2a2418) : hex(0xf6fa83);
    // Window lights sit behind the body, as in the game.
    for (const auto& rect : {std::array<double, 4>{610, 380, 38, 47}, std::array<double, 4>{623, 460, 47, 32},
                             std::array<double, 4>{750, 405, 56, 28}, std::array<double, 4>{615, 351, 37, 8},
                             std::array<double, 4>{475, 400, 23, 31}, std::array<double, 4>{491, 380, 45, 6}}) {
        // These rectangles are the windowHole calls of makeStationBody moved by the body's
        // position (455, 346): the hole at (155, 34) becomes (610, 380). If the body or a window
        // moves, the lights must follow.
        fillRect(cr, rect[0], rect[1], rect[2], rect[3], windowLight);
    }
    // The ruined colony keeps just one of its three antennas. They are drawn before the body, so
    // its walls hide their feet.
    if (mood != SceneMood::Ruined) {
        paintSprite(cr, antenna, 605, 260);
        paintSprite(cr, antenna, 691, 300);
    }
    paintSprite(cr, antenna, 539, 340);
    // The buildings and the pad share one ground line: 433 + 93, 346 + 180, 426 + 100 and 486 + 40
    // all give 526. The base goes after the body because it covers the body's lower part.
    paintSprite(cr, makeStructureB(), 339, 433);
    paintSprite(cr, makeStationBody(), 455, 346);
    paintSprite(cr, makeStationBase(), 455, 426);
    const Canvas lamp = makeFloodlight();
    if (mood != SceneMood::Ruined) {
        // These positions repeat those of the two lamps below, and 3 and 36 are near the middle of
        // the lamp's two heads. Each cone widens from the head to 28 across and fades to nothing;
        // the lamps are painted later over the cone tips.
        for (const auto& [lx, ly] : {std::pair{450.0, 445.0}, std::pair{680.0, 465.0}}) {
            for (const double head : {3.0, 36.0}) {
                cairo_move_to(cr, lx + head, ly + 3);
                cairo_line_to(cr, lx + head - 14, ly + 68);
                cairo_line_to(cr, lx + head + 14, ly + 68);
                cairo_close_path(cr);
                cairo_pattern_t* cone = cairo_pattern_create_linear(0, ly, 0, ly + 68);
                addStop(cone, 0.0, hex(0xfff6c8, 0.45));
                addStop(cone, 1.0, hex(0xfff6c8, 0.0));
                cairo_set_source(cr, cone);
                cairo_fill(cr);
                cairo_pattern_destroy(cone);
            }
        }
        glow(cr, 787, 372, 10, hex(0xff3030, 0.9));
    }
    paintSprite(cr, lamp, 450, 445);
    paintSprite(cr, lamp, 680, 465);
    paintSprite(cr, makePad(), 50, 486);

    if (mood == SceneMood::Ruined) {
        // Scorched walls, dust haze and burning wreckage.
        Random random(static_cast<std::uint64_t>(seed));
        // The scorch marks come after the buildings so that they darken the walls, and the smoke
        // then rises in front of them.
        for (int i = 0; i < 14; ++i) {
            glow(cr, random.range(470, 790), random.range(360, 520), random.range(14, 30), hex(0x1a1008, 0.8));
        }
        smoke(cr, 560, 420, 240, seed + 1);
        smoke(cr, 700, 380, 260, seed + 2);
        smoke(cr, 390, 470, 160, seed + 3);
        smoke(cr, 120, 500, 140, seed + 4);
        // Painted last, so the dust veils the whole lower picture, buildings and smoke included.
        fillVertical(cr, 0, 380, 800, 220, hex(0xa07850, 0.1), hex(0xa07850, 0.5));
    } else {
        // The pod's feet end at y 490, inside the pad's deck that starts at 486, so it has to be
        // drawn after the pad.
        paintSprite(cr, makePod(), 63, 417);
    }
    return canvas;
}

bool writeLocalisedScenes(const std::string& outDir)
{
    return savePng(makeSplash(), outDir + "splash.png") && savePng(makeCredits(), outDir + "credits.png") &&
           savePng(makeWin(), outDir + "finalwin.png") && savePng(makeLost(), outDir + "lost.png");
}

// Saving stops at the first failure, because && skips the rest. Files already written stay in
// place.
bool writeScenes(const std::string& outDir)
{
    return savePng(makeLogo(), outDir + "logo.png") && savePng(makeSplash(), outDir + "splash.png") &&
           savePng(makeCredits(), outDir + "credits.png") && savePng(makeWin(), outDir + "finalwin.png") &&
           savePng(makeLost(), outDir + "lost.png");
}
