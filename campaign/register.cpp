/*
 * Registers the campaign clip's behaviour and one Market per number, turgus1 up to turgus plus
 * kMarketCount; each factory keeps its own copy of n.
 */
#include "campaign/register.h"

#include <memory>
#include <string>

#include "campaign/campaign.h"
#include "campaign/market.h"
#include "campaign/price_table.h"

namespace bc {

void registerCampaign(BehaviourRegistry& registry) {
    registry.add<Campaign>("Zaidimas");
    for (int n = 1; n <= kMarketCount; ++n) {
        registry.add("turgus" + std::to_string(n), [n](Stage& stage, ClipId id) {
            return std::make_unique<Market>(stage, id, n);
        });
    }
}

}  // namespace bc
