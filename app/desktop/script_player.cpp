/*
 * Splits a script into lines and feeds them to the interpreter until one makes it wait, fails or
 * exits. The window alternates runDue with ticked, which lets a wait run down. The interpreter
 * calls back into this class for the stage, the random source and the host's state.
 */
#include "app/desktop/script_player.h"

#include "app/desktop/services/desktop_services.h"

namespace bc::desktop {

ScriptPlayer::ScriptPlayer(std::string script, Host host)
    : host_(std::move(host)), interpreter_(*this, script::Interpreter::Pace::Waited, host_.print) {
    if (host_.shot) interpreter_.setShotHook(host_.shot);
    std::size_t start = 0;
    // A newline at the very end yields one more, empty line, and an empty script yields a single
    // one.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        lines_.push_back(script.substr(start, end - start));
        start = end + 1;
    }
}

ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::runDue() {
    while (!failed_ && interpreter_.waiting() == 0 && next_ < lines_.size()) {
        script::Result r = interpreter_.run(lines_[next_++]);
        if (r.status == script::Status::Exited) {
            // Skips the remaining lines so that finished() can turn true, with the exit code still
            // 0.
            next_ = lines_.size();
            return;
        }
        if (!r.ok()) {
            failed_ = true;
            exitCode_ = r.exitCode();
            message_ = r.message;
            return;
        }
    }
}

void ScriptPlayer::adReceived() {
    // The callback holds this, so the player must still exist when the stage runs it.
    host_.stage.deliver([this] { host_.services.ads().notifyReceived(); });
}

SeededRandom& ScriptPlayer::random() { return host_.services.random(); }

script::HostState ScriptPlayer::state() const {
    return {host_.services.services().sound.volume(), host_.services.exitRequested()};
}

}  // namespace bc::desktop
