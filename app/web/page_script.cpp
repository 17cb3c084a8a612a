#include "app/web/page_script.h"

namespace bc::web {

PageScript::PageScript(WebGame& game)
    : game_(game), interpreter_(*this, script::Interpreter::Pace::AtOnce) {
    // Pictures need cairo, which the browser build has not: `shot` says so.
}

void PageScript::adReceived() {
    game_.stage().deliver([this] { game_.services().ads().notifyReceived(); });
}

script::HostState PageScript::state() const {
    return {game_.services().sound().volume(), game_.exited()};
}

}  // namespace bc::web
