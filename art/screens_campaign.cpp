// The campaign clip: the twelve levels and eleven markets in turn, the victory board after
// them, and the level number badge shown over the levels.
#include <string>
#include <utility>

#include "art/screens_kit.h"
#include "art/screens_parts.h"

namespace bc::art::screens {
namespace {

constexpr int kLevels = 12;
constexpr int kVictoryFrame = 2 * kLevels;

// Between the level's points panel and the claw machine, level with the other panels.
constexpr Box kBadge{256, 4, 336, 62};

// The boards' dims: level complete to 0.35 over 6 frames, game over to 0.5 over 8.
constexpr int kVeilMade = 2, kVeilMadeSteps = 6;
constexpr float kVeilMadeDim = 0.35f;
constexpr int kVeilMissed = kVeilMade + kVeilMadeSteps, kVeilMissedSteps = 8;
constexpr float kVeilMissedDim = 0.5f;

void addBadge(SymbolLibrary& library) {
    SymbolBuilder badge("LevelBadge");
    add(badge, pill(kBadge, mix(kBlue, kWhite, 0.25f), kBlueDark, 14));
    placeText(library, badge, "LevelBadgeCaption", 1,
              Words("Level", 13, kCream, TextAlign::Center,
                    {kBadge.x0, kBadge.y0 + 4, kBadge.x1, kBadge.y0 + 20}, false));
    addSymbol(library, badge);

    addText(library, "LevelText",
            Words("1", 26, kWhite, TextAlign::Center,
                  {kBadge.x0, kBadge.y0 + 21, kBadge.x1, kBadge.y1 - 4}));

    addSymbol(library, "pirmas");

    // The badge stands over the level, so a level's board cannot dim it with the field:
    // this veil, over the badge alone, dims it in step with the board. It rests clear on
    // frame 1; the level plays `made` (the level-complete dim) or `missed` (the game-over
    // one).
    SymbolBuilder veil("BadgeVeil");
    veil.frames(kVeilMissed + kVeilMissedSteps - 1).stopAt(1);
    veil.label(kVeilMade, "made").label(kVeilMissed, "missed");
    auto shade = [&](int frame, float alpha) {
        Shapes dim;
        roundRect(dim, kBadge.x0 - 2, kBadge.y0 - 2, kBadge.width() + 4, kBadge.height() + 4, 15)
            .filled(kInk, alpha);
        add(veil, std::move(dim), frame, frame);
    };
    for (int i = 0; i < kVeilMadeSteps; ++i)
        shade(kVeilMade + i, kVeilMadeDim * float(i + 1) / float(kVeilMadeSteps));
    veil.stopAt(kVeilMade + kVeilMadeSteps - 1);
    for (int i = 0; i < kVeilMissedSteps; ++i)
        shade(kVeilMissed + i, kVeilMissedDim * float(i + 1) / float(kVeilMissedSteps));
    veil.stopAt(kVeilMissed + kVeilMissedSteps - 1);
    addSymbol(library, veil);
}

}  // namespace

void addCampaignArt(SymbolLibrary& library) {
    addBadge(library);

    SymbolBuilder campaign("Zaidimas");
    campaign.frames(kVictoryFrame);
    for (int level = 1; level <= kLevels; ++level) {
        const std::string name = "Levelis" + std::to_string(level);
        const int frame = 2 * level - 1;
        place(campaign, name.c_str(), name.c_str(), 1, at(0, 0), frame, frame);
        place(campaign, "", "BadgeVeil", 5, at(0, 0), frame, frame);
        if (level < kLevels) {
            const std::string market = "turgus" + std::to_string(level);
            place(campaign, market.c_str(), market.c_str(), 1, at(0, 0), frame + 1, frame + 1);
        }
    }
    place(campaign, {{"pergale", "pergale", 1, 0, 0, kVictoryFrame, kVictoryFrame},
                     {"pirmas", "pirmas", 2},
                     {"a", "LevelBadge", 3},
                     {"Level", "LevelText", 4}});
    addSymbol(library, campaign);
}

}  // namespace bc::art::screens
