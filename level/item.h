#pragma once
// A catchable item: sets its record on every entry of frame 1; the level does the rest.
#include <string>

#include "level/item_kinds.h"
#include "platform/behaviour.h"
#include "platform/clip_ref.h"

namespace bc {

class Item : public Behaviour {
public:
    Item(Stage& stage, ClipId self, const ItemKind& kind) : Behaviour(stage, self), kind_(kind) {}

    void frameScript(int frame) override;
    void describe(FieldWriter& out) const override;
    void* as(BehaviourKind kind) override { return asKind<Item>(this, kind); }

    ClipRef body() const { return body_.in(self()); }  // the part the tongs grab

    int greitis = 0;
    bool arPagauta = false;
    int Kaina = 0;
    std::string Kas;

private:
    const ItemKind& kind_;
    ChildLookup body_{"vista"};
};

}  // namespace bc
