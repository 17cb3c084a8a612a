#pragma once
// The command line of birdclaw.
#include <string>
#include <vector>

#include "app/desktop/desktop_app.h"

namespace bc::desktop {

// False with `error` set on an unknown option or a missing or bad value.
bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
const char* usageText();

}  // namespace bc::desktop
