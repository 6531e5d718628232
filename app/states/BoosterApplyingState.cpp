/*
 * Turns a loaded level into a playable one. Start closes the load's timing, clears the loading
 * windows, reveals the scene and sets the booster handler to work, all in one pass. The move to
 * play waits for the handler's callback.
 */
#include "app/states/BoosterApplyingState.h"

#include "app/flow/GameManager.h"
#include "app/states/LevelLoadingState.h"
#include "app/transitions/TransitionManager.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBoosterHandler.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace app {

void BoosterApplyingState::Start(const GameStateArgs& args) {
    // Both casts come before any change, so a bad argument throws with the state still not ready.
    const int level = std::any_cast<int>(args.at(0));
    const auto point = std::any_cast<platform::engine::Vector2>(args.at(1));
    _isReady = true;
    // The level's load ends here; its times go to the log only.
    if (_profilerManager != nullptr) {
        // LevelLoadingState entered this zone when its scene switch ended, so it is left here
        // before the profile is finished.
        _profilerManager->Exit(LevelLoadingState::kProfile, LevelLoadingState::kWaitZone);
        _profilerManager->Finish(LevelLoadingState::kProfile, false);
    }
    _windowManager.Hide<ui::LoadingLevelWindow>();
    _windowManager.Hide<ui::InfinityLoadingWindow>();
    if (_transitionManager != nullptr) _transitionManager->Circle(point.x, point.y, kFromRadius, kToRadius, kDelay, kSpeed);
    // The change disposes and frees this state: the callback holds only the
    // project-wide services.
    GameManager& gameManager = _gameManager;
    platform::signals::SignalBus& bus = _signalBus;
    _boosterHandler.Start(level, [&gameManager, &bus] {
        gameManager.ChangeState(save::GameState::PreGameplay);
        bus.Fire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    });
}

void BoosterApplyingState::Dispose() {
    GameStateEntity::Dispose();
    // The handler is borrowed by reference, so the end of this state would not clear it by itself.
    _boosterHandler.Clear();
}

}  // namespace app
