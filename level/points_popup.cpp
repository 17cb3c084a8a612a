#include "level/points_popup.h"

#include <string>
#include <vector>

#include "campaign/points_text.h"
#include "platform/stage.h"

namespace bc {

namespace {

// The art's pop-ups, by worth: bigger and warmer for more.
const char* popSymbol(int points) {
    if (points <= 0) return "PointsPopNone";
    if (points <= 15) return "PointsPopSmall";
    if (points <= 50) return "PointsPopMid";
    return "PointsPopBig";
}

constexpr const char* kFlash = "ScorePanelFlash";

// The level's own look-only clips; each plays once and rests invisible on its last frame.
bool isPop(const Clip& c) {
    return c.name.empty() && c.symbol &&
           (c.symbol->name.starts_with("PointsPop") || c.symbol->name == kFlash);
}

}  // namespace

void showPoints(const ClipRef& level, Point stagePoint, int points) {
    Stage* stage = level.stage();
    const Clip* owner = level.get();
    if (!stage || !owner) return;
    // Pop-ups that have played out go, so a long level does not pile them up.
    std::vector<ClipId> done;
    for (ClipId id : owner->children)
        if (const Clip* c = stage->get(id); c && isPop(*c) && c->frame >= c->totalFrames())
            done.push_back(id);
    for (ClipId id : done) stage->release(id);

    ClipRef pop = stage->createChild(level.id(), popSymbol(points), "");
    if (!pop) return;
    // Screens stand at the stage's origin, so stage points are the level's own.
    pop.setPosition(stagePoint);
    pop.setText(points > 0 ? "+" + pointsText(points) : pointsText(0));
    if (points > 0) stage->createChild(level.id(), kFlash, "");
}

}  // namespace bc
