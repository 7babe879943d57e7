#include "images/Backdrops.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/AssetCatalogue.h"
#include "images/Paint.h"
#include "images/Random.h"

namespace {

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// The cubic is flat at both ends, so blends begin and end without a crease. Edges given in falling
// order make a falling ramp: with 1.0 and 0.96, x = 1.0 gives 0 and x = 0.96 gives 1. The edges
// must differ, because their difference is the divisor.
double smoothStep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Surface colour of a planet at a point of its lit sphere: the normal (nx, ny, nz) with nz toward the viewer,
// and longitude and latitude in radians.
using SurfaceFunction = std::function<Colour(double nx, double ny, double longitude, double latitude)>;

// Radius and centre are in pixels, while atmosphereWidth is a fraction of the radius: 0.06 on a
// radius of 50 gives a halo 3 pixels wide. The surface function must be set before rendering,
// since calling an empty std::function throws.
struct PlanetLook {
    double radius = 50.0;
    double centreX = 60.0;
    double centreY = 60.0;
    Colour atmosphere;
    double atmosphereWidth = 0.06;
    SurfaceFunction surface;
};

void renderSphere(RgbaImage& image, const PlanetLook& look)
{
    // The light comes from the upper left and from the viewer's side, as rows grow downward. The
    // squares of the three parts add up to 0.9992, so the dot product below can serve as a cosine;
    // keep the length near 1 when moving the light.
    const double lightX = -0.62;
    const double lightY = -0.48;
    const double lightZ = 0.62;
    const double outer = look.radius * (1.0 + look.atmosphereWidth);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Four samples per pixel keep the limb smooth.
            double r = 0.0;
            double g = 0.0;
            double b = 0.0;
            double a = 0.0;
            for (int s = 0; s < 4; ++s) {
                // Bit by bit, s = 0..3 visits the four quarter centres: s % 2 picks column offset
                // 0.25 or 0.75, and s / 2 does the same for the row.
                const double px = x + 0.25 + 0.5 * (s % 2) - look.centreX;
                const double py = y + 0.25 + 0.5 * (s / 2) - look.centreY;
                const double d = std::hypot(px, py);
                if (d < look.radius) {
                    const double nx = px / look.radius;
                    const double ny = py / look.radius;
                    // The max keeps rounding near the limb from handing sqrt a negative number. As
                    // nz is not negative, longitude stays within a quarter turn of the centre;
                    // latitude grows downward with the rows.
                    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
                    const double longitude = std::atan2(nx, nz);
                    const double latitude = std::asin(std::clamp(ny, -1.0, 1.0));
                    const Colour base = look.surface(nx, ny, longitude, latitude);
                    const double light = std::max(0.0, nx * lightX + ny * lightY + nz * lightZ);
                    // The 0.08 keeps the night side from going fully black; a point facing the
                    // light reaches 0.93.
                    const double lit = 0.08 + 0.85 * std::pow(light, 0.8);
                    // The cube keeps the atmosphere tint close to the edge: it is 0 at the centre,
                    // 0.125 where nz is 0.5, and nears 1 at the limb. An unlit limb still takes
                    // 0.165 of the atmosphere colour.
                    const double limb = std::pow(1.0 - nz, 3.0);
                    const Colour c = mix(shade(base, lit), look.atmosphere, limb * 0.55 * (0.3 + light));
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += 1.0;
                } else if (d < outer) {
                    // The halo fades from the limb to its outer edge, and the square makes it thin
                    // out quickly. The side away from the light keeps a quarter of the strength.
                    // With a zero width this branch is never entered, so the division by the width
                    // cannot meet zero.
                    const double t = 1.0 - (d - look.radius) / (outer - look.radius);
                    const double side = std::max(0.0, (px * lightX + py * lightY) / d);
                    const double haze = t * t * (0.25 + 0.75 * side) * look.atmosphere.a;
                    r += look.atmosphere.r * haze;
                    g += look.atmosphere.g * haze;
                    b += look.atmosphere.b * haze;
                    a += haze;
                }
            }
            // Each sample was added in proportion to its opacity, so dividing by the sum gives
            // back the plain colour, and a quarter of the sum is the pixel's opacity. Two samples
            // on the disc and two in empty space give a = 2, hence the mean of those two colours
            // at opacity 0.5. Pixels that no sample touched are left alone.
            if (a > 0.0) {
                image.set(x, y, r / a, g / a, b / a, a / 4.0);
            }
        }
    }
}

