#include "app/headless/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/run_state.h"
#include "level/item.h"
#include "level/level.h"
#include "platform/stage.h"

namespace bc {

AutoPlayer::AutoPlayer(Stage& stage, AimSkill skill, std::uint32_t seed)
    : stage_(stage), skill_(skill), reactions_(seed) {}

void AutoPlayer::step() {
    ClipRef campaign = stage_.find("AppRoot/Zaidimas");
    int frame = campaign.currentFrame();
    if (frame >= 2 && frame <= 22 && frame % 2 == 0) {
        ClipRef next = campaign.path("turgus" + std::to_string(frame / 2) + "/button_2");
        stage_.dispatch(next.id(), PointerEvent::Click);
        return;
    }
    playLevel();
}

// Points per tick of the first item a shot fired at this angle would take. The shot is
// followed update by update through the tongs' three grab points, as the level tests them.
double AutoPlayer::rateAt(double angle) const {
    ClipRef level = levelOnScreen(stage_);
    Level* l = level.as<Level>();
    ClipRef rope = level.path("Gaudytojas/Sniuras");
    ClipRef tongs = rope.child("Znyples");
    RunStateHolder* holder = level.parent().as<RunStateHolder>();
    if (!l || !rope || !tongs || !holder) return 0;
    std::vector<Point> jaws{{0, 0}};
    for (const char* tip : {"Znyples2", "Znyples3"})
        jaws.push_back({tongs.child(tip).x(), tongs.child(tip).y()});
    Point pivot = rope.localToStage({0, 0});
    double rad = radians(angle);
    auto onStage = [&](Point local) {
        return Point{pivot.x + local.x * std::cos(rad) - local.y * std::sin(rad),
                     pivot.y + local.x * std::sin(rad) + local.y * std::cos(rad)};
    };
    const RunState& run = holder->runState();
    for (double d = 100; d < 900; d += 30) {
        std::vector<Point> points;
        for (Point j : jaws) points.push_back(onStage({tongs.x() + j.x, d + j.y}));
        if (points[0].x < 0 || points[0].x > 800 || points[0].y > 480) return 0;
        for (ClipId id : l->Priesai) {
            ClipRef item = stage_.ref(id);
            Item* it = item.as<Item>();
            if (!it || item.currentLabel() == "tuscia") continue;
            ClipRef body = item.child("vista");
            if (std::none_of(points.begin(), points.end(),
                             [&](Point p) { return body.hitTest(p); }))
                continue;
            if (it->Kas == "Medis") return -1;
            double value = it->Kaina;
            if (it->Kas == "Kiausinis" && run.Kiausis) value *= 2;
            if (it->Kas == "Deze") value = 40;
            double back = std::abs(it->greitis) * (run.Kolba ? 2 : 1);
            double ticks = (d - 100) / 30 + (d - 100) / back + 3;
            return value / ticks;
        }
    }
    return 0;
}

// A press decided earlier lands when it is due, wherever the rope has swung to meanwhile.
bool AutoPlayer::pressWhenDue() {
    if (pressIn_ < 0) return false;
    if (pressIn_-- == 0) stage_.keyDown(KeyEvent{Key::Down, 0});
    return true;
}

void AutoPlayer::playLevel() {
    ClipRef level = levelOnScreen(stage_);
    Level* l = level.as<Level>();
    if (!l || l->Timeris <= 0 || l->Timeris >= 1440) {
        resting_ = false;  // the next level is looked at afresh
        pressIn_ = -1;
        return;
    }
    if (pressWhenDue()) return;
    ClipRef machine = level.child("Gaudytojas");
    bool resting = l->TraukimoGreitis == 0 && l->SukiojimoGreitis != 0 &&
                   machine.frameLabel() != "sauna" && !l->Traukia;
    if (!resting) {
        resting_ = false;
        return;
    }
    double angle = level.path("Gaudytojas/Sniuras").rotation();
    // Items stand still while the rope swings, so one look per rest is enough.
    if (!resting_) {
        rates_.clear();
        for (double a = angle - 3 * 48; a <= angle + 3 * 48; a += 3)
            if (a >= -75 && a <= 75) rates_[static_cast<int>(std::lround(a))] = rateAt(a);
    }
    resting_ = true;
    double best = 0;
    for (const auto& [a, r] : rates_) best = std::max(best, r);
    auto now = rates_.find(static_cast<int>(std::lround(angle)));
    if (best > 0 && now != rates_.end() && now->second >= best * skill_.choosiness) {
        resting_ = false;
        // The game's own generator, so every standard library draws the same delays.
        pressIn_ = skill_.lateTicks > 0 ? 1 + std::min(skill_.lateTicks - 1,
                                                       int(reactions_.next() * skill_.lateTicks))
                                        : 0;
        pressWhenDue();
    }
}

}  // namespace bc
