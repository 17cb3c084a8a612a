/*
 * Runs a script line by line against a Host and gives back a Result for each line. run() splits
 * the line, finds the command in a table, checks the number of arguments and calls the handler,
 * which acts on the stage or reads a dump of it. tick and autoplay only set a count through
 * wait(); at the AtOnce pace run() works it off before it returns, at the Waited pace the front
 * end ticks and calls ticked() after each. The line number, the pending count and the scripted
 * player last from one line to the next.
 */
#include "app/script/interpreter.h"

#include <iterator>

#include "app/script/expect.h"
#include "app/script/header.h"
#include "app/script/interpreter_commands.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::script {

int Result::exitCode() const {
    switch (status) {
        case Status::Mismatch:
            return 1;
        case Status::Error:
            return 2;
        default:
            return 0;
    }
}

namespace {

constexpr std::size_t kAny = SIZE_MAX;
constexpr std::size_t kShownBytes = 60;

// Length of the UTF-8 sequence that starts at s[i], or 0 when it is not a valid one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xE2 shifted right by 4 is 0xe, so three
    // bytes.
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xe  ? 3
                    : (c >> 3) == 0x1e ? 4
                                       : 0;
    // A sequence that the end of the text cuts off counts as invalid too.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    if (n == 2 && c < 0xc2) return 0;  // overlong
    return n;
}

// Copies the text piece by piece until the result holds kShownBytes bytes. The limit is tested
// before each piece and no piece is split, so the result can run a little over: at 59 bytes an
// escaped 0x7f adds six and makes 65. With quoting, quotes and backslashes are escaped as well.
std::string cleaned(std::string_view text, bool quoting) {
    std::string clean;
    std::size_t i = 0;
    for (; i < text.size() && clean.size() < kShownBytes;) {
        std::size_t n = utf8Length(text, i);
        if (n == 0) {
            const char* hex = "0123456789ABCDEF";
            unsigned char byte = static_cast<unsigned char>(text[i]);
            clean += "\\x";
            clean += hex[byte >> 4];
            clean += hex[byte & 15];
            ++i;
        } else if (n == 1) {
            char c = text[i];
            bool plain = static_cast<unsigned char>(c) >= 0x20 && c != 0x7f &&
                         !(quoting && (c == '"' || c == '\\'));
            if (plain) {
                clean += c;
            } else if (c == 0x7f) {
                clean += "\\u007f";
            } else {
                // jsonQuote puts quotes around the one character; dropping the first and last byte
                // leaves the bare escape.
                std::string one = jsonQuote(text.substr(i, 1));
                clean += one.substr(1, one.size() - 2);
            }
            ++i;
        } else {
            clean += text.substr(i, n);
            i += n;
        }
    }
    // Text left over means it was cut, and an ellipsis says so. It is not counted in the limit.
    if (i < text.size()) clean += "\xE2\x80\xA6";
    return clean;
}

}  // namespace

std::string cut(std::string_view text) { return cleaned(text, false); }

std::string shown(std::string_view text) { return "\"" + cleaned(text, true) + "\""; }

const Interpreter::Command* Interpreter::commands(std::size_t& count) {
    // The argument limits leave out the command's own name. expect and shot take any number of
    // further words because they fetch their last argument with l.from().
    static const Command kCommands[] = {
        {"tick", "tick [N]", 0, 1, &Interpreter::tick},
        {"autoplay", "autoplay [N]", 0, 1, &Interpreter::autoplay},
        {"key", "key NAME", 1, 1, &Interpreter::key},
        {"click", "click PATH", 1, 1, &Interpreter::click},
        {"over", "over PATH", 1, 1, &Interpreter::over},
        {"out", "out PATH", 1, 1, &Interpreter::out},
        {"tap", "tap X Y", 2, 2, &Interpreter::tap},
        {"move", "move X Y", 2, 2, &Interpreter::move},
        {"press", "press X Y", 2, 2, &Interpreter::press},
        {"release", "release X Y", 2, 2, &Interpreter::release},
        {"leave", "leave", 0, 0, &Interpreter::leave},
        {"ad-received", "ad-received", 0, 0, &Interpreter::adReceived},
        {"random", "random R [R ...]", 1, kAny, &Interpreter::random},
        {"dump", "dump [PATH]", 0, 1, &Interpreter::dumpCommand},
        {"expect", "expect PATH PROPERTY VALUE", 3, kAny, &Interpreter::expect},
        {"shot", "shot FILE", 1, kAny, &Interpreter::shot},
        {"options", "options ARG...", 0, kAny, &Interpreter::options},
    };
    count = std::size(kCommands);
    return kCommands;
}

