#include "app/web/page_script.h"

#include "app/headless/expect.h"
#include "app/headless/script_line.h"
#include "app/headless/session.h"
#include "platform/headless_services.h"

namespace bc::web {

using headless::Json;

Json PageScript::dump(std::string_view path) {
    Stage& stage = game_.stage();
    bool top = path.empty() || path == "/";
    ClipRef ref = top ? stage.ref(stage.top()) : stage.find(path);
    if (!ref) return nullptr;
    Json out = headless::dumpClip(stage, ref.id());
    if (!top) return out;
    ClipId focus = stage.focus();
    Json platform;
    platform["tick"] = stage.tickCount();
    platform["volume"] = game_.services().sound().volume();
    platform["exited"] = game_.exited();
    platform["focus"] = stage.get(focus) ? Json(stage.pathOf(focus)) : Json(nullptr);
    platform["tickHandlers"] = stage.tickHandlerCount();
    platform["stageKeyHandlers"] = stage.stageKeyHandlerCount();
    platform["appKeyHandlers"] = stage.appKeyHandlerCount();
    out["platform"] = std::move(platform);
    return out;
}

LineResult PageScript::run(std::string_view text) {
    LineResult r;
    auto fail = [&r](std::string what) {
        r.status = 2;
        r.message = std::move(what);
        return r;
    };
    headless::ScriptLine l = headless::splitLine(text);
    if (l.empty()) return r;
    std::string_view name = l.words[0];
    std::size_t args = l.words.size() - 1;
    Stage& stage = game_.stage();
    auto clip = [&](std::string_view path) { return stage.find(path); };
    if (name == "tick" || name == "autoplay") {
        std::int64_t n = 1;
        if (args > 1) return fail("too many arguments; usage: " + std::string(name) + " [N]");
        if (args == 1 && (!headless::parseInteger(l.words[1], n) || n < 0 ||
                          n > HeadlessSession::kMaxTicksPerCommand))
            return fail("bad tick count " + jsonQuote(l.words[1]));
        if (name == "autoplay" && !player_) player_ = std::make_unique<AutoPlayer>(stage);
        for (std::int64_t i = 0; i < n && !game_.exited(); ++i) {
            if (name == "autoplay") player_->step();
            if (!game_.exited()) game_.tick();
        }
    } else if (name == "key" && args == 1) {
        KeyEvent event;
        if (!parseKey(l.words[1], event)) return fail("unknown key " + jsonQuote(l.words[1]));
        game_.key(event);
    } else if ((name == "click" || name == "over" || name == "out") && args == 1) {
        ClipRef target = clip(l.words[1]);
        if (!target) return fail("no clip at " + std::string(l.words[1]));
        stage.dispatch(target.id(), name == "click"  ? PointerEvent::Click
                                    : name == "over" ? PointerEvent::Over
                                                     : PointerEvent::Out);
    } else if (name == "tap" && args == 2) {
        Point p;
        if (!headless::parseReal(l.words[1], p.x)) return fail("bad x " + jsonQuote(l.words[1]));
        if (!headless::parseReal(l.words[2], p.y)) return fail("bad y " + jsonQuote(l.words[2]));
        stage.tap(p);
    } else if (name == "ad-received" && args == 0) {
        stage.deliver([this] { game_.services().ads().notifyReceived(); });
    } else if (name == "random" && args >= 1) {
        std::vector<double> values;
        for (std::size_t i = 1; i < l.words.size(); ++i) {
            double v = 0;
            if (!headless::parseReal(l.words[i], v) || v < 0 || v >= 1)
                return fail("bad random value " + jsonQuote(l.words[i]) + " (from 0 up to 1)");
            values.push_back(v);
        }
        game_.services().random().force(std::move(values));
    } else if (name == "dump" && args <= 1) {
        Json j = dump(args ? l.words[1] : std::string_view());
        if (j.is_null()) return fail("no clip at " + std::string(l.words[1]));
        r.output.push_back(headless::jsonLine(j));
    } else if (name == "expect" && args >= 3) {
        Json j = dump(l.words[1]);
        if (j.is_null()) return fail("no clip at " + std::string(l.words[1]));
        const Json* actual = headless::findProperty(j, l.words[2]);
        if (!actual) return fail("no property " + jsonQuote(l.words[2]));
        if (!headless::valueMatches(*actual, l.from(3))) {
            r.status = 1;
            r.message = "expected " + std::string(l.words[2]) + " " + std::string(l.from(3)) +
                        ", got " + headless::jsonLine(*actual);
        }
    } else if (name == "shot") {
        return fail("shot: the browser build has no picture writer");
    } else {
        return fail("unknown command or wrong arguments: " + std::string(l.text));
    }
    return r;
}

}  // namespace bc::web
