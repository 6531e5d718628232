#pragma once
// The pause test of the decorations that stand still with the game (the
// state is the GameManager's, read through IGameStateSource): a frame
// is skipped while the game is paused, except in Victory and PreGameplay
// (they keep moving behind the win window and before the first tap).

namespace app {
class IGameStateSource;
class GamePauseManager;
}

namespace level {

bool IsDecorationFrameSkipped(const app::GamePauseManager* pause, const app::IGameStateSource* game);

}  // namespace level
