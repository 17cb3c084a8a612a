// What the claw's rules ask of the level art, checked on every level by putting the rope
// where the per-tick update would and asking the runtime what meets what.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/art/level_field.h"

namespace bc::arttest {
namespace {

constexpr double kRest = 100;
constexpr double kShotSpeed = 30;
constexpr int kLevels = 12;

// The items' carry: rope speed per update (the strength power-up doubles it) and whether
// the item is turned with the rope (rope angle + 70) or stays upright.
struct Kind {
    const char* symbol;
    int greitis;
    bool turned;
};
const Kind kKinds[] = {
    {"Priesas1", -13, true},  {"Priesas2", -8, true},       {"Strutis", -15, true},
    {"Visciukas", -20, true}, {"KiausisVienas", -20, true}, {"Diezevesa", -8, false},
    {"Kitkavesa", -7, false}, {"Medisvesas", 0, false},
};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.symbol; }

std::string at(double angle, double d = kRest) {
    return "angle " + std::to_string(angle) + ", rope " + std::to_string(d);
}

// The live frames an item shows while free, and the idle frames of its body.
std::vector<int> liveFrames(const ClipRef& item) {
    std::vector<int> frames{1};
    if (item.symbol() == "Strutis")
        for (int f = 2; f <= 64; ++f) frames.push_back(f);
    return frames;
}

int firstStruggleFrame(const ClipRef& body) {
    int f = 1;
    while (f <= body.totalFrames()) {
        body.gotoAndStop(f);
        if (body.frameLabel() == "pagauna") return f;
        ++f;
    }
    return 0;
}

// Runs f for every look the item can have while it stands free in the field.
template <class F>
void forEveryFreeLook(const ClipRef& item, F f) {
    for (int frame : liveFrames(item)) {
        item.gotoAndStop(frame);
        ClipRef body = item.child("vista");
        int idleEnd = firstStruggleFrame(body);
        ASSERT_GT(idleEnd, 1) << item.name() << " has no `pagauna` after its idle frames";
        for (int v = 1; v < idleEnd; ++v) {
            body.gotoAndStop(v);
            f(frame, v);
        }
    }
    item.gotoAndStop(1);
    item.child("vista").gotoAndStop(1);
}

class LevelArt : public ::testing::TestWithParam<int> {
protected:
    LevelField field{GetParam()};
};

TEST_P(LevelArt, TongsAtRestStayClearOfTheBodyAndTheBorders) {
    for (double a : swingAngles(field.placedAngle())) {
        field.setRope(a, kRest);
        EXPECT_FALSE(field.tongsMeetBody()) << at(a);
        EXPECT_FALSE(field.tongsMeetBorder()) << at(a);
    }
}

TEST_P(LevelArt, AnEmptyShotMeetsABorderAndComesHome) {
    for (double a : swingAngles(field.placedAngle())) {
        double d = kRest;
        int updates = 0;
        do {
            d += kShotSpeed;
            field.setRope(a, d);
        } while (!field.tongsMeetBorder() && ++updates < 40);
        ASSERT_TRUE(field.tongsMeetBorder()) << "the shot never ends, " << at(a, d);
        // On the way back the tongs move 30 a time; they must not pass through the body.
        updates = 0;
        while (!field.tongsMeetBody() && d > -kRest && ++updates < 40) {
            d -= kShotSpeed;
            field.setRope(a, d);
        }
        EXPECT_TRUE(field.tongsMeetBody()) << "the tongs never come home, " << at(a, d);
    }
}

TEST_P(LevelArt, ItemsStandClearOfTheMachineAndOutOfReachAtRest) {
    std::vector<Point> restPoints;
    for (double a : swingAngles(field.placedAngle())) {
        field.setRope(a, kRest);
        for (Point p : field.grabPoints()) restPoints.push_back(p);
    }
    field.setRope(field.placedAngle(), kRest);
    for (const ClipRef& item : field.items()) {
        forEveryFreeLook(item, [&](int frame, int look) {
            const std::string where = item.name() + " (" + item.symbol() + ") frame " +
                                      std::to_string(frame) + ", body frame " +
                                      std::to_string(look);
            EXPECT_FALSE(item.overlaps(field.body())) << where << " touches the machine";
            ClipRef body = item.child("vista");
            const std::optional<Box> box = body.bounds();
            for (Point p : restPoints) {
                if (!box || p.x < box->x0 || p.x > box->x1 || p.y < box->y0 || p.y > box->y1)
                    continue;
                ASSERT_FALSE(body.hitTest(p))
                    << where << " lies under the tongs at rest, at " << p.x << "," << p.y;
            }
        });
    }
}

// The first item a shot would take, in slot order, or none.
const ClipRef* grabbed(const LevelField& field, const std::vector<Point>& points) {
    for (const ClipRef& item : field.items())
        for (Point p : points)
            if (item.child("vista").hitTest(p)) return &item;
    return nullptr;
}

TEST_P(LevelArt, AGrabbedItemIsNotHomeTheMomentItIsTaken) {
    for (double a : swingAngles(field.placedAngle())) {
        double d = kRest, speed = kShotSpeed;
        for (int update = 0; update < 60; ++update) {
            field.setRope(a, d);
            std::vector<Point> points = field.grabPoints();
            d += speed;
            field.setRope(a, d);
            const ClipRef* item = grabbed(field, points);
            // A tree holds the tongs where it stands; everything else goes to the tongs.
            if (item && item->symbol() != "Medisvesas") {
                const Point hold = points[0];
                const double rotation = item->rotation(), x = item->x(), y = item->y();
                item->setPosition(hold);
                if (item->symbol() != "Diezevesa" && item->symbol() != "Kitkavesa")
                    item->setRotation(a + 70);
                EXPECT_FALSE(item->overlaps(field.body()))
                    << item->name() << " (" << item->symbol() << ") is home at once, " << at(a, d);
                item->setPosition({x, y});
                item->setRotation(rotation);
                break;
            }
            if (item) break;
            if (field.tongsMeetBorder()) speed = -kShotSpeed;
            if (speed < 0 && field.tongsMeetBody()) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelArt, ::testing::Range(1, kLevels + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A catch trails the tongs by two moves of the rope (it is put where the tongs were at the
// start of the update), so when the tongs first touch the body the catch stands 2 x speed
// further out along the rope, and it must touch the body too.
class CarryArt : public ::testing::TestWithParam<Kind> {};

double firstTouch(LevelField& field, double angle) {
    double d = kRest;
    field.setRope(angle, d);
    while (!field.tongsMeetBody() && d > 0) field.setRope(angle, d -= 1);
    double near = d, far = d + 1;  // touching at near, not at far
    for (int i = 0; i < 20; ++i) {
        double mid = (near + far) / 2;
        field.setRope(angle, mid);
        (field.tongsMeetBody() ? near : far) = mid;
    }
    field.setRope(angle, near);
    return near;
}

TEST_P(CarryArt, TheCatchMeetsTheBodyNoLaterThanTheTongs) {
    const Kind kind = GetParam();
    for (int level = 1; level <= kLevels; ++level) {
        LevelField field(level);
        ClipRef item = field.probe(kind.symbol);
        item.child("vista").gotoAndStop("pagauna");
        for (double a : swingAngles(field.placedAngle())) {
            const double d = firstTouch(field, a);
            ASSERT_TRUE(field.tongsMeetBody()) << "level " << level << ", " << at(a, d);
            for (int factor : {1, 2}) {
                const double lag = 2.0 * std::abs(kind.greitis) * factor;
                item.setPosition(field.alongRope(d + lag));
                item.setRotation(kind.turned ? a + 70 : 0);
                EXPECT_TRUE(item.overlaps(field.body()))
                    << "level " << level << ", speed x" << factor << ", tongs touch at " << at(a, d)
                    << " but the catch, " << lag << " further out, does not";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, CarryArt, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.symbol); });

}  // namespace
}  // namespace bc::arttest
