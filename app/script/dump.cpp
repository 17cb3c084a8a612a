/*
 * Turns the display into JSON, one object for each clip with its children nested inside. dumpClip
 * reads the clip's own state, lets its behaviour add named fields through JsonFields, then calls
 * itself for the children. dumpDisplay starts at the top clip and adds a "platform" object with
 * the tick count, the host's state, the focus and the handler counts.
 */
#include "app/script/dump.h"

#include <cmath>
#include <type_traits>

#include "platform/stage.h"

namespace bc::script {

namespace {

// Trims float noise (0.30000000000000004) so dumps read cleanly and compare as written.
double tidy(double v) {
    // Infinities, NaN and magnitudes from 1e9 up pass through unrounded. The rest keep six
    // decimals: 0.30000000000000004 scales to about 300000, rounds there and comes back as 0.3.
    if (!std::isfinite(v) || std::fabs(v) >= 1e9) return v;
    double r = std::round(v * 1e6) / 1e6;
    // Negative zero equals zero, so -0.0000001, which rounds to -0.0, is written as plain 0.
    return r == 0 ? 0.0 : r;
}

Json labelOrNull(const std::string& label) { return label.empty() ? Json(nullptr) : Json(label); }

Json fieldJson(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each type FieldValue can hold; a type
            // without a branch of its own must convert to Json directly.
            if constexpr (std::is_same_v<T, double>) {
                return tidy(v);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                Json list = Json::array();
                for (const std::string& item : v) list.push(item);
                return list;
            } else {
                return v;
            }
        },
        value);
}

// Keeps a reference to the object it fills, so that object must outlive the writer.
class JsonFields : public FieldWriter {
public:
    explicit JsonFields(Json& out) : out_(out) {}
    void field(std::string_view name, const FieldValue& value) override {
        out_[std::string(name)] = fieldJson(value);
    }

private:
    Json& out_;
};

}  // namespace

Json dumpClip(Stage& stage, ClipId id) {
    const Clip* clip = stage.get(id);
    // An id that no longer finds a clip gives null, which the loop over the children relies on.
    if (!clip) return nullptr;
    ClipRef ref = stage.ref(id);
    Json out = Json::object();
    out["name"] = clip->name;
    out["symbol"] = clip->symbol ? Json(clip->symbol->name) : Json(nullptr);
    out["frame"] = clip->frame;
    out["totalFrames"] = clip->totalFrames();
    out["label"] = labelOrNull(ref.frameLabel());
    out["currentLabel"] = labelOrNull(ref.currentLabel());
    out["playing"] = clip->playing;
    out["visible"] = clip->visible;
    out["x"] = tidy(clip->transform.x);
    out["y"] = tidy(clip->transform.y);
    out["rotation"] = tidy(clip->transform.rotation);
    out["height"] = tidy(stage.height(id));
    Point origin = stage.localToStage(id, {0, 0});
    out["stage"] = Json::array({tidy(origin.x), tidy(origin.y)});
    if (auto box = stage.stageBounds(id)) {
        out["bounds"] = Json::array({tidy(box->x0), tidy(box->y0), tidy(box->x1), tidy(box->y1)});
    } else {
        out["bounds"] = nullptr;
    }
    if (clip->text) out["text"] = clip->text->style.text;
    // Set before the behaviour is tested, so a clip without one still has an empty "fields"
    // object, whereas "text" appears only on clips that hold text.
    out["fields"] = Json::object();
    if (clip->behaviour) {
        JsonFields writer(out["fields"]);
        clip->behaviour->describe(writer);
    }
    Json children = Json::array();
    for (ClipId child : clip->children) {
        Json c = dumpClip(stage, child);
        // Children whose clip is gone are left out, so the list holds no nulls.
        if (!c.isNull()) children.push(std::move(c));
    }
    out["children"] = std::move(children);
    return out;
}

Json dumpDisplay(Stage& stage, const HostState& host) {
    Json out = dumpClip(stage, stage.top());
    ClipId focus = stage.focus();
    Json platform = Json::object();
    platform["tick"] = stage.tickCount();
    platform["volume"] = tidy(host.volume);
    platform["exited"] = host.exited;
    // The path is asked for only while the focused clip exists; otherwise the focus is null.
    platform["focus"] = stage.get(focus) ? Json(stage.pathOf(focus)) : Json(nullptr);
    platform["tickHandlers"] = stage.tickHandlerCount();
    platform["stageKeyHandlers"] = stage.stageKeyHandlerCount();
    platform["appKeyHandlers"] = stage.appKeyHandlerCount();
    out["platform"] = std::move(platform);
    return out;
}

}  // namespace bc::script
