#pragma once
// The script language on the page's own game, for tests and the console
// (window.birdclaw.run and dump): the one interpreter, running ticks at once.
#include <string_view>

#include "app/script/interpreter.h"
#include "app/web/web_game.h"

namespace bc::web {

class PageScript : private script::Host {
public:
    explicit PageScript(WebGame& game);
    script::Result run(std::string_view line) { return interpreter_.run(line); }
    // PATH as `dump` reads it; null when it names nothing.
    script::Json dump(std::string_view path) { return interpreter_.dump(path); }

private:
    Stage& stage() override { return game_.stage(); }
    void adReceived() override;
    SeededRandom& random() override { return game_.services().random(); }
    script::HostState state() const override;
    // The page's own tick, so the motion between ticks stays right.
    void tick() override { game_.tick(); }

    WebGame& game_;
    script::Interpreter interpreter_;
};

}  // namespace bc::web
