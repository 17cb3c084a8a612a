/*
 * Puts one level on a stage whose behaviour registry stays empty, so nothing moves the rope except
 * the test. The constructor looks the clips up once; setRope then poses rope, line and tongs
 * together, and the overlap and point queries answer for the last pose set. swingAngles supplies
 * the angles worth posing.
 */
#include "tests/art/level_field.h"

#include <algorithm>
#include <cmath>

#include "art/parts.h"

namespace bc::arttest {

const SymbolLibrary& levelLibrary() {
    static const SymbolLibrary library = [] {
        SymbolLibrary lib;
        art::registerLevelArt(lib);
        return lib;
    }();
    return library;
}

ArtStage::ArtStage()
    : stage_(std::make_unique<Stage>(levelLibrary(), behaviours_, services_.services())) {}

ClipRef ArtStage::start(const std::string& symbol) { return stage_->start(symbol, symbol); }

LevelField::LevelField(int level) {
    level_ = art_.start("Levelis" + std::to_string(level));
    machine_ = level_.child("Gaudytojas");
    rope_ = machine_.child("Sniuras");
    line_ = rope_.child("Virve");
    tongs_ = rope_.child("Znyples");
    body_ = machine_.child("Korpusas");
    placedAngle_ = rope_.rotation();
    // Slots count up from P1; the first number without a child ends the list, so a gap would hide
    // the slots after it.
    for (int n = 1; ClipRef slot = level_.child("P" + std::to_string(n)); ++n)
        items_.push_back(slot);
    for (const char* name : {"R1", "R2", "R3", "R4"}) borders_.push_back(level_.child(name));
}

void LevelField::setRope(double angle, double length) {
    rope_.setRotation(angle);
    line_.setHeight(length);
    tongs_.setY(length);
}

std::vector<Point> LevelField::grabPoints() const {
    // The first point is the tongs' own position, in rope space; the other two are children of the
    // tongs and go through tongs space.
    return {rope_.localToStage({tongs_.x(), tongs_.y()}),
            tongs_.localToStage({tongs_.child("Znyples2").x(), tongs_.child("Znyples2").y()}),
            tongs_.localToStage({tongs_.child("Znyples3").x(), tongs_.child("Znyples3").y()})};
}

Point LevelField::alongRope(double d) const { return rope_.localToStage({0, d}); }

bool LevelField::tongsMeetBorder() const {
    return std::any_of(borders_.begin(), borders_.end(),
                       [this](const ClipRef& b) { return b.overlaps(tongs_); });
}

ClipRef LevelField::probe(const std::string& symbol) {
    return stage().createChild(level_.id(), symbol, "probe" + std::to_string(++probes_));
}

std::vector<double> swingAngles(double placed) {
    std::vector<double> out;
    auto note = [&out](double a) {
        if (std::none_of(out.begin(), out.end(), [a](double b) { return std::fabs(a - b) < 1e-9; }))
            out.push_back(a);
    };
    for (int a = -72; a <= 72; a += 3) note(a);
    // From the placed angle (the set-up swings +3) and from the resets' clamps, both ways.
    for (double start : {placed, 60.0, -60.0}) {
        for (int dir : {3, -3}) {
            double angle = start, speed = dir;
            for (int i = 0; i < 200; ++i) {
                // From 60 going up: 63, 66, 69, 72, where the speed flips and 69 follows. A sweep
                // takes 48 steps, so 200 cover both directions.
                note(angle);
                if (angle > 70 && angle < 75) speed = -speed;
                if (angle > -75 && angle < -70) speed = -speed;
                angle += speed;
            }
        }
    }
    return out;
}

}  // namespace bc::arttest
