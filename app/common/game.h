#pragma once
// The whole game assembled on a set of services: the art, every behaviour, and the
// application root started on its first frame. Every front end builds one of these.
#include <memory>

#include "platform/behaviour.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/symbol.h"

namespace bc {

class Game {
public:
    explicit Game(Services& services);
    // On art already built (it never changes once built): a new game then costs only its
    // clips, which is what runs of many short games need.
    Game(Services& services, std::shared_ptr<const SymbolLibrary> art);
    static std::shared_ptr<const SymbolLibrary> buildArt();
    Stage& stage() { return *stage_; }
    ClipRef root() { return root_; }
    const SymbolLibrary& library() const { return *library_; }

private:
    std::shared_ptr<const SymbolLibrary> library_;
    BehaviourRegistry behaviours_;
    std::unique_ptr<Stage> stage_;
    ClipRef root_;
};

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
constexpr int kTicksPerSecond = 24;

}  // namespace bc
