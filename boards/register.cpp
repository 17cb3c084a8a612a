/*
 * Maps clip names to the behaviours that drive them, by type or, for the two game-over boards,
 * through a factory.
 */
#include "boards/register.h"

#include <memory>

#include "boards/again_panel.h"
#include "boards/game_over_board.h"
#include "boards/level_complete.h"
#include "boards/more_games_button.h"
#include "boards/victory_board.h"

namespace bc {

namespace {
// Captures ownPoints by value, since the returned factory outlives this call.
BehaviourFactory gameOverBoard(bool ownPoints) {
    return [ownPoints](Stage& stage, ClipId id) {
        return std::make_unique<GameOverBoard>(stage, id, ownPoints);
    };
}
}  // namespace

void registerBoards(BehaviourRegistry& registry) {
    registry.add<LevelComplete>("tutorialascopy2");
    registry.add("gameoverlentute", gameOverBoard(false));
    // With true, the points also go to the board's own taska field.
    registry.add("finalas", gameOverBoard(true));
    registry.add<AgainPanel>("Symbol2");
    registry.add<AgainPanel>("Symbol2copydddd");
    registry.add<MoreGamesButton>("Symbol7");
    registry.add<VictoryBoard>("pergale");
    registry.add<VictoryPanel>("PergalePanel");
}

}  // namespace bc
