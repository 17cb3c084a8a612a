#pragma once
// How `expect` reads a dumped clip and compares a value written in a script.
#include <string_view>

#include "app/script/dump.h"

namespace bc::script {

// PROPERTY of a dumped clip: one of its own keys, else one of its "fields", else (on the
// display top) one of its "platform" counters. nullptr when it has none of that name.
const Json* findProperty(const Json& clip, std::string_view property);

// Whether the dumped value matches VALUE as written in a script. Numbers compare within a
// small tolerance, booleans as true/false, null as null; a string matches the text as
// given or JSON-quoted ("" is the empty string); arrays and objects compare as JSON.
bool valueMatches(const Json& actual, std::string_view written);

// False for a VALUE that opens a quote and is not one whole JSON string: an unclosed quote
// is a fault in the script, never a value to compare.
bool wellQuoted(std::string_view written);

}  // namespace bc::script
