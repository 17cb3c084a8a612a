#pragma once
// One level of the campaign: its set-up, the claw's per-tick update, the fire and cut
// actions, catch scoring and the level's end. Each Levelis clip gets its row of the table.
#include <string_view>
#include <vector>

#include "campaign/run_state.h"
#include "level/level_control.h"
#include "level/level_table.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/clip_ref.h"
#include "platform/geometry.h"

namespace bc {

class Item;

class Level : public Behaviour, public LevelControl {
public:
    Level(Stage& stage, ClipId self, const LevelRow& row) : Behaviour(stage, self), row_(row) {}

    void frameScript(int frame) override;
    void describe(FieldWriter& out) const override;
    void* as(BehaviourKind kind) override { return asKind<Level, LevelControl>(this, kind); }

    void Gogo() override;
    void Nukirpk() override;
    void NuoPradziu() override;
    void Stop();
    void Medis();

    void Klavisas(const KeyEvent& key);
    void Klavisas2() { fire(); }
    void Klavisas3() { cut(); }

    const LevelRow& row() const { return row_; }

    int SukiojimoGreitis = 0;
    int TraukimoGreitis = 0;
    bool Traukia = false;
    bool Parviniok = false;
    std::vector<ClipId> Priesai;
    int KiekVistu = 0;
    int MedzioLaikas = 0;
    int Timeris = 0;

private:
    // The claw's clips, as they are when asked for.
    struct Claw {
        ClipRef machine;  // Gaudytojas
        ClipRef rope;     // Sniuras
        ClipRef line;     // Virve
        ClipRef tongs;    // Znyples
        ClipRef body;     // Korpusas
    };
    struct GrabPoints {
        Point p[3];
    };

    void setUp();
    void update();
    void fire();
    void cut();

    Claw claw() const;
    GrabPoints grabPoints(const Claw& c) const;
    bool grabTest(const Item& item, const GrabPoints& g) const;
    void grab(ClipRef clip, const Claw& c);
    // Whether the tongs touch the machine body, kept through an update until it is not known.
    struct TongsHome {
        bool known = false;
        bool touching = false;
    };
    bool returnTest(ClipRef clip, const Claw& c, TongsHome& tongs) const;
    void returnReset(const Claw& c);
    void carry(ClipRef clip, const Claw& c, const GrabPoints& g);
    void borderTest(const Claw& c);
    void timerStep();
    void restRope(const Claw& c);
    void restLength(const Claw& c);

    void scoreCatch(ClipRef clip);
    // The box's gift; returns the points it gave, 0 for nothing, -1 for a gift with a cue.
    int awardBox();
    void addPoints(int points);
    void playCue(std::string_view name);

    RunState& run();
    ClipRef part(std::string_view name) const;

    // The clips asked for every tick, found again only when their parent's children change.
    struct Lookups {
        ChildLookup machine{"Gaudytojas"};
        ChildLookup rope{"Sniuras"};
        ChildLookup line{"Virve"};
        ChildLookup tongs{"Znyples"};
        ChildLookup body{"Korpusas"};
        ChildLookup secondJaw{"Znyples2"};
        ChildLookup thirdJaw{"Znyples3"};
        ChildLookup borders[4]{ChildLookup{"R1"}, ChildLookup{"R2"}, ChildLookup{"R3"},
                               ChildLookup{"R4"}};
        ChildLookup time{"Time"};
    };

    const LevelRow& row_;
    Lookups lookups_;
    struct TimeShown {
        ClipId field;
        int seconds = 0;
    } timeShown_;         // what timerStep last wrote, and where
    int startScore_ = 0;  // the points the level began with, for the board's stars
    RunState spare_;      // stands in when the level is shown outside a campaign
};

}  // namespace bc
