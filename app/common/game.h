#pragma once
// The whole game assembled on a set of services: the art, every behaviour, and the
// application root started on its first frame. Every front end builds one of these.
#include <memory>

#include "platform/behaviour.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/symbol.h"

namespace bc {

// Whether the whole art is built before the game starts, or the levels' art is left until
// it is first needed or the front end asks for it (library().registerNext(), a part at a
// time), so that the menu shows sooner. Play is the same either way.
enum class ArtReady { Now, WhenNeeded };

class Game {
public:
    explicit Game(Services& services, ArtReady ready = ArtReady::Now);
    Stage& stage() { return *stage_; }
    ClipRef root() { return root_; }
    const SymbolLibrary& library() const { return library_; }

private:
    const SymbolLibrary& library_;  // built once per process and shared: the art never changes
    BehaviourRegistry behaviours_;
    std::unique_ptr<Stage> stage_;
    ClipRef root_;
};

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
constexpr int kTicksPerSecond = 24;

}  // namespace bc
