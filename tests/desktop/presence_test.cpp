// The window is away while minimised, hidden or without the focus, and back on return.
#include "app/desktop/presence.h"

#include <gtest/gtest.h>

#include <vector>

namespace bc::desktop {
namespace {

struct Sequence {
    std::vector<Uint8> events;
    bool away;
};

TEST(Presence, AwayWhileMinimisedOrUnfocusedBackOnReturn) {
    const Sequence cases[] = {
        {{}, false},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        {{SDL_WINDOWEVENT_MINIMIZED}, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false},
        // Restored but still without the focus: still away.
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        {{SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_LEAVE}, false},
    };
    for (const Sequence& c : cases) {
        Presence p;
        for (Uint8 e : c.events) p.windowEvent(e);
        EXPECT_EQ(p.away(), c.away) << "after " << c.events.size() << " events";
    }
}

}  // namespace
}  // namespace bc::desktop
