#include "images/Briefings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "images/Backdrops.h"
#include "images/Paint.h"
#include "images/Random.h"
#include "images/Scenes.h"
#include "images/WorldSprites.h"
#include "Translation.h"

namespace {

// Strings here are keys marked for translation; the lookup happens when a page is drawn. The
// supply flags build on each other: the goal sentence for power also names water and food, and the
// one for food also names water, so a row that sets a later flag should set the earlier ones. A
// men count of 0 hides the rescue goal and both head-count chips, whatever women holds.
struct Mission {
    const char* name;
    int men;
    int women;
    bool water;
    bool food;
    bool power;
    bool meteors;
    bool storms;
    bool showers;
    std::vector<const char*> story;
};

const Mission missions[10] = {
    {N_("First Breath"), 0, 0, false, false, false, false, false, false,
     {N_("The base is short of air. Raise the air"), N_("reserve to 400."), N_("Only air and fuel canisters fall. Steer air"),
      N_("canisters onto the pad; a canister caught"), N_("in flight refills the pod, not the base.")}},
    {N_("Running Water"), 27, 26, true, false, false, false, false, false,
     {N_("More colonists are waiting in orbit."), N_("Water tanks now fall from the mothership:"), N_("let them land on the pad.")}},
    {N_("Stones from the Sky"), 57, 56, true, true, false, true, false, false,
     {N_("Single meteors now strike the plain."), N_("The power shield stops them while its"), N_("power lasts. Food crates join the drops.")}},
    {N_("Dark Dome"), 91, 90, true, true, true, true, false, false,
     {N_("An accident drained the shield to zero and"), N_("cost us 10 men and 7 women."),
      N_("Bonus points turn into shield power when"), N_("a pod docks. Restore the dome to 400.")}},
    {N_("Dust Season"), 111, 110, true, true, false, false, true, false,
     {N_("Dust storms sweep the plain. The wind"), N_("pushes pods and canisters sideways."), N_("Fight the drift and land straight.")}},
    {N_("Burning Rain"), 130, 140, true, true, false, false, false, true,
     {N_("Meteor showers rain burning rocks"), N_("across the plain. Keep the pods"), N_("clear of the fire.")}},
    {N_("Storm Front"), 160, 155, true, true, false, true, true, false,
     {N_("Meteors and dust storms together."), N_("Watch the shield power and the wind.")}},
    {N_("Firestorm"), 190, 190, true, true, false, true, false, true,
     {N_("Single meteors and meteor showers."), N_("The sky is never quiet now.")}},
    {N_("Red Horizon"), 220, 230, true, true, false, false, true, true,
     {N_("Dust storms and meteor showers."), N_("Fly carefully: the wind carries the fire.")}},
    {N_("Exodus"), 250, 250, true, true, false, true, true, true,
     {N_("Everything at once. The last colonists"), N_("are coming down. Bring them all home.")}},
};

// Indexed by level - 1, with planet numbers from 1 to 8: level 1 shows planet 2 and level 10
// planet 4. Some planets serve two levels.
const int missionPlanet[10] = {2, 1, 5, 8, 3, 6, 7, 3, 7, 4};

const Colour heading = hex(0xffc070);
const Colour body = hex(0xe6edf5);
const Colour dim = hex(0x8fa5bd);

void bullet(cairo_t* cr, double x, double y, const Colour& colour)
{
    // The y passed in is the baseline of the text beside it, so the dot is lifted by 5 to sit at
    // mid-letter height.
    cairo_arc(cr, x, y - 5, 3, 0, 2 * M_PI);
    setColour(cr, colour);
    cairo_fill(cr);
}

// A small meteor streak for the viewscreen.
void streak(cairo_t* cr, double x, double y, double length, double size)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - length, y - length * 0.8);
    // The gradient runs along the same line as the stroke, from the head at (x, y) to a clear end
    // up and to the left, so the tail fades out instead of stopping.
    cairo_pattern_t* tail = cairo_pattern_create_linear(x, y, x - length, y - length * 0.8);
    addStop(tail, 0.0, hex(0xffc060, 0.9));
    addStop(tail, 1.0, hex(0xff4010, 0.0));
    cairo_set_source(cr, tail);
    cairo_set_line_width(cr, size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern while it is the source, so this drops
    // only the one made here.
    cairo_pattern_destroy(tail);
    cairo_arc(cr, x, y, size * 0.8, 0, 2 * M_PI);
    setColour(cr, hex(0x6a4a38));
    cairo_fill(cr);
}

