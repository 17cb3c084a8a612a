#pragma once
// Game classes attach behaviour to symbols: fields, operations and frame scripts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/clip_id.h"

namespace bc {

class Stage;
class ClipRef;

using FieldValue = std::variant<bool, int, double, std::string, std::vector<std::string>>;

// Receives the named state a game clip exposes (for dumps, tests and tools).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void field(std::string_view name, const FieldValue& value) = 0;
};

class Behaviour {
public:
    Behaviour(Stage& stage, ClipId self) : stage_(stage), self_(self) {}
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The script of a frame, run each time the clip enters that frame; the children placed
    // on it already exist and have run their own frame-1 scripts.
    virtual void frameScript(int /*frame*/) {}
    virtual void describe(FieldWriter& /*out*/) const {}

    Stage& stage() const { return stage_; }
    ClipId id() const { return self_; }
    ClipRef self() const;

private:
    Stage& stage_;
    ClipId self_;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Stage&, ClipId)>;

// Which behaviour a new clip of a symbol gets.
class BehaviourRegistry {
public:
    void add(std::string symbol, BehaviourFactory factory);
    template <class B>
    void add(std::string symbol) {
        add(std::move(symbol), [](Stage& s, ClipId id) { return std::make_unique<B>(s, id); });
    }
    const BehaviourFactory* find(std::string_view symbol) const;

private:
    std::map<std::string, BehaviourFactory, std::less<>> factories_;
};

}  // namespace bc
