#pragma once
// Where the stage keeps its clips, by ClipId. Apart from the rest of the stage so that a
// handle (ClipRef) can read its clip inline: the stage's header needs the handle's, not the
// other way round.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/clip.h"
#include "platform/clip_id.h"

namespace bc {

class Stage;

class ClipTable {
public:
    explicit ClipTable(Stage& stage) : stage_(&stage) {}
    ClipTable(const ClipTable&) = delete;
    ClipTable& operator=(const ClipTable&) = delete;

    Stage* stage() const { return stage_; }
    Clip* get(ClipId id) const {  // nullptr once released
        Clip* c = raw(id);
        return c && !c->released ? c : nullptr;
    }
    // Released clips too, until the stage frees them.
    Clip* raw(ClipId id) const {
        if (!id.valid() || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        if (s.generation != id.generation || !s.clip) return nullptr;
        return s.clip.get();
    }

    struct Slot {
        std::unique_ptr<Clip> clip;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots;  // indexed by ClipId::index; the stage makes and frees the clips

private:
    Stage* stage_;
};

}  // namespace bc
