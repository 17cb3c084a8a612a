#pragma once
// The display tree as JSON: what `dump` prints and what `expect` reads.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/clip_id.h"

namespace bc {
class Stage;
class HeadlessServices;
}  // namespace bc

namespace bc::headless {

using Json = nlohmann::ordered_json;

// The clip with its subtree, children back to front.
Json dumpClip(Stage& stage, ClipId id);
// The display top with its subtree and the runtime's own counters under "platform".
Json dumpDisplay(Stage& stage, const HeadlessServices& services);
// One line, never throwing on odd bytes in texts.
std::string jsonLine(const Json& json);

}  // namespace bc::headless
