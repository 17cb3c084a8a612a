#pragma once
#include "platform/behaviour.h"

namespace bc {

// Adds everything this folder defines.
void registerBoards(BehaviourRegistry& registry);

}  // namespace bc
