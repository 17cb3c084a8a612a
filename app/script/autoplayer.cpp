#include "app/script/autoplayer.h"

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

ClipRef AutoPlayer::campaign() const { return campaign_.in(appRoot_.in(stage_.ref(stage_.top()))); }

ClipRef AutoPlayer::level() const {
    ClipRef c = campaign();
    const Clip* clip = c.get();
    if (!clip) return {};
    if (c.id() != levelCampaign_ || clip->frame != levelFrame_ ||
        clip->childrenVersion != levelVersion_) {
        level_ = levelOnScreen(stage_).id();
        levelCampaign_ = c.id();
        levelFrame_ = clip->frame;
        levelVersion_ = clip->childrenVersion;
    }
    return level_.valid() ? stage_.ref(level_) : ClipRef{};
}

void AutoPlayer::step() {
    ClipRef campaign = this->campaign();
    int frame = campaign.currentFrame();
    if (frame >= 2 && frame <= 22 && frame % 2 == 0) {
        ClipRef next = campaign.path("turgus" + std::to_string(frame / 2) + "/button_2");
        stage_.dispatch(next.id(), PointerEvent::Click);
        return;
    }
    playLevel();
}

// Items stand still while the rope swings, so the field is looked at once per rest.
bool AutoPlayer::look(Field& field) const {
    ClipRef level = this->level();
    Level* l = level.as<Level>();
    ClipRef rope = rope_.in(machine_.in(level));
    ClipRef tongs = rope.child("Znyples");
    RunStateHolder* holder = level.parent().as<RunStateHolder>();
    if (!l || !rope || !tongs || !holder) return false;
    field.jaws = {{0, 0}};
    for (const char* tip : {"Znyples2", "Znyples3"})
        field.jaws.push_back({tongs.child(tip).x(), tongs.child(tip).y()});
    field.pivot = rope.localToStage({0, 0});
    field.tongsX = tongs.x();
    const RunState& run = holder->runState();
    field.targets.clear();
    for (ClipId id : l->Priesai) {
        ClipRef item = stage_.ref(id);
        Item* it = item.as<Item>();
        if (!it || item.currentLabel() == "tuscia") continue;
        Target t;
        t.body = it->body().id();
        t.reach = stage_.hitBox(t.body);
        t.tree = it->Kas == "Medis";
        t.value = it->Kaina;
        if (it->Kas == "Kiausinis" && run.Kiausis) t.value *= 2;
        if (it->Kas == "Deze") t.value = 40;
        t.back = std::abs(it->greitis) * (run.Kolba ? 2 : 1);
        field.targets.push_back(t);
    }
    return true;
}

// Points per tick of the first item a shot fired at this angle would take. The shot is
// followed update by update through the tongs' three grab points, as the level tests them.
double AutoPlayer::rateAt(const Field& field, double angle) const {
    const double rad = radians(angle);
    const double cs = std::cos(rad), sn = std::sin(rad);
    auto onStage = [&](Point local) {
        return Point{field.pivot.x + local.x * cs - local.y * sn,
                     field.pivot.y + local.x * sn + local.y * cs};
    };
    // Each grab point runs down a line at a fixed place across the rope: an item whose box
    // lies clear of all three lines is never touched at this angle, and is left out. The
    // margin is far above rounding, so the answer is the full test's.
    constexpr double kMargin = 1e-3;
    const double base = field.pivot.x * cs + field.pivot.y * sn + field.tongsX;
    near_.clear();
    for (const Target& t : field.targets) {
        if (!t.reach) continue;
        const Box& r = *t.reach;
        const double lo = (cs >= 0 ? r.x0 : r.x1) * cs + (sn >= 0 ? r.y0 : r.y1) * sn - kMargin;
        const double hi = (cs >= 0 ? r.x1 : r.x0) * cs + (sn >= 0 ? r.y1 : r.y0) * sn + kMargin;
        for (std::size_t j = 0; j < 3; ++j) {
            const double across = base + field.jaws[j].x;
            if (across >= lo && across <= hi) {
                near_.push_back(&t);
                break;
            }
        }
    }
    Point points[3];
    for (double d = 100; d < 900; d += 30) {
        for (std::size_t j = 0; j < 3; ++j)
            points[j] = onStage({field.tongsX + field.jaws[j].x, d + field.jaws[j].y});
        if (points[0].x < 0 || points[0].x > 800 || points[0].y > 480) return 0;
        for (const Target* near : near_) {
            const Target& t = *near;
            auto touches = [&](Point p) {
                const std::optional<Box>& r = t.reach;
                return r && r->contains(p) && stage_.hitTest(t.body, p);
            };
            if (std::none_of(std::begin(points), std::end(points), touches)) continue;
            if (t.tree) return -1;
            double ticks = (d - 100) / 30 + (d - 100) / t.back + 3;
            return t.value / ticks;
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
    ClipRef level = this->level();
    Level* l = level.as<Level>();
    if (!l || l->Timeris <= 0 || l->Timeris >= 1440) {
        resting_ = false;  // the next level is looked at afresh
        pressIn_ = -1;
        return;
    }
    if (pressWhenDue()) return;
    ClipRef machine = machine_.in(level);
    bool resting = l->TraukimoGreitis == 0 && l->SukiojimoGreitis != 0 &&
                   machine.frameLabel() != "sauna" && !l->Traukia;
    if (!resting) {
        resting_ = false;
        return;
    }
    double angle = rope_.in(machine).rotation();
    // Items stand still while the rope swings, so one look per rest is enough.
    if (!resting_) {
        rated_.fill(false);
        Field field;
        const bool seen = look(field);
        for (double a = angle - 3 * 48; a <= angle + 3 * 48; a += 3) {
            if (a >= -kWidestAngle && a <= kWidestAngle) {
                const auto i = static_cast<std::size_t>(std::lround(a) + kWidestAngle);
                rates_[i] = seen ? rateAt(field, a) : 0;
                rated_[i] = true;
            }
        }
        best_ = 0;
        for (std::size_t i = 0; i < rates_.size(); ++i)
            if (rated_[i]) best_ = std::max(best_, rates_[i]);
    }
    resting_ = true;
    const long now = std::lround(angle) + kWidestAngle;
    const bool rated =
        now >= 0 && now < static_cast<long>(rates_.size()) && rated_[static_cast<std::size_t>(now)];
    if (best_ > 0 && rated && rates_[static_cast<std::size_t>(now)] >= best_ * skill_.choosiness) {
        resting_ = false;
        // The game's own generator, so every standard library draws the same delays.
        pressIn_ = skill_.lateTicks > 0 ? 1 + std::min(skill_.lateTicks - 1,
                                                       int(reactions_.next() * skill_.lateTicks))
                                        : 0;
        pressWhenDue();
    }
}

}  // namespace bc
