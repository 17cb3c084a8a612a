/*
 * Ties a behaviour to its clip by id and clip table, and keeps the map from symbol to the factory
 * that builds its behaviour.
 */
#include "platform/behaviour.h"

#include "platform/stage.h"

namespace bc {

Behaviour::Behaviour(Stage& stage, ClipId self)
    : stage_(stage), clips_(stage.ref(self).table()), self_(self) {}

void BehaviourRegistry::add(std::string symbol, BehaviourFactory factory) {
    // Adding a symbol again replaces its factory.
    factories_[std::move(symbol)] = std::move(factory);
    ++version_;
}

const BehaviourFactory* BehaviourRegistry::find(std::string_view symbol) const {
    auto it = factories_.find(symbol);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace bc