struct Crater {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

std::vector<Crater> scatterCraters(int seed, int count, double minRadius, double maxRadius)
{
    Random random(static_cast<std::uint64_t>(seed));
    std::vector<Crater> craters;
    for (int i = 0; i < count; ++i) {
        // Squaring the draw favours small craters: between 0.04 and 0.22, a draw of 0.5 gives a
        // radius of 0.085, not 0.13.
        const double size = random.unit();
        craters.push_back(Crater{random.range(-1.0, 1.0), random.range(-1.0, 1.0),
                                 minRadius + (maxRadius - minRadius) * size * size});
    }
    return craters;
}

// Darkens crater floors and lights their rims; coordinates in the sphere's projected unit disc.
double craterShade(const std::vector<Crater>& craters, double nx, double ny)
{
    // The distance is measured in crater radii. A floor runs from 0.78 at its centre to 0.865 near
    // the rim, and the rim between 0.85 and 1.1 brightens by 1.18. Factors multiply, so
    // overlapping craters deepen or cancel one another. A radius of zero would divide by zero.
    double factor = 1.0;
    for (const Crater& crater : craters) {
        const double d = std::hypot(nx - crater.x, ny - crater.y) / crater.radius;
        if (d < 0.85) {
            factor *= 0.78 + 0.1 * d;
        } else if (d < 1.1) {
            factor *= 1.18;
        }
    }
    return factor;
}

Colour bands(double latitude, double longitude, int seed, const std::vector<Colour>& palette, double frequency)
{
    // The noise bends the bands: it shifts the phase of the sine, so the stripes waver along the
    // longitude instead of running straight.
    const double wobble = fractalNoise(longitude * 2.0 + 10.0, latitude * 6.0, 4, seed) - 0.5;
    const double t = 0.5 + 0.5 * std::sin(latitude * frequency + wobble * 3.0);
    const double position = t * (palette.size() - 1);
    // The cap matters at t = 1: with five colours the position is 4.0, the index is held at 3 and
    // the fraction becomes 1, which yields the last colour without reading past it. The palette
    // needs at least two colours, or the unsigned subtraction wraps.
    const std::size_t index = std::min(palette.size() - 2, static_cast<std::size_t>(position));
    return mix(palette[index], palette[index + 1], position - index);
}

// In each look the centre must leave room for radius * (1 + atmosphereWidth) inside the picture
// that makePlanet allots, or the halo is cut off. Planet 1 reaches 69.96 pixels from a centre at
// 70.
PlanetLook planetLook(int number)
{
    PlanetLook look;
    switch (number) {
    case 1: {
        look.radius = 66;
        look.centreX = look.centreY = 70;
        look.atmosphere = hex(0x8a8a90, 0.15);
        const auto craters = scatterCraters(11, 38, 0.04, 0.22);
        // The craters are captured by copy because the function outlives this block and is called
        // later by renderSphere.
        look.surface = [craters](double nx, double ny, double longitude, double latitude) {
            const double n = fractalNoise(longitude * 3.0 + 4.0, latitude * 3.0 + 4.0, 5, 12);
            const double tone = (0.42 + 0.35 * n) * craterShade(craters, nx, ny);
            return Colour{tone, tone, tone * 1.04, 1.0};
        };
        break;
    }
    case 2:
        look.radius = 104;
        look.centreX = look.centreY = 110;
        look.atmosphere = hex(0x6fb4ff, 0.8);
        // Narrower than the default, which would reach 110.24 pixels from a centre only 110 from
        // the border; this one ends at 109.2.
        look.atmosphereWidth = 0.05;
        look.surface = [](double, double, double longitude, double latitude) {
            const double land = fractalNoise(longitude * 2.2 + 3.0, latitude * 2.2 + 7.0, 5, 21);
            const double cloud = fractalNoise(longitude * 3.0 + 9.0, latitude * 5.0, 5, 22);
            // One noise field decides both land and sea. Just above 0.52 the ramp is still 0, so
            // coasts begin in plain green, and the sea gets lighter toward the shore.
            Colour c = land > 0.52 ? mix(hex(0x3f7a35), hex(0x8a7a4a), smoothStep(0.55, 0.75, land))
                                   : mix(hex(0x0d2f66), hex(0x1f5c9c), land * 1.6);
            // Latitude is in radians, so the white caps start about 69 degrees from the equator.
            // Clouds are mixed in afterwards and so lie over the caps as well.
            if (std::abs(latitude) > 1.2) {
                c = hex(0xe8eef2);
            }
            return mix(c, hex(0xf4f7fa), smoothStep(0.5, 0.72, cloud) * 0.9);
        };
        break;
    case 3:
        look.radius = 88;
        look.centreX = 190;
        look.centreY = 120;
        look.atmosphere = hex(0xf0d9a8, 0.35);
        look.surface = [](double, double, double longitude, double latitude) {
            return bands(latitude, longitude, 31,
                         {hex(0x8a6a45), hex(0xd9c08f), hex(0xb8895a), hex(0xefdcb4), hex(0x9c7a50)}, 9.0);
        };
        break;
    case 4:
        look.radius = 122;
        look.centreX = look.centreY = 130;
        look.atmosphere = hex(0xff8a4a, 0.6);
        look.surface = [](double nx, double ny, double longitude, double latitude) {
            Colour c = bands(latitude, longitude, 41,
                             {hex(0x6e1d10), hex(0xc2461e), hex(0xe8843a), hex(0xa3301a), hex(0xf0a050)}, 7.0);
            // An ellipse measured in its own half axes, 0.2 wide and 0.1 high, so 1 is its border.
            // The pale colour is strongest, at 0.8, in the middle and fades to nothing at that
            // border.
            const double storm = std::hypot((nx - 0.25) / 0.2, (ny - 0.3) / 0.1);
            if (storm < 1.0) {
                c = mix(c, hex(0xf6d0a0), (1.0 - storm) * 0.8);
            }
            return c;
        };
        break;
    case 5:
        look.radius = 51;
        look.centreX = look.centreY = 55;
        look.atmosphere = hex(0xcfe8ff, 0.35);
        look.surface = [](double, double, double longitude, double latitude) {
            const double n = fractalNoise(longitude * 3.0 + 2.0, latitude * 3.0, 4, 51);
            // Noise crosses 0.5 along thin winding lines, so the distance from 0.5 is small only
            // near them. Below 0.03 this becomes a crack; a distance of 0.015 gives half the crack
            // colour.
            const double crack = std::abs(fractalNoise(longitude * 4.0, latitude * 4.0 + 5.0, 3, 52) - 0.5);
            Colour c = mix(hex(0x9fb8cc), hex(0xeef6ff), n);
            if (crack < 0.03) {
                c = mix(c, hex(0x4d6f95), 1.0 - crack / 0.03);
            }
            return c;
        };
        break;
    case 6: {
        look.radius = 94;
        look.centreX = look.centreY = 100;
        look.atmosphere = hex(0xe0a070, 0.45);
        const auto craters = scatterCraters(61, 14, 0.05, 0.14);
        look.surface = [craters](double nx, double ny, double longitude, double latitude) {
            const double n = fractalNoise(longitude * 2.5 + 1.0, latitude * 2.5 + 1.0, 5, 62);
            // Stripes across the longitude, with the same noise that tints the ground bending
            // them, so dunes and colour patches follow each other.
            const double dunes = 0.5 + 0.5 * std::sin(longitude * 18.0 + n * 8.0);
            Colour c = mix(hex(0x7a3418), hex(0xc8743a), n);
            c = mix(c, hex(0xd9955a), dunes * 0.25);
            return shade(c, craterShade(craters, nx, ny));
        };
        break;
    }
    case 7:
        look.radius = 112;
        look.centreX = look.centreY = 120;
        look.atmosphere = hex(0xc7a0ff, 0.6);
        look.surface = [](double, double, double longitude, double latitude) {
            return bands(latitude, longitude, 71,
                         {hex(0x3a1f5c), hex(0x7a4fb0), hex(0xb89ae0), hex(0x5a3590), hex(0x9b7ccc)}, 11.0);
        };
        break;
    default:
        look.radius = 84;
        look.centreX = look.centreY = 90;
        look.atmosphere = hex(0x9cff7a, 0.6);
        look.surface = [](double, double, double longitude, double latitude) {
            const double n = fractalNoise(longitude * 2.0 + 6.0, latitude * 3.0, 5, 81);
            const double swirl = fractalNoise(longitude * 4.0 + n * 3.0, latitude * 4.0, 3, 82);
            return mix(mix(hex(0x2f5a1a), hex(0x8fbf2a), n), hex(0xd8e05a), smoothStep(0.55, 0.75, swirl) * 0.7);
        };
        break;
    }
    return look;
}

// The rings of planet 3: a tilted annulus whose far half passes behind the planet.
void addRings(RgbaImage& image, double cx, double cy, double planetRadius)
{
    const double outerX = 186.0;
    const double outerY = 44.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double px = x + 0.5 - cx;
            const double py = y + 0.5 - cy;
            // Dividing by the half axes turns the tilted ring into a circle: rho is 1 on the outer
            // edge. The inner edge at 0.55 lies 102.3 pixels out sideways, which leaves a gap
            // beside the planet's radius of 88.
            const double rho = std::hypot(px / outerX, py / outerY);
            if (rho < 0.55 || rho > 1.0) {
                continue;
            }
            const bool behindPlanet = py < 0.0 && std::hypot(px, py) < planetRadius;
            if (behindPlanet) {
                continue;
            }
            const double stripes = 0.5 + 0.5 * std::sin(rho * 70.0) * std::sin(rho * 23.0);
            // Both ends fade over a short ramp, the outer one by passing its edges in falling
            // order; the dark division near rho 0.8 keeps only 15 percent of the density.
            double density = (0.35 + 0.6 * stripes) * smoothStep(0.55, 0.6, rho) * smoothStep(1.0, 0.96, rho);
            if (rho > 0.78 && rho < 0.81) {
                density *= 0.15;
            }
            Colour ring = mix(hex(0x8c7656), hex(0xe8d6b0), stripes);
            std::uint8_t* p = image.pixel(x, y);
            const double below = p[3] / 255.0;
            const double a = density * 0.85;
            // Ordinary "over" blending on straight alpha. On an empty pixel the result is the ring
            // colour with opacity a; on an opaque one the opacity stays 1 and the ring takes its
            // share a of the colour.
            const double outA = a + below * (1.0 - a);
            if (outA <= 0.0) {
                continue;
            }
            const double mixR = (ring.r * a + p[0] / 255.0 * below * (1.0 - a)) / outA;
            const double mixG = (ring.g * a + p[1] / 255.0 * below * (1.0 - a)) / outA;
            const double mixB = (ring.b * a + p[2] / 255.0 * below * (1.0 - a)) / outA;
            image.set(x, y, mixR * 0.85, mixG * 0.85, mixB * 0.85, outA);
        }
    }
}

