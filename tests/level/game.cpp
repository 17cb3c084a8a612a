/*
 * Runs the real game on headless services and acts on it through its stage. Clips are looked up by
 * path from the root, and input goes in as taps at a clip's visible place or as key events. A test
 * calls go() first, because level(), run() and num() look for clips that the menu's Go brings up.
 */
#include "tests/level/game.h"

#include <gtest/gtest.h>

#include "platform/stage.h"

namespace level_test {

using namespace bc;

GameDriver::GameDriver(HeadlessOptions options)
    : services_(std::make_unique<HeadlessServices>(std::move(options))),
      game_(std::make_unique<Game>(services_->services())) {}

GameDriver::~GameDriver() = default;

ClipRef GameDriver::level(std::string_view part) {
    ClipRef l = at("AppRoot/Zaidimas/Levelis1");
    return part.empty() ? l : l.path(part);
}

RunState& GameDriver::run() {
    // Gives the returned reference something to bind to after a failed lookup. Being static, it
    // keeps whatever a caller writes to it.
    static RunState none;
    auto* holder = at("AppRoot/Zaidimas").as<RunStateHolder>();
    EXPECT_NE(holder, nullptr) << "no campaign on screen";
    return holder ? holder->runState() : none;
}

void GameDriver::go() { tap("AppRoot/menustart/go"); }

void GameDriver::tick(int n) {
    for (int i = 0; i < n; ++i) stage().tick();
}

void GameDriver::key(Key k) { stage().keyDown(KeyEvent{k, 0}); }

void GameDriver::tap(std::string_view path) {
    ClipRef c = at(path);
    ASSERT_TRUE(c) << "nothing at " << path;
    std::optional<Box> box = stage().stageBounds(c.id());
    ASSERT_TRUE(box.has_value()) << path << " shows nothing";
    stage().tap({(box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2});
}

int GameDriver::num(std::string_view field) {
    Fields f = fieldsOf(level());
    auto it = f.find(field);
    EXPECT_NE(it, f.end()) << field;
    return it == f.end() ? 0 : std::get<int>(it->second);
}

}  // namespace level_test
