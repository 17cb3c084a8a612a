#pragma once
#include "platform/behaviour.h"

namespace bc {

// Adds everything this folder defines.
void registerCampaign(BehaviourRegistry& registry);

}  // namespace bc