RgbaImage makeNebula()
{
    RgbaImage image(240, 140);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double ex = (x - 105.0) / 112.0;
            const double ey = (y - 55.0) / 60.0;
            // Falls from 1 at pixel (105, 55) to 0 on an ellipse with half axes 112 and 60, so the
            // cloud dissolves instead of ending in a hard edge.
            const double falloff = std::max(0.0, 1.0 - (ex * ex + ey * ey));
            const double n = fractalNoise(x * 0.03, y * 0.03, 5, 91);
            const double hue = fractalNoise(x * 0.015 + 3.0, y * 0.015, 3, 92);
            // Noise below about 0.156 leaves holes in the cloud, and opacity never passes 0.6. At
            // the centre, noise of 0.5 gives 0.55 * 0.6 = 0.33.
            const double a = clamp01(falloff * falloff * (n * 1.6 - 0.25)) * 0.6;
            const Colour c = mix(hex(0x30c8c0), hex(0xd040b8), smoothStep(0.35, 0.65, hue));
            image.set(x, y, c.r, c.g, c.b, a);
        }
    }
    return image;
}

} // namespace

RgbaImage makeStarField(int width, int height, int seed, bool tileVertically)
{
    RgbaImage image(width, height);
    // The haze repeats every `height` rows when the sky must tile.
    const int period = tileVertically ? 4 : 0;
    // The whole height spans exactly 4 noise units, matching the period above, so the row after
    // the last would equal row 0. Change the two numbers together.
    const double scale = 4.0 / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double blue = fractalNoise(x * scale, y * scale, 5, seed, 0, period);
            const double purple = fractalNoise(x * scale + 7.0, y * scale, 5, seed + 50, 0, period);
            const double hb = smoothStep(0.45, 0.85, blue);
            const double hp = smoothStep(0.5, 0.85, purple);
            image.set(x, y, 0.015 + 0.05 * hp + 0.01 * hb, 0.017 + 0.03 * hb, 0.035 + 0.11 * hb + 0.08 * hp, 1.0);
        }
    }
    Random random(static_cast<std::uint64_t>(seed) + 1000);
    const int count = width * height / 170;
    for (int i = 0; i < count; ++i) {
        const int x = random.below(width);
        const int y = random.below(height);
        const double u = random.unit();
        // The cube makes faint stars common and bright ones rare: u = 0.5 gives about 0.21, u = 1
        // would give 0.87. Only the brightest fifth, above 0.8, spread light below.
        double brightness = 0.12 + 0.75 * u * u * u;
        // Stars in the six rows on either side of the seam are halved, so the join draws less
        // attention.
        if (tileVertically && (y < 6 || y > height - 7)) {
            brightness *= 0.5;
        }
        const double tint = random.range(-0.12, 0.12);
        const double r = brightness * (1.0 + tint);
        const double g = brightness;
        const double b = brightness * (1.0 - tint);
        image.addLight(x, y, r, g, b);
        if (u > 0.8) {
            // A few larger stars spill into their neighbours, wrapping at the seam.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                // Adding height before the remainder keeps row 0 minus 1 from going negative: it
                // becomes the last row. Columns do not wrap, so addLight is also handed x = -1 or
                // x = width and has to cope with both.
                const int ny = tileVertically ? (y + dy + height) % height : y + dy;
                image.addLight(x + dx, ny, r * 0.35, g * 0.35, b * 0.35);
            }
        }
    }
    return image;
}

