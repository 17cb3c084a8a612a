/*
 * Ties the level's clip symbols to their behaviours: a Level for each table row, an Item for each
 * kind, and the banner and scissors by fixed symbol.
 */
#include "level/register.h"

#include <memory>
#include <string>

#include "level/goal_banner.h"
#include "level/item.h"
#include "level/item_kinds.h"
#include "level/level.h"
#include "level/level_table.h"
#include "level/scissors_cut.h"

namespace bc {

void registerLevel(BehaviourRegistry& registry) {
    for (const LevelRow& row : levelTable()) {
        // The row is captured by reference and Level keeps that reference, so it must point into
        // the static table, not at a copy.
        registry.add("Levelis" + std::to_string(row.number), [&row](Stage& stage, ClipId id) {
            return std::make_unique<Level>(stage, id, row);
        });
    }
    for (const ItemKind& kind : itemKinds()) {
        registry.add(std::string(kind.symbol), [&kind](Stage& stage, ClipId id) {
            return std::make_unique<Item>(stage, id, kind);
        });
    }
    registry.add<GoalBanner>("tutorialascopy");
    registry.add<ScissorsCut>("zirkleskurioskerpa");
}

}  // namespace bc
