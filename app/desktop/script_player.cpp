#include "app/desktop/script_player.h"

#include "app/desktop/services/desktop_services.h"
#include "app/headless/dump.h"
#include "app/headless/expect.h"
#include "app/headless/script_line.h"
#include "app/headless/session.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::desktop {

using headless::ScriptLine;

ScriptPlayer::ScriptPlayer(std::string script, Host host) : host_(std::move(host)) {
    std::size_t start = 0;
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        lines_.push_back(script.substr(start, end - start));
        start = end + 1;
    }
}

void ScriptPlayer::runDue() {
    while (!failed_ && waiting_ == 0 && next_ < lines_.size()) {
        std::size_t line = next_++;
        if (!run(lines_[line])) return;
        if (host_.services.exitRequested()) {
            next_ = lines_.size();
            return;
        }
    }
}

void ScriptPlayer::ticked() {
    if (waiting_ > 0) --waiting_;
    if (waiting_ == 0) autoplaying_ = false;
    if (autoplaying_) player_->step();  // the look before the next tick
}

bool ScriptPlayer::fail(int code, const std::string& what) {
    failed_ = true;
    exitCode_ = code;
    message_ = "line " + std::to_string(next_) + ": " + what;
    return false;
}

ClipRef ScriptPlayer::clipAt(std::string_view path) {
    Stage& s = host_.stage;
    if (path.empty() || path == "/") return s.ref(s.top());
    return s.find(path);
}

bool ScriptPlayer::run(std::string_view text) {
    ScriptLine l = headless::splitLine(text);
    if (l.empty()) return true;
    std::string_view cmd = l.words[0];
    std::size_t args = l.words.size() - 1;
    Stage& stage = host_.stage;
    auto need = [&](std::size_t lo, std::size_t hi, const char* usage) {
        if (args >= lo && args <= hi) return true;
        fail(2, std::string(args < lo ? "missing arguments" : "too many arguments") +
                    "; usage: " + usage);
        return false;
    };
    auto target = [&](ClipRef& out) {
        out = clipAt(l.words[1]);
        if (!out) fail(2, "no clip at " + std::string(l.words[1]));
        return bool(out);
    };

    auto tickCount = [&](std::int64_t& n) {
        n = 1;
        if (args == 1 && (!headless::parseInteger(l.words[1], n) || n < 0 ||
                          n > HeadlessSession::kMaxTicksPerCommand))
            return fail(2, "bad tick count " + jsonQuote(l.words[1]));
        return true;
    };

    if (cmd == "tick") {
        if (!need(0, 1, "tick [N]") || !tickCount(waiting_)) return false;
        return true;
    }
    if (cmd == "autoplay") {
        if (!need(0, 1, "autoplay [N]") || !tickCount(waiting_)) return false;
        autoplaying_ = waiting_ > 0;
        if (!player_) player_ = std::make_unique<AutoPlayer>(stage);
        if (autoplaying_) player_->step();
        return true;
    }
    if (cmd == "key") {
        if (!need(1, 1, "key NAME")) return false;
        KeyEvent k;
        if (!parseKey(l.words[1], k)) return fail(2, "unknown key " + jsonQuote(l.words[1]));
        stage.keyDown(k);
        return true;
    }
    if (cmd == "click" || cmd == "over" || cmd == "out") {
        if (!need(1, 1, "click|over|out PATH")) return false;
        ClipRef c;
        if (!target(c)) return false;
        stage.dispatch(c.id(), cmd == "click"  ? PointerEvent::Click
                               : cmd == "over" ? PointerEvent::Over
                                               : PointerEvent::Out);
        return true;
    }
    if (cmd == "tap") {
        if (!need(2, 2, "tap X Y")) return false;
        Point p;
        if (!headless::parseReal(l.words[1], p.x) || !headless::parseReal(l.words[2], p.y))
            return fail(2, "bad point " + std::string(l.from(1)));
        stage.tap(p);
        return true;
    }
    if (cmd == "ad-received") {
        if (!need(0, 0, "ad-received")) return false;
        stage.deliver([this] { host_.services.ads().notifyReceived(); });
        return true;
    }
    if (cmd == "random") {
        if (!need(1, SIZE_MAX, "random R [R ...]")) return false;
        std::vector<double> values;
        for (std::size_t i = 1; i < l.words.size(); ++i) {
            double v = 0;
            if (!headless::parseReal(l.words[i], v) || v < 0 || v >= 1)
                return fail(2, "bad random value " + jsonQuote(l.words[i]));
            values.push_back(v);
        }
        host_.services.random().force(std::move(values));
        return true;
    }
    if (cmd == "dump" || cmd == "expect") {
        if (cmd == "dump" ? !need(0, 1, "dump [PATH]")
                          : !need(3, SIZE_MAX, "expect PATH PROPERTY VALUE"))
            return false;
        ClipRef c = clipAt(args ? l.words[1] : std::string_view());
        if (!c) return fail(2, "no clip at " + std::string(l.words[1]));
        headless::Json json = headless::dumpClip(stage, c.id());
        if (cmd == "dump") {
            host_.print(headless::jsonLine(json));
            return true;
        }
        const headless::Json* actual = headless::findProperty(json, l.words[2]);
        if (!actual)
            return fail(2, std::string(l.words[1]) + " has no property " + std::string(l.words[2]));
        if (headless::valueMatches(*actual, l.from(3))) return true;
        return fail(1, "expect " + std::string(l.words[1]) + " " + std::string(l.words[2]) +
                           ": expected " + std::string(l.from(3)) + ", got " +
                           headless::jsonLine(*actual));
    }
    if (cmd == "shot") {
        if (!need(1, SIZE_MAX, "shot FILE")) return false;
        std::string file(l.from(1));
        if (!host_.shot || !host_.shot(file)) return fail(2, "shot: could not write " + file);
        return true;
    }
    return fail(2, "unknown command " + jsonQuote(cmd));
}

}  // namespace bc::desktop
