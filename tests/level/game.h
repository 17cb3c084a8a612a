#pragma once
// The whole game on headless services, driven from the main menu the way a player does.
#include <memory>
#include <string>
#include <string_view>

#include "app/common/game.h"
#include "campaign/run_state.h"
#include "platform/headless_services.h"
#include "tests/level/rig.h"

namespace level_test {

class GameDriver {
public:
    explicit GameDriver(bc::HeadlessOptions options = {});
    ~GameDriver();

    bc::Stage& stage() { return game_->stage(); }
    bc::ClipRef at(std::string_view path) { return stage().find(path); }
    // Path of a part of level 1, e.g. "Gaudytojas/Sniuras".
    bc::ClipRef level(std::string_view part = "");
    bc::RunState& run();

    void go();  // the menu's Go
    void tick(int n = 1);
    void key(bc::Key k);
    void tap(std::string_view path);  // where the player sees it
    template <class F>
    bool tickUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    int num(std::string_view field);

private:
    std::unique_ptr<bc::HeadlessServices> services_;
    std::unique_ptr<bc::Game> game_;
};

}  // namespace level_test
