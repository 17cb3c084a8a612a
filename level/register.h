#pragma once
#include "platform/behaviour.h"

namespace bc {

// Adds everything this folder defines.
void registerLevel(BehaviourRegistry& registry);

}  // namespace bc