const Interpreter::Command* Interpreter::command(std::string_view name) {
    std::size_t count = 0;
    const Command* table = commands(count);
    for (std::size_t i = 0; i < count; ++i)
        if (name == table[i].name) return &table[i];
    return nullptr;
}

Interpreter::Interpreter(Host& host, Pace pace, Printer printer)
    : host_(host), pace_(pace), printer_(std::move(printer)) {}

void Interpreter::emit(const std::string& line) {
    // Between commands running_ is null, so such a line reaches the printer alone.
    if (running_ && keep_) running_->output.push_back(line);
    if (printer_) printer_(line);
}

// Returns Error so that a handler can pass it straight on. The helpers that return bool use only
// the message, and their callers return Error themselves.
Status Interpreter::fail(Result& r, const std::string& what) const {
    r.message = "line " + std::to_string(line_) + ": " + what;
    return Status::Error;
}

Result Interpreter::run(std::string_view text) {
    // Counted before any return, so a line without a command has its number too and messages agree
    // with the script's own lines.
    ++line_;
    Result result;
    // Once the app has ended, further lines are neither split nor run.
    if (host_.state().exited) {
        result.status = Status::Exited;
        return result;
    }
    ScriptLine line = splitLine(text);
    if (line.empty()) return result;

    // Points at a local, so it has to be cleared before run() returns. It stays set through the
    // ticks below, so what they print lands in this line's output.
    running_ = &result;
    Status status;
    const Command* c = command(line.words[0]);
    std::size_t args = line.words.size() - 1;
    if (!c) {
        status = fail(result, "unknown command " + shown(line.words[0]));
    } else if (args < c->minArgs || args > c->maxArgs) {
        const char* what = args < c->minArgs ? "missing arguments" : "too many arguments";
        status = fail(result, std::string(what) + "; usage: " + c->usage);
    } else {
        // Set before the handler runs, so a command that then fails still ends the head. An
        // unknown command or a wrong number of arguments does not.
        if (c->handler != &Interpreter::options) begun_ = true;
        status = (this->*c->handler)(line, result);
    }
    // The host ticks first and ticked() follows, which lowers the count and lets the scripted
    // player act before the next tick. The loop stops early if the app ends.
    if (status == Status::Ok && pace_ == Pace::AtOnce) {
        while (waiting_ > 0 && !host_.state().exited) {
            host_.tick();
            ticked();
        }
        // An app that ended midway leaves a remainder, which is dropped here.
        waiting_ = 0;
    }
    running_ = nullptr;

    // Only Ok becomes Exited: a mismatch or an error is still reported when the app has ended.
    if (status == Status::Ok && host_.state().exited) status = Status::Exited;
    result.status = status;
    return result;
}

// Replaces the pending count. A count of 0 leaves autoplaying_ off, so the scripted player takes
// no look at all.
void Interpreter::wait(std::int64_t n, bool autoplay) {
    waiting_ = n;
    autoplaying_ = autoplay && n > 0;
    if (autoplaying_) {
        // Kept for later autoplay commands, so the player carries its state from one to the next.
        if (!autoplayer_) autoplayer_ = std::make_unique<AutoPlayer>(host_.stage());
        autoplayer_->step();  // the look before the first tick
    }
}

void Interpreter::ticked() {
    // The count falls before the look, so no look follows the last tick. With autoplay 3 the
    // player steps once in wait() and again at counts 2 and 1: three looks for three ticks. A call
    // with nothing pending changes nothing.
    if (waiting_ > 0) --waiting_;
    if (waiting_ == 0) autoplaying_ = false;
    if (autoplaying_ && !host_.state().exited) autoplayer_->step();
}

