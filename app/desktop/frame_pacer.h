#pragma once
// The frames' rate: a frame is due a refresh period after the last one shown, whenever the
// loop woke to make it, so that every frame stays on screen as long as the clock counts for
// it. Showing a frame may wait for the display's refresh too, or (without a graphics card)
// not at all.
namespace bc::desktop {

class FramePacer {
public:
    // When the frame being made at `now` is to be shown. Where that time has passed (the
    // first frame of a run, or after a late one), the rate starts anew from now.
    double frameDue(double now) {
        if (next_ < 0 || now > next_) next_ = now;
        return next_;
    }
    // The frame due was shown: the next is due a period later.
    void shown(double period) { next_ += period; }

private:
    double next_ = -1;
};

}  // namespace bc::desktop
