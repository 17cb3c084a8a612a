#pragma once
// The version every program reports: the project's own, from the generated header.

namespace bc {

const char* version();

}  // namespace bc
