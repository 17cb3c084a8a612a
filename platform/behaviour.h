#pragma once
// Game classes attach behaviour to symbols: fields, operations and frame scripts.
#include <cstdint>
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
class ClipTable;

using FieldValue = std::variant<bool, int, double, std::string, std::vector<std::string>>;

// Receives the named state a game clip exposes (for dumps, tests and tools).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void field(std::string_view name, const FieldValue& value) = 0;
};

// A class's identity for ClipRef::as, asked without the compiler's run-time type
// information (the browser build goes without it): the address of one byte per class.
using BehaviourKind = const void*;
template <class T>
struct KindTag {
    static inline char tag = 0;
};
template <class T>
BehaviourKind kindOf() {
    return &KindTag<T>::tag;
}

class Behaviour {
public:
    Behaviour(Stage& stage, ClipId self);
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The script of a frame, run each time the clip enters that frame; the children placed
    // on it already exist and have run their own frame-1 scripts.
    virtual void frameScript(int /*frame*/) {}
    virtual void describe(FieldWriter& /*out*/) const {}
    // This behaviour as the class or interface `kind` names, or nullptr. A class that game
    // code asks for by type answers for itself and the interfaces it implements (asKind).
    virtual void* as(BehaviourKind /*kind*/) { return nullptr; }

    Stage& stage() const { return stage_; }
    ClipId id() const { return self_; }
    inline ClipRef self() const;  // defined with ClipRef, inline: items ask it every tick

private:
    Stage& stage_;
    const ClipTable* clips_;  // the stage's, for self()
    ClipId self_;
};

// The usual answer of Behaviour::as for a class B that is asked for as itself or as any of
// Interfaces: `void* as(BehaviourKind k) override { return asKind<Item>(this, k); }`.
template <class B, class... Interfaces>
void* asKind(B* self, BehaviourKind kind) {
    if (kind == kindOf<B>()) return self;
    void* found = nullptr;
    ((found = kind == kindOf<Interfaces>() ? static_cast<Interfaces*>(self) : found), ...);
    return found;
}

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
    // Bumped by every add, so that answers kept from find can be known to hold still.
    std::uint64_t version() const { return version_; }

private:
    std::map<std::string, BehaviourFactory, std::less<>> factories_;
    std::uint64_t version_ = 1;
};

}  // namespace bc
