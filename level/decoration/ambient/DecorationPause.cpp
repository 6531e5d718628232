/*
 * Decides from pause and game state whether a decoration sits out a frame.
 */
#include "level/decoration/ambient/DecorationPause.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"

namespace level {

bool IsDecorationFrameSkipped(const app::GamePauseManager* pause, const app::IGameStateSource* game) {
    // With no pause manager nothing is ever skipped.
    if (pause == nullptr || !pause->IsPaused()) return false;
    // Paused with no state to consult: the exceptions cannot apply, so skip.
    if (game == nullptr) return true;
    const save::GameState state = game->GetCurrentState();
    return state != save::GameState::Victory && state != save::GameState::PreGameplay;
}

}  // namespace level