RgbaImage makeSurface(int width, int seed)
{
    const int height = 180;
    RgbaImage image(width, height);
    const Colour farRidge = hex(0x5a4446);
    const Colour nearRidge = hex(0x7a5238);
    const Colour plain = hex(0x8c6444);
    const Colour ground = hex(0x7d5a3e);
    for (int x = 0; x < width; ++x) {
        // Mesas: noise with flattened tops, between rows 5 and 55.
        const double n1 = fractalNoise(x * 0.007, 0.5, 4, seed);
        // Seven terraces: within a step the height climbs only 30 percent of the way, then jumps
        // the rest, which makes the cliffs. For n1 = 0.5 this gives 3/7 + 0.021 = 0.45, and the
        // far skyline lies at row 35.
        const double terraced = std::floor(n1 * 7.0) / 7.0 + smoothStep(0.0, 1.0, std::fmod(n1 * 7.0, 1.0)) / 7.0 * 0.3;
        const double far = 5.0 + 50.0 * (1.0 - clamp01((terraced - 0.25) / 0.5));
        const double near = 42.0 + 18.0 * (1.0 - clamp01((fractalNoise(x * 0.013, 3.5, 4, seed + 1) - 0.25) / 0.5));
        const double top = std::min(far, near);
        for (int y = 0; y < height; ++y) {
            // Share of the pixel below the skyline, used as its opacity to smooth the edge: with
            // top = 35.3, row 35 gets 0.7 and row 34 is skipped.
            const double edge = clamp01(y + 1.0 - top);
            if (edge <= 0.0) {
                continue;
            }
            const double grain = fractalNoise(x * 0.15, y * 0.15, 3, seed + 2);
            Colour c;
            // The near ridge starts at row 60 at the lowest, so it is always in front of the plain
            // that begins at row 62.
            if (y < near) {
                c = mix(shade(farRidge, 1.15), shade(farRidge, 0.8), clamp01((y - far) / 40.0));
                c = shade(c, 0.9 + 0.2 * grain);
            } else if (y < 62) {
                c = mix(shade(nearRidge, 1.2), nearRidge, clamp01((y - near) / 12.0));
                c = shade(c, 0.88 + 0.25 * grain);
            } else if (y < 117) {
                c = mix(plain, shade(plain, 1.15), clamp01((y - 62.0) / 50.0));
                c = shade(c, 0.85 + 0.3 * grain);
                if (y >= 104 && y <= 106) {
                    c = shade(c, 0.72);
                }
            } else {
                c = shade(ground, 0.85 + 0.25 * grain);
            }
            image.set(x, y, c.r, c.g, c.b, edge);
        }
    }
    Canvas canvas(width, height);
    canvas.paintImage(image, 0, 0);
    cairo_t* cr = canvas.cr();
    Random random(static_cast<std::uint64_t>(seed) + 7);
    // Craters and pebbles of the near ground get larger toward the viewer.
    for (int i = 0; i < 22; ++i) {
        const double y = random.range(68, 112);
        const double x = random.range(0, width);
        const double rx = 3.0 + (y - 60.0) * 0.18 * random.range(0.6, 1.4);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, rx * 0.32);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the fill drops the scaling but keeps the path, which cairo stores
        // already transformed. For the rim below this matters: its line stays one pixel wide
        // instead of being squashed with the ellipse.
        cairo_restore(cr);
        setColour(cr, hex(0x4a3222, 0.55));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y + rx * 0.06);
        cairo_scale(cr, rx, rx * 0.32);
        // Angles grow downward in cairo, so this arc is the lower rim, the one facing the light
        // from above.
        cairo_arc(cr, 0, 0, 1, 0.1 * M_PI, 0.9 * M_PI);
        cairo_restore(cr);
        setColour(cr, hex(0xc29a72, 0.6));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 260; ++i) {
        const double y = random.range(64, 178);
        const double x = random.range(0, width);
        const double r = 0.5 + (y - 60.0) * 0.02 * random.range(0.5, 1.5);
        // The dark disc goes first and slightly lower right, so the pebble drawn over it leaves
        // only a thin shadow.
        cairo_arc(cr, x + 0.4, y + 0.5, r, 0, 2 * M_PI);
        setColour(cr, hex(0x3a281b, 0.5));
        cairo_fill(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColour(cr, mix(hex(0x9a7a5a), hex(0xc8a882), random.unit()));
        cairo_fill(cr);
    }
    return canvas.toRgba();
}

