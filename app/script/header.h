#pragma once
// The head of a script: `options` lines before any other command, which set the game's
// options (seed, processor family, adverts) as a recording needs them to replay its game.
// The front end reads the head before it starts the game and applies it over its own
// command line; the head wins, since a recording is only true to the game it came from.
#include <string>
#include <string_view>
#include <vector>

#include "app/options/options.h"

namespace bc::script {

// How the head's options are checked, and how --help of the header words them.
const options::Program& headProgram();

// True while `line` still belongs to the head (blank, a comment, or an `options` line);
// the arguments of an `options` line are added to `args`.
bool headLine(std::string_view line, std::vector<std::string>& args);

// The arguments of every `options` line at the head of a whole script.
std::vector<std::string> headArguments(std::string_view script);

// The game options of the head over those in `o`; false with a one-line `error`.
bool applyHead(const std::vector<std::string>& args, options::Options& o, std::string& error);

// Reads a whole script file; false with `error` naming the file and the reason (a folder,
// a file that does not exist or cannot be read).
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace bc::script
