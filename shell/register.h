#pragma once
#include "platform/behaviour.h"

namespace bc {

// Adds everything this folder defines.
void registerShell(BehaviourRegistry& registry);

}  // namespace bc