RgbaImage makePlanet(int number)
{
    // Width and height per planet. Planet 3 is wider than the others because its rings reach 186
    // pixels to either side of a centre at 190.
    static const int sizes[8][2] = {{140, 140}, {220, 220}, {380, 240}, {260, 260},
                                    {110, 110}, {200, 200}, {240, 240}, {180, 180}};
    const int index = std::clamp(number, 1, 8) - 1;
    RgbaImage image(sizes[index][0], sizes[index][1]);
    const PlanetLook look = planetLook(number);
    renderSphere(image, look);
    if (number == 3) {
        addRings(image, look.centreX, look.centreY, look.radius);
    }
    // Planets are background: keep them a little dim.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // Only the three colour bytes are scaled; the alpha byte stays, so the outline and
            // halo keep their opacity.
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(p[c] * 0.85);
            }
        }
    }
    return image;
}

bool writeBackdrops(const std::string& outDir)
{
    if (!makeStarField(800, 600, 2, true).writeJpeg(outDir + catalogue::imgSky.file, 90)) {
        return false;
    }
    if (!savePng(makeSurface(800, 5), outDir + catalogue::imgSurface.file) ||
        !savePng(makeNebula(), outDir + catalogue::imgNebula.file)) {
        return false;
    }
    for (int number = 1; number <= 8; ++number) {
        if (!savePng(makePlanet(number), outDir + "planet_" + std::to_string(number) + ".png")) {
            return false;
        }
    }
    return true;
}