namespace {

// Every name between the slashes must be there: "a//b", "/a" or "a/" name nothing.
bool hasEmptyName(std::string_view path) {
    for (std::size_t start = 0;;) {
        std::size_t slash = path.find('/', start);
        // In "a//b" the second search starts at 2 and finds a slash right there; in "a/" the start
        // reaches the end of the path. An empty path also gives true, so find() deals with it
        // first.
        if (slash == start || start == path.size()) return true;
        if (slash == std::string_view::npos) return false;
        start = slash + 1;
    }
}

}  // namespace

ClipRef Interpreter::find(std::string_view path) {
    Stage& stage = host_.stage();
    if (path.empty() || path == "/") return stage.ref(stage.top());
    if (hasEmptyName(path)) return {};
    return stage.find(path);
}

Json Interpreter::dump(std::string_view path) {
    ClipRef ref = find(path);
    if (!ref) return nullptr;
    Stage& stage = host_.stage();
    // Ids are compared, not paths, so a path that leads to the top by another spelling gets the
    // same dump.
    if (ref.id() == stage.top()) return dumpDisplay(stage, host_.state());
    return dumpClip(stage, ref.id());
}

bool Interpreter::clipAt(std::string_view path, ClipRef& out, Result& r) {
    out = find(path);
    if (out) return true;
    // The lookup has failed already; the path is examined again only to word the message. The path
    // "/" would count as an empty name, yet it stands for the top.
    if (path != "/" && hasEmptyName(path)) {
        fail(r, "bad path " + shown(path) + ": an empty name between slashes");
    } else {
        fail(r, "no clip at " + cut(path));
    }
    return false;
}

// On false p may be half filled, so callers return without using it.
bool Interpreter::pointAt(const ScriptLine& l, Point& p, Result& r) {
    if (!parseReal(l.words[1], p.x)) {
        fail(r, "bad x " + shown(l.words[1]));
        return false;
    }
    if (!parseReal(l.words[2], p.y)) {
        fail(r, "bad y " + shown(l.words[2]));
        return false;
    }
    return true;
}

bool Interpreter::tickCount(const ScriptLine& l, Result& r, std::int64_t& n) {
    // The count when none is written. Zero is allowed and waits for nothing.
    n = 1;
    if (l.words.size() > 1 && (!parseInteger(l.words[1], n) || n < 0 || n > kMaxTicksPerCommand)) {
        fail(r, "bad tick count " + shown(l.words[1]) + " (a whole number from 0 to " +
                    std::to_string(kMaxTicksPerCommand) + ")");
        return false;
    }
    return true;
}

Status Interpreter::tick(const ScriptLine& l, Result& r) {
    std::int64_t n;
    if (!tickCount(l, r, n)) return Status::Error;
    wait(n, false);
    return Status::Ok;
}

Status Interpreter::autoplay(const ScriptLine& l, Result& r) {
    std::int64_t n;
    if (!tickCount(l, r, n)) return Status::Error;
    wait(n, true);
    return Status::Ok;
}

Status Interpreter::key(const ScriptLine& l, Result& r) {
    KeyEvent event;
    if (!parseKey(l.words[1], event)) {
        return fail(r, "unknown key " + shown(l.words[1]) +
                           " (Enter, Up, Down, Left, Right, Back, Space, Escape, a letter or a "
                           "digit)");
    }
    host_.stage().keyDown(event);
    return Status::Ok;
}

Status Interpreter::pointer(const ScriptLine& l, Result& r, PointerEvent kind) {
    ClipRef target;
    if (!clipAt(l.words[1], target, r)) return Status::Error;
    // The event goes to the clip by its id, with no point involved, unlike tap and press.
    host_.stage().dispatch(target.id(), kind);
    return Status::Ok;
}

Status Interpreter::click(const ScriptLine& l, Result& r) {
    return pointer(l, r, PointerEvent::Click);
}

Status Interpreter::over(const ScriptLine& l, Result& r) {
    return pointer(l, r, PointerEvent::Over);
}

Status Interpreter::out(const ScriptLine& l, Result& r) { return pointer(l, r, PointerEvent::Out); }

Status Interpreter::tap(const ScriptLine& l, Result& r) {
    Point p;
    if (!pointAt(l, p, r)) return Status::Error;
    host_.stage().tap(p);
    return Status::Ok;
}

