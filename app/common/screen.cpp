#include "app/common/screen.h"

#include <string>

#include "platform/stage.h"

namespace bc {

namespace {

// The campaign shows level N on its frame 2N-1, market N on 2N and the victory board last.
constexpr int kLastLevelFrame = 23;
constexpr int kVictoryFrame = 24;

// A board or clip over the level, resting on frame 1 while it draws nothing.
bool running(const ClipRef& clip) { return clip && clip.currentFrame() >= 2; }

}  // namespace

ClipRef levelOnScreen(Stage& stage) {
    ClipRef campaign = stage.find("AppRoot/Zaidimas");
    const int frame = campaign.currentFrame();
    if (frame < 1 || frame > kLastLevelFrame || frame % 2 == 0) return {};
    return campaign.child("Levelis" + std::to_string((frame + 1) / 2));
}

Screen screenShowing(Stage& stage) {
    ClipRef root = stage.find("AppRoot");
    if (!root) return {};
    if (ClipRef menu = root.child("menustart")) return {ScreenKind::Menu, 0, menu};
    ClipRef campaign = root.child("Zaidimas");
    const int frame = campaign.currentFrame();
    if (frame == kVictoryFrame) return {ScreenKind::Victory, 0, campaign.child("pergale")};
    if (frame >= 2 && frame % 2 == 0) {
        const int n = frame / 2;
        ClipRef market = campaign.child("turgus" + std::to_string(n));
        return market ? Screen{ScreenKind::Market, n, market} : Screen{};
    }
    ClipRef level = levelOnScreen(stage);
    if (!level) return {};
    const int n = (frame + 1) / 2;
    if (running(level.child("Lentele")) || running(level.child("finalas")))
        return {ScreenKind::GameOver, n, level};
    if (running(level.child("MadeIt"))) return {ScreenKind::LevelComplete, n, level};
    return {ScreenKind::Level, n, level};
}

}  // namespace bc
