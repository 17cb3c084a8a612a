/*
 * Runs script lines against one game and gathers their results. Service output takes one of two
 * ways: while the members are being built it goes to startOutput_ and the printer, afterwards
 * through the interpreter.
 */
#include "app/script/session.h"

namespace bc {

HeadlessSession::HeadlessSession(HeadlessOptions options, Printer printer)
    : printer_(std::move(printer)),
      // The services print through the interpreter once the game has started, so their
      // lines land in the output of the command that caused them.
      services_(std::move(options), [this](const std::string& line) { emit(line); }),
      game_(services_.services()),
      interpreter_(*this, script::Interpreter::Pace::AtOnce, printer_) {
    // Must come last: services_ and game_ are built before interpreter_, and a line they emit
    // meanwhile must not reach it.
    starting_ = false;
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::emit(const std::string& line) {
    if (!starting_) {
        interpreter_.emit(line);
        return;
    }
    startOutput_.push_back(line);
    if (printer_) printer_(line);
}

CommandResult HeadlessSession::run(std::string_view line) { return interpreter_.run(line); }

CommandResult HeadlessSession::runScript(std::string_view script) {
    CommandResult all;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view text = script.substr(0, end);
        // The rest is cut off before the line runs; "a\nb\n" runs two lines, as the final newline
        // leaves nothing behind it.
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        CommandResult one = run(text);
        all.output.insert(all.output.end(), one.output.begin(), one.output.end());
        // Output adds up over the lines, while status and message are those of the last line run.
        all.status = one.status;
        all.message = one.message;
        if (!one.ok()) break;
    }
    return all;
}

void HeadlessSession::setShotHook(ShotHook hook) {
    if (!hook) {
        // A lambda around an empty hook would count as a hook and throw when called, so null is
        // passed on as null.
        interpreter_.setShotHook(nullptr);
        return;
    }
    interpreter_.setShotHook(
        [this, hook = std::move(hook)](const std::string& file) { return hook(stage(), file); });
}

void HeadlessSession::adReceived() {
    stage().deliver([this] { services_.adReceived(); });
}

script::HostState HeadlessSession::state() const {
    return {services_.volume(), services_.exited()};
}

}  // namespace bc
