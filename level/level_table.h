#pragma once
// What sets the twelve levels apart, apart from their art.
#include <span>
#include <string_view>

namespace bc {

struct LevelRow {
    int number = 0;                  // k of Levelis k
    int goal = 0;                    // points, counted over the whole run
    int slots = 0;                   // item slots P1 .. Pn
    bool traceGrab = false;          // a grab writes the trace line "traukia"
    bool returnSwingsRight = false;  // the return reset always resumes with +3
    std::string_view missBoard;      // the board a missed goal starts
};

std::span<const LevelRow> levelTable();

}  // namespace bc
