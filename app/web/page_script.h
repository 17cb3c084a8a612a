#pragma once
// One line of the driver's script language run on the page's own game, for tests and the
// console (window.birdclaw.run). The commands and their words are the driver's; ticks run
// at once rather than in real time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/autoplayer.h"
#include "app/headless/dump.h"
#include "app/web/web_game.h"

namespace bc::web {

struct LineResult {
    int status = 0;  // 0 done, 1 an expect did not hold, 2 the line cannot be run
    std::vector<std::string> output;
    std::string message;
};

class PageScript {
public:
    explicit PageScript(WebGame& game) : game_(game) {}
    LineResult run(std::string_view line);
    // PATH as the driver reads it; null when it names nothing.
    headless::Json dump(std::string_view path);

private:
    WebGame& game_;
    std::unique_ptr<AutoPlayer> player_;
};

}  // namespace bc::web
