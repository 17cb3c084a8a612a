#pragma once
// The command line of birdclaw-headless.
#include <string>
#include <vector>

#include "platform/headless_services.h"

namespace bc::headless {

struct DriverOptions {
    HeadlessOptions session;
    std::string script;  // empty: standard input
    bool help = false;
    bool version = false;
};

// False with `error` set on an unknown option, a missing or bad value.
bool parseOptions(const std::vector<std::string>& args, DriverOptions& out, std::string& error);

const char* usageText();

}  // namespace bc::headless
