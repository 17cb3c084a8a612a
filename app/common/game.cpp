#include "app/common/game.h"

#include "art/register.h"
#include "boards/register.h"
#include "campaign/register.h"
#include "level/register.h"
#include "shell/register.h"

namespace bc {

std::shared_ptr<const SymbolLibrary> Game::buildArt() {
    auto art = std::make_shared<SymbolLibrary>();
    registerArt(*art);
    return art;
}

Game::Game(Services& services) : Game(services, buildArt()) {}

Game::Game(Services& services, std::shared_ptr<const SymbolLibrary> art)
    : library_(std::move(art)) {
    registerShell(behaviours_);
    registerCampaign(behaviours_);
    registerLevel(behaviours_);
    registerBoards(behaviours_);
    stage_ = std::make_unique<Stage>(*library_, behaviours_, services);
    root_ = stage_->start("AppRoot", "AppRoot");
}

}  // namespace bc
