#pragma once
// The page's settings: the query string's ad-unit, more-games-host, seed, cpu and no-ads,
// read by the shared options parser as the window reads its command line.
#include <string>
#include <vector>

#include "app/options/options.h"

namespace bc::web {

const options::Program& pageProgram();

// args: the settings as options ("--ad-unit", "ID", ...). A refusal's line names the
// setting as the page's address writes it.
options::Parsed readPageSettings(const std::vector<std::string>& args);

}  // namespace bc::web