// The pointer commands act as the window's mouse and fingers do: every press and release
// first moves the pointer to where it happens.
Status Interpreter::move(const ScriptLine& l, Result& r) {
    Point p;
    if (!pointAt(l, p, r)) return Status::Error;
    host_.stage().pointerMove(p);
    return Status::Ok;
}

Status Interpreter::press(const ScriptLine& l, Result& r) {
    Point p;
    if (!pointAt(l, p, r)) return Status::Error;
    host_.stage().pointerMove(p);
    host_.stage().pointerDown(p);
    return Status::Ok;
}

Status Interpreter::release(const ScriptLine& l, Result& r) {
    Point p;
    if (!pointAt(l, p, r)) return Status::Error;
    host_.stage().pointerMove(p);
    host_.stage().pointerUp(p);
    return Status::Ok;
}

Status Interpreter::leave(const ScriptLine&, Result&) {
    // Leaving is a pointer move to kPointerGone, with no press or release.
    host_.stage().pointerMove(kPointerGone);
    return Status::Ok;
}

Status Interpreter::adReceived(const ScriptLine&, Result&) {
    host_.adReceived();
    return Status::Ok;
}

Status Interpreter::random(const ScriptLine& l, Result& r) {
    std::vector<double> values;
    for (std::size_t i = 1; i < l.words.size(); ++i) {
        double v = 0;
        // 0 is allowed and 1 is not. The values are handed over only after the last one has
        // passed, so a bad one leaves the generator as it was.
        if (!parseReal(l.words[i], v) || v < 0 || v >= 1)
            return fail(r, "bad random value " + shown(l.words[i]) + " (from 0 up to 1)");
        values.push_back(v);
    }
    host_.random().force(std::move(values));
    return Status::Ok;
}

Status Interpreter::dumpCommand(const ScriptLine& l, Result& r) {
    std::string_view path = l.words.size() > 1 ? l.words[1] : std::string_view();
    ClipRef target;
    // Checked first for the sake of the message: dump() would only answer null for a bad path.
    if (!clipAt(path, target, r)) return Status::Error;
    emit(jsonLine(dump(path)));
    return Status::Ok;
}

Status Interpreter::expect(const ScriptLine& l, Result& r) {
    ClipRef target;
    if (!clipAt(l.words[1], target, r)) return Status::Error;
    // The value starts at the fourth word, after the command, the path and the property.
    std::string_view written = l.from(3);
    // Must come before the comparison: valueMatches would take an unclosed quote as plain text,
    // and a fault in the script would pass for a mismatch.
    if (!wellQuoted(written))
        return fail(r, "bad value " + shown(written) +
                           ": a quoted text needs its closing quote, escaped as in JSON");
    // Has to stay alive while actual is used, which points into it.
    Json clip = dump(l.words[1]);
    const Json* actual = findProperty(clip, l.words[2]);
    // A missing property is an error (code 2), not a mismatch (code 1).
    if (!actual) return fail(r, cut(l.words[1]) + " has no property " + cut(l.words[2]));
    if (valueMatches(*actual, written)) return Status::Ok;
    // Built by hand with the same prefix as fail(), which would return Error.
    r.message = "line " + std::to_string(line_) + ": expect " + cut(l.words[1]) + " " +
                cut(l.words[2]) + ": expected " + cut(written) + ", got " + jsonLine(*actual);
    return Status::Mismatch;
}

Status Interpreter::shot(const ScriptLine& l, Result& r) {
    std::string file(l.from(1));
    if (!shot_) return fail(r, "shot: this build has no picture writer");
    if (!shot_(file)) return fail(r, "shot: could not write " + cut(file));
    return Status::Ok;
}

// The front end applied these before the game started (see header.h); here they are only
// checked, and refused once the game has had a command.
Status Interpreter::options(const ScriptLine& l, Result& r) {
    if (begun_) return fail(r, "options: only at the head of a script, before any other command");
    std::vector<std::string> args(l.words.begin() + 1, l.words.end());
    std::string error;
    // Takes the parsed options and is thrown away; only the verdict and the message count.
    options::Options ignored;
    if (!applyHead(args, ignored, error)) return fail(r, error);
    return Status::Ok;
}

}  // namespace bc::script
