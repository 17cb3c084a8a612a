#pragma once
// The rules' clock: real time in, whole ticks out at a fixed rate, and how far the time
// stands between the last tick and the next (for drawing in-between positions).
#include <cstdint>

namespace bc {

class FixedClock {
public:
    explicit FixedClock(int ticksPerSecond, int maxCatchUp = 5);

    // Frames shown on a display that refreshes this many times a second (0: unknown): each
    // frame's time counts as the whole number of refreshes nearest to it, and what the
    // measure adds or misses is carried until it makes a refresh of its own. A frame then
    // moves the game by exactly the time it stays on screen, however late the loop woke,
    // and the in-between positions fall on the few fractions a display's frames can fall
    // on (five at 60 a second), so the moving parts' poses come back and are drawn as
    // sprites. With 0 the time counts as measured.
    void keepToDisplay(int refreshesPerSecond);

    // Adds real time; answers how many ticks are due now. After a stall the game resumes
    // at most maxCatchUp ticks behind rather than racing to make up the time.
    int advance(double seconds);
    // 0 just after a tick, approaching 1 just before the next.
    double fraction() const;
    double secondsToNextTick() const;
    // Forgets the time gathered (after a pause, nothing is owed).
    void reset();

private:
    int ticksPerSecond_;
    double step_;  // a tick's seconds
    int maxCatchUp_;
    int refreshes_ = 0;  // a second's refreshes, or 0: time as measured
    // With time as measured: seconds since the last tick.
    double pending_ = 0;
    // Keeping to the display: time since the last tick in 1/(ticks x refreshes) of a
    // second, so that a refresh and a tick are both whole numbers of it and a fraction
    // comes out the same to the bit each time it comes round; and real time not yet
    // counted (within half a refresh either way).
    std::int64_t parts_ = 0;
    double uncounted_ = 0;
};

}  // namespace bc
