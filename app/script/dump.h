#pragma once
// The display tree as JSON: what `dump` prints and what `expect` reads.
#include <string>

#include "app/script/json.h"
#include "platform/clip_id.h"

namespace bc {
class Stage;
}  // namespace bc

namespace bc::script {

// The clip with its subtree, children back to front.
Json dumpClip(Stage& stage, ClipId id);
// What the front end knows beside the tree: the sound's volume and whether the app ended.
struct HostState {
    double volume = 1;
    bool exited = false;
};

// The display top with its subtree and the runtime's own counters under "platform".
Json dumpDisplay(Stage& stage, const HostState& host);
// One line (see Json::line).
inline std::string jsonLine(const Json& json) { return json.line(); }

}  // namespace bc::script
