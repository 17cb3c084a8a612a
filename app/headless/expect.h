#pragma once
// How `expect` reads a dumped clip and compares a value written in a script.
#include <string_view>

#include "app/headless/dump.h"

namespace bc::headless {

// PROPERTY of a dumped clip: one of its own keys, else one of its "fields", else (on the
// display top) one of its "platform" counters. nullptr when it has none of that name.
const Json* findProperty(const Json& clip, std::string_view property);

// Whether the dumped value matches VALUE as written in a script. Numbers compare within a
// small tolerance, booleans as true/false, null as null; a string matches the text as
// given or JSON-quoted ("" is the empty string); arrays and objects compare as JSON.
bool valueMatches(const Json& actual, std::string_view written);

}  // namespace bc::headless
