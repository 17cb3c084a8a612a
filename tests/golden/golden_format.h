#pragma once
// The golden runs' text: scripts expanded with periodic dumps, and the driver's output
// condensed to what the rules decide.
#include <string>

namespace bc::testing {

// Ticks between two dumps of a golden run.
inline constexpr int kDumpEvery = 72;

struct GoldenScript {
    std::string arguments;  // driver options from a "# args: ..." line
    std::string text;       // the script with `dump` after every kDumpEvery ticks and at the end
};

// Splits `tick N` and `autoplay N` so that a dump follows every kDumpEvery ticks of play.
GoldenScript expandScript(const std::string& script);

// Keeps service lines as they are and turns each whole-display dump into the changes since
// the previous one: one line per instance-named clip whose rule-visible state changed
// (frame, labels, playing, visibility, placement, text, fields). Unnamed clips and their
// subtrees, sizes and bounds are left out, so look-only changes to the art keep the output.
std::string condenseOutput(const std::string& output);

// Where two outputs first differ: the line number, both lines and the last tick before it.
std::string firstDifference(const std::string& expected, const std::string& actual);

}  // namespace bc::testing
