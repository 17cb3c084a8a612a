#pragma once
// The window's command line: which of the shared options it takes and how its --help reads.
#include <string>
#include <vector>

#include "app/options/options.h"

namespace bc::desktop {

using DesktopOptions = options::Options;
using SettingsResult = options::Parsed;
using options::EnvLookup;
using options::kBadUsageExit;

const options::Program& windowProgram();

// args: the arguments after the program name.
SettingsResult readSettings(const std::vector<std::string>& args, const EnvLookup& env);
SettingsResult readSettings(int argc, const char* const* argv);

}  // namespace bc::desktop
