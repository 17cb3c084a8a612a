/*
 * Returns kVersion, so callers need not include the generated header.
 */
#include "app/options/version.h"

#include "birdclaw_version.h"

namespace bc {

const char* version() { return kVersion; }

}  // namespace bc
