#pragma once
// A level on a small art of its own, placed on a stand-in campaign clip, so each rule can
// be pinned with the claw and the items exactly where a case needs them.
//
// The claw's pivot stands at (400, 40); the machine body covers x 370..430, y 0..60. The
// tongs rest 100 px down the rope. A positive rope angle swings the tongs to the left.
// Every item's vista is a circle of radius 15 round the item's origin; the item itself
// carries a wide invisible ring (radius 100) so that a carried item meets the body
// before the tongs do. Slots a case leaves free hold junk far off the stage.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/run_state.h"
#include "level/level.h"
#include "platform/headless_services.h"
#include "platform/stage.h"

namespace level_test {

using Fields = std::map<std::string, bc::FieldValue, std::less<>>;

Fields fieldsOf(const bc::ClipRef& clip);

struct Slot {
    std::string symbol;
    bc::Point at;
    double rotation = 0;
};

struct Layout {
    int level = 1;
    std::map<int, Slot> items;  // by slot number
    double angle = 0;           // the rope's placed angle
};

// One item in slot 1 straight below the machine, where a shot at angle 0 catches it.
Layout itemBelow(const std::string& symbol);

constexpr bc::Point kPivot{400, 40};
constexpr double kRingRadius = 100;

// Where the tongs' origin stands with the rope at angle and distance d.
bc::Point tongsAt(double angle, double d);

class Rig {
public:
    explicit Rig(Layout layout, bc::HeadlessOptions options = {});
    ~Rig();

    bc::RunState& run();
    // The campaign stand-in enters the level's frame: the level sets itself up.
    void enter();
    // enter(), then the goal banner's 43 ticks: Gogo has run, no update yet.
    void start();

    void tick(int n = 1);
    void key(bc::Key k);
    void clickFire();
    void clickCut();
    // Ticks (at most limit) until done holds; false if it never did.
    template <class F>
    bool tickUntil(F done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    bc::Stage& stage() { return *stage_; }
    bc::HeadlessServices& host() { return services_; }
    bc::ClipRef level();
    bc::Level& rules();  // the level's behaviour, for this call only
    bc::ClipRef part(std::string_view path);
    bc::ClipRef item(int slot);
    Fields fields() { return fieldsOf(level()); }
    Fields itemFields(int slot) { return fieldsOf(item(slot)); }
    int num(std::string_view field);    // an integer field of the level
    bool flag(std::string_view field);  // a Boolean field of the level
    bool held(int slot);                // the item's arPagauta
    bool emptied(int slot);             // the item stands on its label tuscia
    // Fires with the Down key and ticks until the item in the slot is emptied.
    bool catchItem(int slot, int limit = 200);

    double angle();
    double distance();  // the tongs' distance down the rope
    double ropeLength();
    std::string score();
    int traces(std::string_view text) const;

private:
    void buildArt();
    void click(std::string_view button);

    Layout layout_;
    bc::HeadlessServices services_;
    bc::SymbolLibrary library_;
    bc::BehaviourRegistry registry_;
    std::unique_ptr<bc::Stage> stage_;
    bc::ClipRef holder_;
};

}  // namespace level_test
