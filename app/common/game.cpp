/*
 * Builds a game in a fixed order: the shared art, the behaviours, the stage that takes both, then
 * the root clip.
 */
#include "app/common/game.h"

#include "art/register.h"
#include "boards/register.h"
#include "campaign/register.h"
#include "level/register.h"
#include "shell/register.h"

namespace bc {

namespace {
const SymbolLibrary& art() {
    // Built once, on the first call, even if threads race for it; later games get the same
    // library.
    static const SymbolLibrary library = [] {
        SymbolLibrary l;
        registerArtLevelsLater(l);
        return l;
    }();
    return library;
}
}  // namespace

Game::Game(Services& services, ArtReady ready) : library_(art()) {
    if (ready == ArtReady::Now) library_.complete();
    registerShell(behaviours_);
    registerCampaign(behaviours_);
    registerLevel(behaviours_);
    registerBoards(behaviours_);
    stage_ = std::make_unique<Stage>(library_, behaviours_, services);
    root_ = stage_->start("AppRoot", "AppRoot");
}

}  // namespace bc
