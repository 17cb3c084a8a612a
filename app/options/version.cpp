#include "app/options/version.h"

namespace bc {

// The build passes the version of the project; only this file sees it.
const char* version() { return BIRDCLAW_VERSION; }

}  // namespace bc
