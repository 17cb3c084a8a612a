/*
 * Plays a game from lines of text and reports how each line went. run numbers a line, splits it
 * into words, looks the first one up in a table, checks the number of arguments and calls the
 * handler, which drives the stage or the services and returns a status. Output travels apart from
 * that status: emit appends to whatever capture_ points to and also hands the line to the printer,
 * so capture_ is set around a handler and cleared after it. Once the app has exited, further lines
 * are still counted but no longer carried out.
 */
#include "app/headless/session.h"

#include <cstdint>

#include "app/headless/expect.h"

namespace bc {

using headless::Json;
using headless::ScriptLine;

// Ok and Exited both take the default, so an app that ends during a script counts as success.
int CommandResult::exitCode() const {
    switch (status) {
        case CommandStatus::Mismatch:
            return 1;
        case CommandStatus::Error:
            return 2;
        default:
            return 0;
    }
}

// One row of the command table. minArgs and maxArgs leave out the command's own name, so `tap X Y`
// has 2 and 2. run checks them before the call, which is why handlers index l.words up to minArgs
// without a test of their own.
struct HeadlessSession::Command {
    const char* name;
    const char* usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    CommandStatus (HeadlessSession::*handler)(const ScriptLine&, CommandResult&);
};

namespace {
// No size_t is greater than SIZE_MAX, so the upper check in run cannot fail for a row with this
// limit.
constexpr std::size_t kAny = SIZE_MAX;
}  // namespace

// The match is exact and case-sensitive; nullptr makes run report an unknown command.
const HeadlessSession::Command* HeadlessSession::command(std::string_view name) {
    static const Command kCommands[] = {
        {"tick", "tick [N]", 0, 1, &HeadlessSession::tick},
        {"autoplay", "autoplay [N]", 0, 1, &HeadlessSession::autoplay},
        {"key", "key NAME", 1, 1, &HeadlessSession::key},
        {"click", "click PATH", 1, 1, &HeadlessSession::click},
        {"over", "over PATH", 1, 1, &HeadlessSession::over},
        {"out", "out PATH", 1, 1, &HeadlessSession::out},
        {"tap", "tap X Y", 2, 2, &HeadlessSession::tap},
        {"ad-received", "ad-received", 0, 0, &HeadlessSession::adReceived},
        {"random", "random R [R ...]", 1, kAny, &HeadlessSession::random},
        {"dump", "dump [PATH]", 0, 1, &HeadlessSession::dumpCommand},
        {"expect", "expect PATH PROPERTY VALUE", 3, kAny, &HeadlessSession::expect},
        {"shot", "shot FILE", 1, kAny, &HeadlessSession::shot},
    };
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

HeadlessSession::HeadlessSession(HeadlessOptions options, Printer printer)
    : printer_(std::move(printer)),
      services_(std::move(options), [this](const std::string& line) { emit(line); }),
      game_(services_.services()) {
    // capture_ starts out at startOutput_ and is declared before services_ and game_, so lines
    // emitted while those two are being built are kept there. From here on run alone sets a
    // target.
    capture_ = nullptr;
}

// Between commands capture_ is null: a line then still reaches the printer but is not stored.
void HeadlessSession::emit(const std::string& line) {
    if (capture_) capture_->push_back(line);
    if (printer_) printer_(line);
}

CommandStatus HeadlessSession::fail(CommandResult& result, const std::string& what) const {
    result.message = "line " + std::to_string(line_) + ": " + what;
    return CommandStatus::Error;
}

CommandResult HeadlessSession::run(std::string_view text) {
    // Counted before any early return, so blank lines take a number too and the N in a message
    // matches the line's place in the script.
    ++line_;
    CommandResult result;
    if (exited()) {
        result.status = CommandStatus::Exited;
        return result;
    }
    ScriptLine line = headless::splitLine(text);
    if (line.empty()) return result;

    capture_ = &result.output;
    CommandStatus status;
    const Command* c = command(line.words[0]);
    std::size_t args = line.words.size() - 1;
    if (!c) {
        status = fail(result, "unknown command " + jsonQuote(line.words[0]));
    } else if (args < c->minArgs || args > c->maxArgs) {
        const char* what = args < c->minArgs ? "missing arguments" : "too many arguments";
        status = fail(result, std::string(what) + "; usage: " + c->usage);
    } else {
        status = (this->*c->handler)(line, result);
    }
    // The target is inside a local result, so the pointer must not outlive this call.
    capture_ = nullptr;

    // A command that went well but ended the app becomes Exited; a Mismatch or an Error keeps its
    // own status.
    if (status == CommandStatus::Ok && exited()) status = CommandStatus::Exited;
    result.status = status;
    return result;
}

// Output piles up over the lines, while status and message are those of the last line run. A final
// newline adds no extra line: "tick\n" is one run, "tick\n\nkey Up" is three. An empty script runs
// nothing and is Ok.
CommandResult HeadlessSession::runScript(std::string_view script) {
    CommandResult all;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view text = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        CommandResult one = run(text);
        all.output.insert(all.output.end(), one.output.begin(), one.output.end());
        all.status = one.status;
        all.message = one.message;
        if (!one.ok()) break;
    }
    return all;
}

ClipRef HeadlessSession::find(std::string_view path) {
    if (path.empty() || path == "/") return stage().ref(stage().top());
    return stage().find(path);
}

Json HeadlessSession::dump(std::string_view path) {
    ClipRef ref = find(path);
    if (!ref) return nullptr;
    if (ref.id() == stage().top()) return headless::dumpDisplay(stage(), services_);
    return headless::dumpClip(stage(), ref.id());
}

// fail is called for its message alone; a caller that gets false returns Error itself.
bool HeadlessSession::clipAt(std::string_view path, ClipRef& out, CommandResult& result) {
    out = find(path);
    if (out) return true;
    fail(result, "no clip at " + std::string(path));
    return false;
}

bool HeadlessSession::tickCount(const ScriptLine& l, CommandResult& r, std::int64_t& n) {
    // The count when none is written. `tick 0` is accepted and does nothing, while -1 and 10000001
    // are refused.
    n = 1;
    if (l.words.size() > 1 &&
        (!headless::parseInteger(l.words[1], n) || n < 0 || n > kMaxTicksPerCommand)) {
        fail(r, "bad tick count " + jsonQuote(l.words[1]) + " (a whole number from 0 to " +
                    std::to_string(kMaxTicksPerCommand) + ")");
        return false;
    }
    return true;
}

CommandStatus HeadlessSession::tick(const ScriptLine& l, CommandResult& r) {
    std::int64_t n;
    if (!tickCount(l, r, n)) return CommandStatus::Error;
    // The count is an upper bound: if the app ends in the third tick of `tick 10`, the other seven
    // are not run and run turns this Ok into Exited.
    for (std::int64_t i = 0; i < n && !exited(); ++i) stage().tick();
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::autoplay(const ScriptLine& l, CommandResult& r) {
    std::int64_t n;
    if (!tickCount(l, r, n)) return CommandStatus::Error;
    // Kept for the life of the session, so a second `autoplay` goes on with the same player.
    if (!autoplayer_) autoplayer_ = std::make_unique<AutoPlayer>(stage());
    for (std::int64_t i = 0; i < n && !exited(); ++i) {
        autoplayer_->step();
        // The player's step can itself end the app, and then the tick that belongs to it is
        // skipped.
        if (!exited()) stage().tick();
    }
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::key(const ScriptLine& l, CommandResult& r) {
    KeyEvent event;
    if (!parseKey(l.words[1], event)) {
        return fail(r, "unknown key " + jsonQuote(l.words[1]) +
                           " (Enter, Up, Down, Left, Right, Back, Space, Escape, a letter or a "
                           "digit)");
    }
    stage().keyDown(event);
    return CommandStatus::Ok;
}

// Sends the event straight to the named clip by its id, with no position involved; tap is the
// command that works from coordinates.
CommandStatus HeadlessSession::pointer(const ScriptLine& l, CommandResult& r, PointerEvent kind) {
    ClipRef target;
    if (!clipAt(l.words[1], target, r)) return CommandStatus::Error;
    stage().dispatch(target.id(), kind);
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::click(const ScriptLine& l, CommandResult& r) {
    return pointer(l, r, PointerEvent::Click);
}

CommandStatus HeadlessSession::over(const ScriptLine& l, CommandResult& r) {
    return pointer(l, r, PointerEvent::Over);
}

CommandStatus HeadlessSession::out(const ScriptLine& l, CommandResult& r) {
    return pointer(l, r, PointerEvent::Out);
}

CommandStatus HeadlessSession::tap(const ScriptLine& l, CommandResult& r) {
    Point p;
    if (!headless::parseReal(l.words[1], p.x)) return fail(r, "bad x " + jsonQuote(l.words[1]));
    if (!headless::parseReal(l.words[2], p.y)) return fail(r, "bad y " + jsonQuote(l.words[2]));
    stage().tap(p);
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::adReceived(const ScriptLine&, CommandResult&) {
    stage().deliver([this] { services_.adReceived(); });
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::random(const ScriptLine& l, CommandResult& r) {
    std::vector<double> values;
    for (std::size_t i = 1; i < l.words.size(); ++i) {
        double v = 0;
        if (!headless::parseReal(l.words[i], v) || v < 0 || v >= 1)
            return fail(r, "bad random value " + jsonQuote(l.words[i]) + " (from 0 up to 1)");
        values.push_back(v);
    }
    // Handed over only after the whole line has been checked: `random 0.5 1` fails on the 1 and
    // forces nothing, not even the 0.5.
    services_.random().force(std::move(values));
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::dumpCommand(const ScriptLine& l, CommandResult& r) {
    std::string_view path = l.words.size() > 1 ? l.words[1] : std::string_view();
    ClipRef target;
    // Checked first because dump gives null for a path that names nothing, which would be printed
    // as if it were a result.
    if (!clipAt(path, target, r)) return CommandStatus::Error;
    emit(headless::jsonLine(dump(path)));
    return CommandStatus::Ok;
}

CommandStatus HeadlessSession::expect(const ScriptLine& l, CommandResult& r) {
    ClipRef target;
    if (!clipAt(l.words[1], target, r)) return CommandStatus::Error;
    // actual points into this value, so it has to stay alive until the message below is built.
    Json clip = dump(l.words[1]);
    const Json* actual = headless::findProperty(clip, l.words[2]);
    if (!actual) {
        return fail(r, std::string(l.words[1]) + " has no property " + std::string(l.words[2]));
    }
    // The value starts at word 3, after the command, the path and the property, and may run over
    // several words since the table sets no upper limit.
    std::string_view written = l.from(3);
    if (headless::valueMatches(*actual, written)) return CommandStatus::Ok;
    // Written out here instead of through fail, which would return Error and so exit code 2 where
    // a failed expectation needs 1.
    r.message = "line " + std::to_string(line_) + ": expect " + std::string(l.words[1]) + " " +
                std::string(l.words[2]) + ": expected " + std::string(written) + ", got " +
                headless::jsonLine(*actual);
    return CommandStatus::Mismatch;
}

CommandStatus HeadlessSession::shot(const ScriptLine& l, CommandResult& r) {
    std::string file(l.from(1));
    if (!shot_) return fail(r, "shot: this build has no picture writer");
    if (!shot_(stage(), file)) return fail(r, "shot: could not write " + file);
    return CommandStatus::Ok;
}

}  // namespace bc
