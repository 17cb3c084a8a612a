#pragma once
// The state one game carries from screen to screen. It lives on the campaign clip, so a
// new game (a new campaign clip) starts from these initial values.
#include <cstdint>

namespace bc {

struct RunState {
    std::int32_t Score = 0;
    std::int32_t KiekZirkliu = 0;  // scissors owned, 0 to 5
    bool Pasaga = false;           // horseshoe: boxes draw from the horseshoe table
    bool Kolba = false;            // flask: a catch reels in at double speed
    bool Kiausis = false;          // egg bonus: an egg scores double
    bool Karve = false;            // cleared with the others; nothing reads it
    bool Zerkles = false;          // set by a scissors purchase; nothing reads it
    bool Sienas = false;           // hay; never cleared within a game; nothing reads it

    // The one-level power-ups that every level end and Again clear.
    void clearLevelFlags() { Pasaga = Kolba = Kiausis = Karve = Zerkles = false; }
};

// Implemented by the campaign clip's behaviour; levels and markets reach it as their
// parent: parent.as<RunStateHolder>().
class RunStateHolder {
public:
    virtual ~RunStateHolder() = default;
    virtual RunState& runState() = 0;
};

}  // namespace bc
