// The advert card and a player without a pointer: the keys and buttons that press or
// cancel close it once it can be closed; nothing else does, and nothing reaches the game.
#include <gtest/gtest.h>

#include "app/common/game.h"
#include "app/desktop/services_overlay.h"

namespace bc::desktop {
namespace {

using controls::Input;

TEST(CardKeys, PressOrCancelClosesTheCardOnceItCanBeClosed) {
    for (Input closer : {Input::Back, Input::Cancel, Input::Enter, Input::Confirm}) {
        SilentSound sound;
        DesktopServices host(DesktopOptions{}, sound);
        Game game(host.services());
        ServicesOverlay overlay(host, game.stage());
        host.ads().subscribeReceived("show", [&] { host.ads().show(); });
        host.ads().fetch();
        host.advance(HouseAds::kReceiveDelay, game.stage());
        ASSERT_TRUE(host.blocksGame());
        EXPECT_TRUE(overlay.key(closer)) << "taken while locked";
        EXPECT_TRUE(host.blocksGame()) << inputName(closer) << ": still locked";
        host.advance(HouseAds::kCloseLock, game.stage());
        for (Input other : {Input::Up, Input::Down, Input::Left, Input::Right, Input::Next})
            EXPECT_TRUE(overlay.key(other));
        EXPECT_TRUE(host.blocksGame()) << "the arrows and Tab do not close it";
        EXPECT_TRUE(overlay.key(closer));
        EXPECT_FALSE(host.blocksGame()) << inputName(closer);
        EXPECT_FALSE(overlay.key(closer)) << "with no card, the key is the game's";
    }
}

}  // namespace
}  // namespace bc::desktop
