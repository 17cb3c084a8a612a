#pragma once
// The rules' clock: real time in, whole ticks out at a fixed rate, and how far the time
// stands between the last tick and the next (for drawing in-between positions).
namespace bc::desktop {

class FixedClock {
public:
    explicit FixedClock(double ticksPerSecond, int maxCatchUp = 5);

    // Adds real time; answers how many ticks are due now. After a stall the game resumes
    // at most maxCatchUp ticks behind rather than racing to make up the time.
    int advance(double seconds);
    // 0 just after a tick, approaching 1 just before the next.
    double fraction() const { return pending_ / step_; }
    double secondsToNextTick() const { return step_ - pending_; }
    // Forgets the time gathered (after a pause, nothing is owed).
    void reset() { pending_ = 0; }

private:
    double step_;
    int maxCatchUp_;
    double pending_ = 0;
};

}  // namespace bc::desktop
