// The birds: a small songbird, a big prize bird, the ostrich and the chick.
#include <cmath>

#include "art/items_pictures.h"

namespace bc::art::lvl {

namespace {

// Carried things are turned so that this slope becomes the rope.
constexpr double kHangSlope = 20;

struct BirdLook {
    double scale;
    Color body, belly, wing, beak, cheek;
    bool crest;
    double tail;  // tail length
};

void featherPuffs(Shapes& s, double cx, double cy, int phase, const Color& c) {
    for (int i = 0; i < 3; ++i) {
        double a = radians(phase * 40.0 + i * 120.0);
        double r = 16 + 4 * ((phase + i) % 3);
        transform(ink(ellipse(s, 0, 0, 4.5, 2), c, 1),
                  turnedAt(cx + r * std::cos(a), cy + r * std::sin(a), phase * 50.0 + i * 70));
    }
}

// A bird in flight facing left, drawn with its head at the origin and its body along +x,
// then sloped and scaled. wing: 0 up, 1 level, 2 down.
Shapes flyingBird(const BirdLook& k, int wing, bool caught, int phase) {
    Shapes s;
    const Color wingDark = darker(k.wing, 0.25f);
    // Far wing, behind the body.
    double farTurn = wing == 0 ? -70 : wing == 1 ? -20 : 25;
    transform(ink(polygon(s, {{0, -3}, {13, -4}, {19, 0}, {11, 3}, {0, 3}}), wingDark, 1.8),
              turnedAt(15, -4, farTurn - 15));
    // Tail.
    double t = k.tail;
    ink(polygon(s, {{25, -3}, {25 + t, -9}, {28 + t, -2}, {25 + t, 6}, {26, 5}}), k.wing, 2);
    if (k.crest)
        for (int i = 0; i < 3; ++i)
            transform(ink(ellipse(s, 0, -5, 2.2, 6), kGold, 1.4),
                      turnedAt(2 + i * 3.5, -8, 10 + i * 22));
    // Body and head.
    inkV(ellipse(s, 16, 2, 15, 10.5), lighter(k.body, 0.15f), k.body, -8, 12, 2.2);
    ellipse(s, 14, 6.5, 10, 4.8).filled(k.belly);
    inkV(circle(s, 2, -1, 9), lighter(k.body, 0.2f), k.body, -10, 8, 2.2);
    ellipse(s, 1.5, 2.5, 4, 2.8).filled(k.cheek);
    ink(polygon(s, {{-5.5, -3.5}, {-13, -0.5}, {-5.5, 2.5}}), k.beak, 1.5);
    if (caught) {
        ink(circle(s, -1, -3.5, 3.6), kWhite, 1.2);
        circle(s, -1.5, -3.5, 1.3).filled(kInk);
        ink(ellipse(s, -8, 3.5, 2.5, 2), rgb(0x7a1f1f), 0.8);
    } else {
        eye(s, -1, -3, 3.2, -0.4, 0);
    }
    // Near wing.
    double turn = wing == 0 ? -60 : wing == 1 ? -12 : 32;
    const Matrix nearWing = turnedAt(12, -2, turn);
    transform(ink(polygon(s, {{0, -4}, {14, -5}, {21, 0}, {13, 4}, {0, 4}}), k.wing, 2), nearWing);
    transform(ellipse(s, 8, 0, 5, 1.4).filled(kWhite, 0.35f), nearWing);
    if (caught) featherPuffs(s, 18, 0, phase, lighter(k.body, 0.3f));
    Matrix pose = at(0, 0, kHangSlope, k.scale, k.scale).matrix();
    return transformed(s, pose);
}

const BirdLook kSmall{1.0,           rgb(0x4aa3e8), rgb(0xffe27a), rgb(0x2f6fc0),
                      rgb(0xff9d2e), rgb(0xffffff), false,         13};
const BirdLook kBig{1.8,           rgb(0xe8483a), rgb(0xffc35a), rgb(0x2a9d6a),
                    rgb(0xffd23c), rgb(0xffd9a0), true,          22};

int wingOf(int phase, bool caught) {
    static const int idle[] = {1, 0, 0, 1, 2, 2};
    static const int frantic[] = {0, 2, 0, 2};
    return caught ? frantic[phase % 4] : idle[phase % 6];
}

double bobOf(int phase) {
    static const double bob[] = {0, -1.5, -2.5, -1.5, 0, 1};
    return bob[phase % 6];
}

// A closed eye over the open one, for a blink: skin over the eye and a lash line, in the
// same pose and bob as the bird's idle frame.
Shapes birdLid(const BirdLook& k, double bob) {
    Shapes s;
    ink(circle(s, -1, -3, 3.5), lighter(k.body, 0.2f), 1.2);
    line(s, {{-4, -2.6}, {-1, -1.6}, {2.2, -2.6}}).stroked(kOutline, 1.3);
    Matrix pose = moveBy(0, bob) * at(0, 0, kHangSlope, k.scale, k.scale).matrix();
    return transformed(s, pose);
}

}  // namespace

Shapes smallBird(int phase, bool caught) {
    Shapes s = flyingBird(kSmall, wingOf(phase, caught), caught, phase);
    return caught ? s : transformed(s, moveBy(0, bobOf(phase)));
}

Shapes bigBird(int phase, bool caught) {
    Shapes s = flyingBird(kBig, wingOf(phase, caught), caught, phase);
    if (!caught) {
        s = transformed(s, moveBy(0, bobOf(phase) * 1.4));
        // A glint that tells it is the prize.
        sparkle(s, 34, -22 + bobOf(phase), phase % 3 == 0 ? 6 : 3.5, kWhite);
    }
    return s;
}

Shapes smallBirdLid(int phase, bool) { return birdLid(kSmall, bobOf(phase)); }
Shapes bigBirdLid(int phase, bool) { return birdLid(kBig, bobOf(phase) * 1.4); }

// The ostrich, running to the left: head at the origin, body behind and below it.
Shapes ostrich(int phase, bool caught) {
    static constexpr Color feather = rgb(0x3b3340), skin = rgb(0xf0b9a0);
    static constexpr Color leg = rgb(0xe59b7e);
    Shapes s;
    if (!caught) shadow(s, 44, 84, 28, 5);
    // Legs: a four-step cycle of stride positions.
    static const double strideA[] = {-14, -5, 8, 0, -8, 2, 12, 4};
    double a = caught ? (phase % 2 ? -16 : 14) : strideA[phase % 8];
    double b = caught ? -a : strideA[(phase + 4) % 8];
    double lift = caught ? 0 : (phase % 4 == 1 ? -5 : 0);
    auto legShape = [&](double hipX, double footDx, double footLift, const Color& c) {
        double kneeX = hipX + footDx * 0.35 + 5, kneeY = 64;
        double fx = hipX + footDx, fy = 82 + footLift;
        line(s, {{hipX, 46}, {kneeX, kneeY}, {fx, fy}}).stroked(kOutline, 7);
        line(s, {{hipX, 46}, {kneeX, kneeY}, {fx, fy}}).stroked(c, 4);
        ink(ellipse(s, fx - 4, fy + 1, 6.5, 2.6), c, 1.5);
    };
    legShape(50, b, caught ? 0 : (lift == 0 ? -3 : 0), darker(leg, 0.2f));
    // Tail plume, body, wing.
    ink(ellipse(s, 70, 28, 11, 8), kWhite, 2);
    ink(ellipse(s, 74, 24, 7, 5), kCream, 1.5);
    inkV(ellipse(s, 46, 34, 25, 16.5), lighter(feather, 0.2f), feather, 18, 50, 2.5);
    double wingUp = caught ? (phase % 2 ? -10 : 6) : 0;
    const Matrix wing = turnedAt(50, 30, -15 + wingUp);
    transform(ink(ellipse(s, 0, 0, 16, 8), rgb(0x55495c), 2), wing);
    transform(ink(ellipse(s, 12, 0, 6, 5), kWhite, 1.5), wing);
    legShape(40, a, lift, leg);
    // Neck and head.
    path(s, {moveTo(-2, 4), cubicTo(6, 14, 16, 22, 26, 22), lineTo(30, 30),
             cubicTo(16, 32, 2, 20, -6, 8), closePath()})
        .filled(skin)
        .stroked(kOutline, 2.2);
    inkV(ellipse(s, 0, 0, 8, 6.5), lighter(skin, 0.2f), skin, -7, 6, 2.2);
    ink(polygon(s, {{-6, -2}, {-17, 1}, {-6, 4}}), rgb(0xf4c45a), 1.5);
    line(s, {{-15, 1}, {-7, 1}}).stroked(kOutline, 1);
    if (caught) {
        ink(circle(s, -1, -1.5, 3.8), kWhite, 1.2);
        circle(s, -1.5, -1.5, 1.3).filled(kInk);
    } else {
        eye(s, -1, -1.5, 3.2, -0.5, 0);
        line(s, {{-5, -5}, {2, -4}}).stroked(kOutline, 1.5);  // eyelash
    }
    line(s, {{-1, -6}, {1, -11}, {4, -7}}).stroked(kOutline, 1.5);  // tuft
    if (caught) featherPuffs(s, 48, 30, phase, rgb(0x6c5f73));
    return s;
}

// The chick, pecking to the left: head at the origin, round body behind it.
Shapes chick(int phase, bool caught) {
    static constexpr Color down = rgb(0xffd83a), deep = rgb(0xf2b418);
    static constexpr Color foot = rgb(0xf28a1e);
    static const double peck[] = {0, 0, 2, 5, 2, 0, 0, 0};
    double dy = caught ? 0 : peck[phase % 8];
    double hop = (!caught && phase % 8 == 6) ? -3 : 0;
    Shapes s;
    if (!caught) shadow(s, 12, 23, 13, 3);
    double kick = caught ? (phase % 2 ? 5 : -5) : 0;
    for (double x : {8.0, 15.0}) {
        line(s, {{x, 14 + hop}, {x + kick * (x > 10 ? -1 : 1), 21 + hop}}).stroked(foot, 2.2);
        line(s, {{x - 3 + kick, 21 + hop}, {x + 3 + kick, 21 + hop}}).stroked(foot, 2.2);
    }
    inkV(circle(s, 12, 6 + hop, 11), lighter(down, 0.3f), deep, -5, 17, 2.2);
    double flap = caught ? (phase % 2 ? -35 : 20) : 0;
    transform(ink(ellipse(s, 6, 0, 7, 4), deep, 1.6), turnedAt(12, 6 + hop, 20 + flap));
    line(s, {{21, 1 + hop}, {26, -2 + hop}}).stroked(deep, 2);
    // Head, lowered while it pecks.
    double hy = dy + hop;
    inkV(circle(s, 0, hy, 7.5), lighter(down, 0.35f), down, hy - 7, hy + 7, 2.2);
    ink(polygon(s, {{-5, hy - 1.5}, {-11, hy + 1}, {-5, hy + 3}}), foot, 1.3);
    line(s, {{0, hy - 7}, {1, hy - 11}}).stroked(kOutline, 1.4);
    line(s, {{1.5, hy - 7}, {4, hy - 10}}).stroked(kOutline, 1.4);
    if (caught) {
        ink(circle(s, -1.5, hy - 1.5, 3), kWhite, 1);
        circle(s, -2, hy - 1.5, 1).filled(kInk);
    } else {
        eye(s, -1.5, hy - 1.5, 2.5, -0.4, 0.2);
        ellipse(s, 1.5, hy + 3, 2, 1.3).filled(rgb(0xffa08a));
    }
    return s;
}

}  // namespace bc::art::lvl
