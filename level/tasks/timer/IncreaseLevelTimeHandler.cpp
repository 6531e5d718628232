/*
 * Adds granted level time in small steps while an effect follows the time bar, then takes the game
 * out of GameOver. Each signal starts a routine of its own on the shared runner, so several grants
 * can run side by side. The handler remembers those routines in order to stop them on Dispose.
 * With no runner the whole grant goes in at once, without the effect.
 */
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/VectorPositionMovementProvider.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <exception>
#include <memory>
#include <vector>
#include <string>
#include <utility>

namespace level {

IncreaseLevelTimeHandler::IncreaseLevelTimeHandler(platform::signals::SignalBus& signalBus,
                                                   app::AsyncManager* asyncManager, ui::GamePlayPanel* gamePlayPanel,
                                                   app::GameManager* gameManager, TimeManager& timeManager,
                                                   fx::FXPlayer* fxPlayer, std::string timeIncreaseEffect)
    : _signalBus(signalBus),
      _asyncManager(asyncManager),
      _gamePlayPanel(gamePlayPanel),
      _gameManager(gameManager),
      _timeManager(timeManager),
      _fxPlayer(fxPlayer),
      _timeIncreaseEffect(std::move(timeIncreaseEffect)) {}

void IncreaseLevelTimeHandler::Initialize() {
    _signalBus.Subscribe<ui::IncreaseLevelTimeSignal>(this, &IncreaseLevelTimeHandler::OnIncreaseLevelTime);
    _subscribed = true;
}

void IncreaseLevelTimeHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<ui::IncreaseLevelTimeSignal>(this, &IncreaseLevelTimeHandler::OnIncreaseLevelTime);
    // The routines use this handler and its time manager on every frame, so they must not run on
    // after Dispose. Whatever part of a grant was still to come is dropped with them.
    if (_asyncManager != nullptr) {
        for (const auto& routine : _routines) _asyncManager->StopRoutine(routine);
    }
    _routines.clear();
}

void IncreaseLevelTimeHandler::OnIncreaseLevelTime(const ui::IncreaseLevelTimeSignal& signal) {
    // Without the shared runner the grant is not lost: it is added at once.
    if (_asyncManager == nullptr) {
        InstantIncreaseLevelTime(signal.Value);
        return;
    }
    // Finished routines are cleared out before a new one is added, which keeps the list from
    // growing with every grant.
    std::erase_if(_routines, [this](const auto& routine) { return !_asyncManager->IsRunning(routine); });
    _routines.push_back(_asyncManager->StartRoutine(IncreaseLevelTime(signal.Value)));
}

void IncreaseLevelTimeHandler::ResumeGameplay() {
    // Only GameOver is left for Gameplay; a grant that arrives in another state leaves that state
    // alone.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::GameOver) {
        _gameManager->ChangeState(save::GameState::Gameplay);
    }
}

// The amount is passed by value, so the coroutine keeps its own copy after the signal is gone.
platform::routines::Routine IncreaseLevelTimeHandler::IncreaseLevelTime(float seconds) {
    // Equal shares: with 60 frames a grant of 30 would add 0.5 per frame. The length is counted in
    // frames, so the real duration follows the frame rate.
    const float increment = seconds / static_cast<float>(kFrames);
    const auto barPosition = [this] {
        ui::GamePlayPausePanel* pausePanel = _gamePlayPanel != nullptr ? _gamePlayPanel->PausePanel() : nullptr;
        return pausePanel != nullptr ? pausePanel->TimeBarPosition() : platform::engine::Vector3{};
    };
    fx::FXPlayableRef effect;
    std::shared_ptr<fx::VectorPositionMovementProvider> effectPosition;
    if (_fxPlayer != nullptr && _gamePlayPanel != nullptr) {
        // The provider is shared with the player, so moving it in the loop below moves the effect
        // that is already playing.
        effectPosition = std::make_shared<fx::VectorPositionMovementProvider>(barPosition());
        effect = _fxPlayer->Play(_timeIncreaseEffect, effectPosition, -1.0f);
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        _timeManager.IncreaseTime(increment);
        // The bar's position is read again on each frame, so the effect keeps up if the panel
        // moves; without a pause panel it falls back to the zero vector.
        if (effectPosition) effectPosition->SetPosition(barPosition());
        co_await platform::routines::NextFrame{};
    }
    effect.Stop();
    // Comes after the last share, so gameplay resumes with the full grant on the clock.
    ResumeGameplay();
}

void IncreaseLevelTimeHandler::InstantIncreaseLevelTime(float seconds) {
    try {
        _timeManager.IncreaseTime(seconds);
        // Skipped when adding the time throws: the error is logged and the game state stays as it
        // was.
        ResumeGameplay();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[IncreaseLevelTimeHandler] ") + error.what());
    }
}

}  // namespace level