void viewscreen(cairo_t* cr, const Canvas& scene, const Mission& mission, int level)
{
    const double x = 470;
    const double y = 150;
    const double width = 300;
    const double height = 225;
    fillRect(cr, x - 4, y - 4, width + 8, height + 8, hex(0x5b6878));
    fillRect(cr, x - 2, y - 2, width + 4, height + 4, hex(0x1a2029));
    // Everything up to the matching restore is clipped to the screen and scaled by 0.375 on both
    // axes, so the overlays can use the scene's own 800 by 600 coordinates. A streak of length 90
    // comes out about 34 pixels wide on the page, and the clip keeps streaks and dust off the
    // frame.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / 800.0, height / 600.0);
    cairo_set_source_surface(cr, scene.surface(), 0, 0);
    cairo_paint(cr);
    // Seeding from the level gives each briefing its own pattern. The meteor, shower and storm
    // loops share this sequence, so turning one on shifts the positions in those after it.
    Random random(static_cast<std::uint64_t>(level) * 13);
    if (mission.meteors) {
        for (int i = 0; i < 3; ++i) {
            streak(cr, random.range(200, 700), random.range(120, 330), 90, 10);
        }
    }
    if (mission.showers) {
        for (int i = 0; i < 9; ++i) {
            streak(cr, random.range(50, 750), random.range(250, 480), 40, 5);
        }
    }
    if (mission.storms) {
        for (int i = 0; i < 7; ++i) {
            glow(cr, random.range(0, 800), random.range(330, 520), random.range(120, 200), hex(0xc8a882, 0.45));
        }
    }
    if (mission.power) {
        cairo_save(cr);
        cairo_translate(cr, 605, 565);
        cairo_scale(cr, 1.0, 1.0);
        // From pi to 2 pi is the upper half, as y grows downward. The dome spans 320 to 890 around
        // x = 605, and the clip cuts it at 800.
        cairo_arc(cr, 0, 0, 285, M_PI, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, hex(0xa0a0ff, 0.6));
        cairo_set_line_width(cr, 4.0);
        // The temporary array lives until the end of this statement, which is enough because cairo
        // copies the dash lengths.
        cairo_set_dash(cr, std::array<double, 2>{18, 14}.data(), 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_restore(cr);
    // Back in page coordinates: one faint dark line in every three rows, 75 in all, laid over the
    // overlays as well so they look like part of the feed.
    for (double sy = y; sy < y + height; sy += 3) {
        fillRect(cr, x, sy, width, 1, hex(0x000000, 0.15));
    }
    drawText(cr, _("SURFACE FEED"), Face::Mono, 10, x + 6, y + 14, hex(0x7cf08a), Align::Left, width - 12);
}

void goalChip(cairo_t* cr, double x, double y, const std::string& name, const std::string& value)
{
    roundedRect(cr, x, y, 96, 44, 5);
    setColour(cr, hex(0x101a26, 0.9));
    // Preserving the path lets the outline below use the same rounded shape; a plain fill would
    // have cleared it.
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x4f6a88));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    drawText(cr, name, Face::Mono, 10, x + 48, y + 15, dim, Align::Centre, 92);
    drawText(cr, value, Face::Serif, 20, x + 48, y + 37, hex(0xffffff), Align::Centre);
}

