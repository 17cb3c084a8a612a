// The level backgrounds: a meadow under the machine's overhead rail, changing with the time
// of day and the season as the campaign goes on; and the invisible field borders.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "art/level_draw.h"
#include "art/level_parts.h"

namespace bc::art::lvl {

namespace {

constexpr double kW = 800, kH = 480;
constexpr double kHorizon = 168;

enum class Sky { Sun, Moon, None };
enum class Extra { None, Barn, Pond, Forest, Snow, Lanterns };

// Colours as 0xRRGGBB.
struct SceneColors {
    unsigned skyTop, skyBottom, hillFar, hillNear, groundTop, groundBottom, flower;
};

struct Scene {
    const char* symbol;
    SceneColors colors;
    Sky body;
    Point bodyAt;
    int clouds;
    bool stars;
    Extra extra;
};

Shapes cloudShape(double x, double y, double s, const Color& c) {
    Shapes out;
    static constexpr double puffs[][3] = {{0, 0, 16}, {18, -8, 20}, {38, -2, 16}, {20, 4, 16}};
    for (const auto& p : puffs)
        circle(out, x + p[0] * s, y + p[1] * s, p[2] * s + 2).filled(darker(c, 0.2f), 0.6f * c.a);
    for (const auto& p : puffs) circle(out, x + p[0] * s, y + p[1] * s, p[2] * s).filled(c);
    ellipse(out, x + 14 * s, y - 10 * s, 10 * s, 4 * s).filled(kWhite, 0.5f * c.a);
    return out;
}

void hills(Shapes& s, double base, double amp, double phase, const Color& c) {
    std::vector<PathOp> ops{moveTo(0, kH), lineTo(0, base)};
    for (int i = 0; i < 4; ++i) {
        double x0 = i * 200.0, x1 = x0 + 200;
        double up = base - amp * (0.6 + 0.4 * std::sin(phase + i * 1.7));
        ops.push_back(cubicTo(x0 + 60, up, x1 - 60, up, x1, base));
    }
    ops.push_back(lineTo(kW, kH));
    ops.push_back(closePath());
    path(s, std::move(ops)).filled(c).stroked(darker(c, 0.25f), 2);
}

void barn(Shapes& s, double x, double y) {
    static constexpr Color wall = rgb(0xc4473a);
    ink(rect(s, x, y - 34, 50, 34), wall, 2);
    ink(polygon(s, {{x - 5, y - 32}, {x + 25, y - 54}, {x + 55, y - 32}}), rgb(0x7a3b2e), 2);
    ink(rect(s, x + 17, y - 20, 16, 20), kCream, 1.5);
    line(s, {{x + 17, y - 20}, {x + 33, y}}).stroked(wall, 2);
    line(s, {{x + 33, y - 20}, {x + 17, y}}).stroked(wall, 2);
    ink(rect(s, x + 60, y - 44, 16, 44), kMetal, 2);
    ink(ellipse(s, x + 68, y - 44, 8, 5), kMetalDark, 2);
}

void pine(Shapes& s, double x, double y, double k, const Color& c) {
    ink(rect(s, x - 2 * k, y - 6 * k, 4 * k, 6 * k), kWoodDark, 1.2);
    ink(polygon(s, {{x - 12 * k, y - 6 * k}, {x, y - 34 * k}, {x + 12 * k, y - 6 * k}}), c, 1.5);
}

void flowers(Shapes& s, const Color& c, double seed) {
    for (int i = 0; i < 24; ++i) {
        double fx = std::fmod(37 + i * 131.7 + seed * 53, kW);
        double fy = kHorizon + 40 + std::fmod(i * 89.3 + seed * 17, kH - kHorizon - 60);
        double r = 2 + (fy - kHorizon) / 120;
        circle(s, fx, fy, r).filled(c).stroked(kGrassDark, 0.8f, 1.2);
        circle(s, fx, fy, r * 0.4).filled(kGold);
    }
}

void grassTufts(Shapes& s, const Color& c) {
    for (int i = 0; i < 34; ++i) {
        double x = std::fmod(15 + i * 97.3, kW);
        double y = kHorizon + 30 + std::fmod(i * 61.7, kH - kHorizon - 40);
        double k = 0.6 + (y - kHorizon) / 300;
        polygon(s, {{x - 6 * k, y},
                    {x - 3 * k, y - 9 * k},
                    {x, y - 2 * k},
                    {x + 3 * k, y - 11 * k},
                    {x + 6 * k, y}})
            .filled(c);
    }
}

// The steel rail along the top that the machine's trolley runs on.
void rail(Shapes& s) {
    rect(s, 0, 0, kW, 10).linear({0, 0}, {0, 10}, {{0, kMetal}, {1, kMetalDark}});
    line(s, {{0, 10}, {kW, 10}}).stroked(kOutline, 2.5);
    for (double x = 20; x < kW; x += 40) circle(s, x, 5, 1.8).filled(darker(kMetalDark, 0.2f));
}

Shapes skyShapes(const Scene& sc) {
    const SceneColors& c = sc.colors;
    const Color skyTop = rgb(c.skyTop), skyBottom = rgb(c.skyBottom);
    Shapes s;
    rect(s, 0, 0, kW, kH).linear({0, 0}, {0, kHorizon + 20}, {{0, skyTop}, {1, skyBottom}});
    return s;
}

// Every other star of the night sky, so that two halves can twinkle apart.
Shapes starShapes(int half) {
    Shapes s;
    for (int i = half; i < 40; i += 2) {
        double x = std::fmod(23 + i * 181.3, kW), y = 18 + std::fmod(i * 47.9, 120);
        polygon(s, starPoints(x, y, i % 5 == 0 ? 3.5 : 2, 0.8, 4, -90))
            .filled(kWhite, i % 3 == 0 ? 0.95f : 0.6f);
    }
    return s;
}

Shapes glowShapes(const Scene& sc) {
    Point p = sc.bodyAt;
    Shapes s;
    if (sc.body == Sky::Sun) {
        circle(s, p.x, p.y, 46).filled(kGold, 0.18f);
        circle(s, p.x, p.y, 34).filled(kGold, 0.3f);
    } else if (sc.body == Sky::Moon) {
        circle(s, p.x, p.y, 36).filled(kCream, 0.15f);
    }
    return s;
}

Shapes bodyShapes(const Scene& sc) {
    Point p = sc.bodyAt;
    Shapes s;
    if (sc.body == Sky::Sun) {
        circle(s, p.x, p.y, 24)
            .radial({p.x - 6, p.y - 6}, 26, {{0, rgb(0xfff6c0)}, {1, rgb(0xffc23c)}});
    } else if (sc.body == Sky::Moon) {
        circle(s, p.x, p.y, 22).filled(rgb(0xf4f0d8));
        circle(s, p.x + 9, p.y - 5, 18).filled(rgb(sc.colors.skyTop));
    }
    return s;
}

// Cloud i of a scene, about its own origin: the placement puts it in the sky.
Shapes cloudOf(const Scene& sc, int i) {
    return cloudShape(0, 0, 0.9 + (i % 2) * 0.3,
                      withAlpha(mix(kWhite, rgb(sc.colors.skyBottom), 0.15f), 0.92f));
}

Shapes landShapes(const Scene& sc) {
    const SceneColors& c = sc.colors;
    const Color hillFar = rgb(c.hillFar), hillNear = rgb(c.hillNear);
    const Color groundTop = rgb(c.groundTop), groundBottom = rgb(c.groundBottom);
    const Color flower = rgb(c.flower);
    Shapes s;
    hills(s, kHorizon - 6, 46, 0.7, hillFar);
    if (sc.extra == Extra::Forest)
        for (int i = 0; i < 14; ++i)
            pine(s, 30 + i * 57, kHorizon + 4 + (i % 3) * 3, 1.1 + (i % 2) * 0.3,
                 darker(hillNear, 0.15f));
    hills(s, kHorizon + 10, 18, 2.1, hillNear);
    if (sc.extra == Extra::Barn) barn(s, 640, kHorizon + 12);
    rect(s, 0, kHorizon + 10, kW, kH - kHorizon - 10)
        .linear({0, kHorizon + 10}, {0, kH}, {{0, groundTop}, {1, groundBottom}});
    if (sc.extra == Extra::Pond) {
        ink(ellipse(s, 640, 236, 120, 26), rgb(0x5fb8e6), 2.5);
        ellipse(s, 620, 230, 70, 8).filled(kWhite, 0.35f);
    }
    if (sc.extra == Extra::Snow) {
        for (int i = 0; i < 60; ++i) {
            double x = std::fmod(11 + i * 73.1, kW), y = 14 + std::fmod(i * 37.3, kH - 20);
            circle(s, x, y, 1.5 + (i % 3)).filled(kWhite, 0.8f);
        }
    } else {
        grassTufts(s, withAlpha(darker(groundTop, 0.25f), 0.8f));
        flowers(s, flower, sc.bodyAt.x / 40);
    }
    if (sc.extra == Extra::Lanterns) {
        // A string of paper lanterns across the sky.
        std::vector<PathOp> cord{moveTo(0, 96)};
        for (int i = 0; i < 4; ++i)
            cord.push_back(cubicTo(i * 200 + 60, 124, i * 200 + 140, 124, i * 200 + 200, 96));
        path(s, std::move(cord)).stroked(kInk, 0.6f, 1.5);
        for (int i = 0; i < 16; ++i) {
            double x = 25 + i * 50, t = std::fmod(x, 200) / 200;
            double y = 96 + 28 * 0.75 * 4 * t * (1 - t) + 4;
            const Color glow = i % 3 == 0 ? kRed : i % 3 == 1 ? kGold : rgb(0xff7ad0);
            circle(s, x, y + 8, 13).filled(glow, 0.22f);
            ink(roundRect(s, x - 6, y, 12, 16, 5), glow, 1.5);
            rect(s, x - 3, y + 15, 6, 3).filled(kInk);
        }
    }
    // A soft darkening towards the bottom corners, where the buttons sit.
    rect(s, 0, kH - 60, kW, 60)
        .linear({0, kH - 60}, {0, kH}, {{0, withAlpha(kInk, 0)}, {1, withAlpha(kInk, 0.25f)}});
    rail(s);
    return s;
}

// clang-format off
// symbol, {sky top, sky bottom, far hills, near hills, ground top, ground bottom, flowers},
// sun or moon and where, clouds, stars, scenery
const Scene kScenes[] = {
    {"Fonas", {0x8fd3f4, 0xd6f0fb, 0x9fd07a, 0x82c45e, 0x7cc45a, 0x4f8f3a, 0xffffff},
     Sky::Sun, {690, 110}, 3, false, Extra::None},
    {"Dangus2", {0x6ec6f2, 0xcdeefc, 0x93c970, 0x74b955, 0x86c95e, 0x4f8f3a, 0xff8fb0},
     Sky::Sun, {120, 92}, 2, false, Extra::Barn},
    {"Dangus3", {0x5cb8ec, 0xc2e8fa, 0x8cc6a0, 0x6db46a, 0x7cc45a, 0x3f7f34, 0xfff27a},
     Sky::Sun, {560, 86}, 3, false, Extra::Pond},
    {"Dangus4", {0x4fa6d8, 0xbfe3f2, 0x7fb56a, 0x5e9f4c, 0x6fb550, 0x3c7530, 0xc9a0ff},
     Sky::Sun, {700, 98}, 2, false, Extra::Forest},
    {"Dangus5", {0x79b7e0, 0xf7e1b0, 0xa9b76a, 0x86a455, 0x95b85a, 0x5a7d38, 0xffd36a},
     Sky::Sun, {150, 120}, 2, false, Extra::Barn},
    {"Dangus6", {0xf08a5d, 0xffd29a, 0xc08d6a, 0x9c8a4f, 0xa3a64f, 0x5e6b30, 0xfff0d0},
     Sky::Sun, {640, 134}, 2, false, Extra::Pond},
    {"Dangus7", {0x8a5aa8, 0xf59a6a, 0x8a6a86, 0x6f6a5a, 0x7d8a4c, 0x45502c, 0xffb0d0},
     Sky::Sun, {180, 150}, 1, false, Extra::Forest},
    {"Dangus8", {0x3a3a78, 0xa87aa8, 0x5a5a80, 0x4a5a5a, 0x556f44, 0x2c3f26, 0xd0d8ff},
     Sky::Moon, {660, 70}, 1, true, Extra::None},
    {"Dangus9", {0x1c2550, 0x44508a, 0x3a4470, 0x34504a, 0x3f5f3e, 0x203620, 0xfff0a0},
     Sky::Moon, {150, 80}, 0, true, Extra::Lanterns},
    {"Dangus10", {0x7fb2d8, 0xf3dcae, 0xd08a4a, 0xc06a36, 0xc9a24e, 0x8a6a2c, 0xff7a3a},
     Sky::Sun, {660, 104}, 2, false, Extra::Forest},
    {"Dangus11", {0x9cc4e4, 0xe6f2fa, 0xdfe9f2, 0xc9d8e6, 0xf2f6fa, 0xbfd0e0, 0xffffff},
     Sky::Sun, {150, 96}, 3, false, Extra::Snow},
    {"Dangus12", {0xf4a46a, 0xfff0c0, 0xb0c47a, 0x90b85a, 0x8cc45a, 0x4f8f3a, 0xff6a8a},
     Sky::Sun, {400, 150}, 2, false, Extra::Lanterns},
};
// clang-format on

// What falls or floats over a scene's ground: leaves in autumn and in the woods, fireflies
// at dusk and by night, snow in winter.
enum class Drift { None, Leaves, Fireflies, Snow };

Drift driftOf(const Scene& sc) {
    const std::string_view name = sc.symbol;
    if (sc.extra == Extra::Snow) return Drift::Snow;
    if (sc.stars || name == "Dangus7") return Drift::Fireflies;
    if (sc.extra == Extra::Forest) return Drift::Leaves;
    return Drift::None;
}

DrawMotion loop(DrawMotion::Wave wave, int period) {
    DrawMotion m;
    m.wave = wave;
    m.period = period;
    return m;
}

// A part of a scene: its own symbol, named after the scene, the piece and its number (when
// there are several), placed unnamed (the rules never look at scenery), moving at draw time
// only. Where the tree holds it, it lies inside the sky, so the scene's box stays the screen.
void part(SymbolLibrary& lib, SymbolBuilder& scene, const Scene& sc, const char* piece, int number,
          Shapes&& shapes, std::initializer_list<DrawMotion> motions, const Transform& where = {}) {
    std::string name = std::string(sc.symbol) + piece;
    if (number >= 0) name += std::to_string(number);
    SymbolBuilder b(name);
    add(b, std::move(shapes));
    for (const DrawMotion& m : motions) b.motion(m);
    if (!lib.find(name)) addSymbol(lib, b);
    place(scene, "", name, static_cast<int>(scene.def().children.size()) + 1, where);
}

void addDrift(SymbolLibrary& lib, SymbolBuilder& scene, const Scene& sc) {
    switch (driftOf(sc)) {
        case Drift::None:
            return;
        case Drift::Leaves:
            for (int i = 0; i < 7; ++i) {
                const Color leaf = i % 2 ? rgb(0xe08a2e) : rgb(0xc9a23a);
                // From behind the top of the HUD to past the bottom edge.
                DrawMotion fall = loop(DrawMotion::Wave::Ramp, 260 + i * 23);
                fall.dy = kH;
                DrawMotion flutter = loop(DrawMotion::Wave::Sine, 70 + i * 7);
                flutter.dx = 24;
                flutter.turn = 50;
                Shapes s;
                ink(ellipse(s, 0, 0, 6, 2.8), leaf, 1.2);
                part(lib, scene, sc, "Drift", i, std::move(s), {fall, flutter},
                     lvl::at(60 + i * 113, 12));
            }
            return;
        case Drift::Fireflies:
            for (int i = 0; i < 9; ++i) {
                DrawMotion wander = loop(DrawMotion::Wave::Sine, 90 + i * 11);
                wander.dx = 26;
                wander.dy = 10;
                DrawMotion glow = loop(DrawMotion::Wave::Sine, 40 + i * 5);
                glow.fade = 0.8;
                Shapes s;
                circle(s, 0, 0, 7).filled(rgb(0xeaff7a), 0.25f);
                circle(s, 0, 0, 2.4).filled(rgb(0xf6ffb0));
                part(lib, scene, sc, "Drift", i, std::move(s), {wander, glow},
                     lvl::at(50 + std::fmod(i * 271.0, 700), 220 + std::fmod(i * 97.0, 220)));
            }
            return;
        case Drift::Snow:
            for (int i = 0; i < 24; ++i) {
                DrawMotion fall = loop(DrawMotion::Wave::Ramp, 200 + (i % 5) * 31);
                fall.dy = kH;
                DrawMotion sway = loop(DrawMotion::Wave::Sine, 60 + (i % 4) * 13);
                sway.dx = 10;
                Shapes s;
                circle(s, 0, 0, 1.8 + (i % 3)).filled(kWhite, 0.85f);
                part(lib, scene, sc, "Drift", i, std::move(s), {fall, sway},
                     lvl::at(20 + std::fmod(17 + i * 67.3, kW - 40), 8));
            }
            return;
    }
}

// A scene drawn back to front: sky, stars, the sun's or moon's glow and disc, clouds,
// the land, then what drifts over it. The parts that move are children of their own.
void addScene(SymbolLibrary& lib, const Scene& sc) {
    SymbolBuilder b(sc.symbol);
    add(b, skyShapes(sc));
    if (sc.stars)
        for (int half = 0; half < 2; ++half) {
            DrawMotion twinkle = loop(DrawMotion::Wave::Sine, 50 + half * 14);
            twinkle.fade = 0.35;
            part(lib, b, sc, "Stars", half, starShapes(half), {twinkle});
        }
    if (sc.body != Sky::None) {
        DrawMotion pulse = loop(DrawMotion::Wave::Sine, 84);
        pulse.pivot = sc.bodyAt;
        pulse.growX = pulse.growY = 0.12;
        part(lib, b, sc, "Glow", -1, glowShapes(sc), {pulse});
        part(lib, b, sc, "Body", -1, bodyShapes(sc), {});
    }
    for (int i = 0; i < sc.clouds; ++i) {
        // To and fro on the wind, slowly, each cloud at its own point of the way.
        DrawMotion drift = loop(DrawMotion::Wave::Sine, 900 + i * 260);
        drift.dx = 70;
        part(lib, b, sc, "Cloud", i, cloudOf(sc, i), {drift},
             lvl::at(60 + i * 230 + (i % 2) * 40, 96 + (i % 3) * 18));
    }
    Shapes land = landShapes(sc);
    // The land reaches a little past the screen's edges; the scene's own box still holds
    // all of it, as when it was drawn in one piece.
    std::optional<Box> reach;
    for (const Shape& shape : land)
        if (auto box = shapeBounds(shape, Matrix{})) {
            if (reach)
                reach->include(*box);
            else
                reach = box;
        }
    if (reach) {
        Shapes box;
        clear(rect(box, reach->x0, reach->y0, reach->width(), reach->height()));
        add(b, std::move(box));
    }
    part(lib, b, sc, "Land", -1, std::move(land), {});
    addDrift(lib, b, sc);
    addSymbol(lib, b);
}

}  // namespace

void addBackgroundArt(SymbolLibrary& library) {
    for (const Scene& sc : kScenes) addScene(library, sc);
    // A unit square, scaled by each placement into one edge of the field. Invisible:
    // the field simply ends at the screen's edges.
    SymbolBuilder edge("Riba");
    Shapes square;
    clear(rect(square, 0, 0, 100, 100));
    add(edge, std::move(square));
    addSymbol(library, edge);
}

}  // namespace bc::art::lvl
