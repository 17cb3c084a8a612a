#pragma once
// One level's art on a stage of its own, with no rules attached, so a test can put the
// rope where the rules would and ask the runtime what meets what.
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/headless_services.h"
#include "platform/stage.h"
#include "platform/symbol.h"

namespace bc::arttest {

// The level art alone: the symbols the level clips are built from.
const SymbolLibrary& levelLibrary();

class ArtStage {
public:
    ArtStage();
    Stage& stage() { return *stage_; }
    ClipRef start(const std::string& symbol);

private:
    HeadlessServices services_;
    BehaviourRegistry behaviours_;
    std::unique_ptr<Stage> stage_;
};

class LevelField {
public:
    explicit LevelField(int level);

    Stage& stage() { return art_.stage(); }
    ClipRef level() const { return level_; }
    ClipRef body() const { return body_; }
    ClipRef tongs() const { return tongs_; }
    double placedAngle() const { return placedAngle_; }

    // Rope angle (degrees) and length; the tongs sit at the rope's end.
    void setRope(double angle, double length);
    // The three grab points, in stage coordinates.
    std::vector<Point> grabPoints() const;
    // The point at distance d from the pivot along the rope's current angle.
    Point alongRope(double d) const;

    bool tongsMeetBody() const { return tongs_.overlaps(body_); }
    bool tongsMeetBorder() const;
    const std::vector<ClipRef>& items() const { return items_; }

    // A free-standing item of that symbol, for placing by hand.
    ClipRef probe(const std::string& symbol);

private:
    ArtStage art_;
    ClipRef level_, machine_, rope_, line_, tongs_, body_;
    std::vector<ClipRef> items_, borders_;
    double placedAngle_ = 0;
    int probes_ = 0;
};

// Every angle the swing passes from the placed angle, the clamps of the resets included,
// together with the whole multiples of 3 from -72 to 72.
std::vector<double> swingAngles(double placed);

}  // namespace bc::arttest