// The level must be 1 to 10, as it indexes both tables unchecked. The scene is only read, so the
// caller can pass the same one each time.
Canvas makeBriefing(int level, const Canvas& scene)
{
    const Mission& mission = missions[level - 1];
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    // The sky covers the whole canvas, so it has to be painted first. It need not tile here, and
    // the level in the seed gives every page different stars.
    canvas.paintImage(makeStarField(800, 600, 100 + level, false), 0, 0);
    canvas.paintImage(makePlanet(missionPlanet[level - 1]), 150, 330, 0.35);
    fillVertical(cr, 0, 0, 800, 130, hex(0x0a1422, 0.95), hex(0x0a1422, 0.6));
    fillRect(cr, 0, 128, 800, 2, hex(0xe07a1e));
    drawText(cr, _("MISSION BRIEFING"), Face::Mono, 16, 40, 42, dim, Align::Left, 720);
    drawTextShadowed(cr, withNumbers(_("Level %d"), {level}), Face::Serif, 54, 40, 104, hex(0xffffff), Align::Left, 330);
    drawTextShadowed(cr, _(mission.name), Face::Serif, 30, 760, 104, heading, Align::Right, 380);

    calmPlate(cr, 24, 146, 426, 372);
    drawText(cr, _("OBJECTIVES"), Face::Mono, 15, 44, 176, heading, Align::Left, 396);
    double y = 206;
    std::vector<std::string> goals;
    if (mission.men > 0) {
        goals.push_back(withNumbers(_("Rescue %d men and %d women"), {mission.men, mission.women}));
    }
    // Whole sentences, so each language words its own list.
    if (mission.power) {
        goals.push_back(_("Air, water, food and shield power at 400"));
    } else if (mission.food) {
        goals.push_back(_("Air, water and food at 400"));
    } else if (mission.water) {
        goals.push_back(_("Air and water at 400"));
    } else {
        goals.push_back(_("Air at 400"));
    }
    for (const std::string& goal : goals) {
        bullet(cr, 52, y, heading);
        drawText(cr, goal, Face::Serif, 20, 64, y, body, Align::Left, 380);
        y += 28;
    }
    // The text flows down from the goals: with two of them y goes from 206 to 262, so SITUATION
    // lands at 274 and the story starts at 304.
    y += 12;
    drawText(cr, _("SITUATION"), Face::Mono, 15, 44, y, heading, Align::Left, 396);
    y += 30;
    for (const char* line : mission.story) {
        drawText(cr, _(line), Face::Serif, 19, 48, y, body, Align::Left, 396);
        y += 25;
    }

    viewscreen(cr, scene, mission, level);
    double chipX = 470;
    if (mission.men > 0) {
        goalChip(cr, chipX, 392, _("MEN"), std::to_string(mission.men));
        goalChip(cr, chipX + 102, 392, _("WOMEN"), std::to_string(mission.women));
        // Two chips of 96 with gaps of 6 move the supplies chip to 674, where it ends at 770,
        // level with the right edge of the viewscreen. Without colonists it takes the first place.
        chipX += 204;
    }
    goalChip(cr, chipX, 392, _("SUPPLIES"), "400");
    std::string hazards;
    if (!mission.meteors && !mission.storms && !mission.showers) {
        hazards = _("Hazards: none reported");
    } else {
        std::vector<std::string> names;
        if (mission.meteors) {
            names.push_back(_("meteors"));
        }
        if (mission.storms) {
            names.push_back(_("dust storms"));
        }
        if (mission.showers) {
            names.push_back(_("meteor showers"));
        }
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i) {
            list += (i == 0 ? "" : ", ") + names[i];
        }
        // TRANSLATORS: %s is a list of hazards joined by commas: meteors, dust storms, meteor showers.
        hazards = _("Hazards: %s");
        // A translation has to keep the %s: without it find returns npos, and replace throws for
        // that position.
        hazards.replace(hazards.find("%s"), 2, list);
    }
    // A long list goes on two lines, broken after a comma, and the hint moves down under it.
    constexpr double hazardRoom = 310;
    double hintY = 492;
    if (textWidth(cr, hazards, Face::Serif, 17) > hazardRoom) {
        // Tries the last comma first and moves left until the first part fits. "Hazards: meteors,
        // dust storms, meteor showers" breaks before "meteor showers" if that is enough, otherwise
        // after "meteors,". Searching from cut - 1 ensures progress, and the test for cut > 0
        // keeps that from wrapping.
        std::size_t cut = hazards.rfind(", ");
        while (cut != std::string::npos && cut > 0 &&
               textWidth(cr, hazards.substr(0, cut + 1), Face::Serif, 17) > hazardRoom) {
            cut = hazards.rfind(", ", cut - 1);
        }
        // The first line keeps its comma, and cut + 2 skips the comma and space. If no break fits,
        // the whole text stays on the first line and the second is empty.
        const std::string first = cut == std::string::npos ? hazards : hazards.substr(0, cut + 1);
        const std::string second = cut == std::string::npos ? "" : hazards.substr(cut + 2);
        drawText(cr, first, Face::Serif, 17, 470, 458, hex(0xff9a70), Align::Left, hazardRoom);
        drawText(cr, second, Face::Serif, 17, 486, 478, hex(0xff9a70), Align::Left, hazardRoom - 16);
        hintY = 502;
    } else {
        drawText(cr, hazards, Face::Serif, 17, 470, 466, hex(0xff9a70), Align::Left, hazardRoom);
    }
    drawText(cr, _("Press H in flight for help, M to read this again."), Face::Serif, 15, 470, hintY, dim,
             Align::Left, 325);

    // The Help and Start buttons sit on this plain band at the bottom left.
    fillVertical(cr, 0, 532, 800, 68, hex(0x0a1422, 0.7), hex(0x0a1422, 0.95));
    fillRect(cr, 0, 532, 800, 1, hex(0x4f6a88));
    drawText(cr, _("Good luck, pilot."), Face::Serif, 20, 760, 572, heading, Align::Right, 420);
    return canvas;
}

Canvas makeHelp()
{
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    canvas.paintImage(makeStarField(800, 600, 77, false), 0, 0);
    fillVertical(cr, 0, 0, 800, 70, hex(0x0a1422, 0.95), hex(0x0a1422, 0.7));
    fillRect(cr, 0, 68, 800, 2, hex(0xe07a1e));
    drawTextShadowed(cr, _("Pilot's Handbook"), Face::Serif, 40, 30, 50, hex(0xffffff), Align::Left, 500);
    drawText(cr, _("OVIX FLIGHT MANUAL"), Face::Mono, 13, 770, 44, dim, Align::Right, 230);

    calmPlate(cr, 20, 86, 360, 450);
    drawText(cr, _("CONTROLS"), Face::Mono, 15, 36, 114, heading, Align::Left, 330);
    // The rows of keys are drawn by the game over the picture, with the keys the player has bound.

    calmPlate(cr, 396, 86, 384, 450);
    const struct {
        const char* title;
        std::vector<const char*> lines;
    } sections[] = {
        {N_("LANDING"),
         {N_("Keep the DESCENT readout below 1.0"), N_("(yellow means too fast)."), N_("Keep the DRIFT needle in the green band."),
          N_("Set the pod down centred on the pad.")}},
        {N_("CANISTERS"),
         {N_("Touch air and fuel canisters while they"), N_("drift slowly to catch them. A fuel cargo"),
          N_("doubles the thrusters. Water and food"), N_("must land on the pad by themselves.")}},
        {N_("BONUS"),
         {N_("Bonus points become shield power when"), N_("a pod docks; a crash loses them."), N_("A free pod every 50 colonists.")}},
    };
    double y = 114;
    for (const auto& section : sections) {
        drawText(cr, _(section.title), Face::Mono, 15, 412, y, heading, Align::Left, 360);
        y += 26;
        for (const char* line : section.lines) {
            drawText(cr, _(line), Face::Serif, 17, 414, y, body, Align::Left, 358);
            y += 22;
        }
        y += 14;
    }
    // The Return button sits at the bottom right; the band under it stays plain.
    fillVertical(cr, 0, 544, 800, 56, hex(0x0a1422, 0.7), hex(0x0a1422, 0.95));
    drawText(cr, _("Land them softly."), Face::Serif, 18, 30, 578, heading, Align::Left, 500);
    return canvas;
}

} // namespace

bool writeBriefings(const std::string& outDir)
{
    // Drawn once outside the loop, since every briefing shows the same colony and adds its own
    // hazards on the page.
    const Canvas scene = makeColonyScene(SceneMood::Night, 55);
    for (int level = 1; level <= 10; ++level) {
        if (!savePng(makeBriefing(level, scene), outDir + "cutscene" + std::to_string(level) + ".png")) {
            return false;
        }
    }
    // The help page is reached only if all ten briefings were saved; a failure above returns at
    // once and leaves the pages already written.
    return savePng(makeHelp(), outDir + "help.png");
}
