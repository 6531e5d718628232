#pragma once
// Opens the level. Start(level number, attention point) marks ready, hides
// both loading windows, queues a circle wipe centred on the point (radius 3
// to 35 after 0.5 s at speed 33) and starts the booster handler; when it
// completes: change to PreGameplay, then fire UpdateBonusSignal
// (MultifunctionalHammer). Dispose clears the ready flag and the handler.
// Any other argument shape is a programming error (std::bad_any_cast).

#include "app/flow/GameStateEntity.h"
#include "app/transitions/TransitionManager.h"
#include "meta/economy/IBoosterHandler.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace devtools {
class ProfilerManager;
}

namespace app {

class GameManager;

class BoosterApplyingState : public GameStateEntity {
public:
    class Factory : public platform::di::PlaceholderFactory<BoosterApplyingState> {};

    static constexpr float kFromRadius = 3.0f;
    static constexpr float kToRadius = 35.0f;
    static constexpr float kDelay = 0.5f;
    static constexpr float kSpeed = 33.0f;

    using Inject = platform::di::Inject<GameManager&, ui::WindowManager&, meta::IBoosterHandler&,
                                        platform::signals::SignalBus&, TransitionManager*,
                                        devtools::ProfilerManager*>;
    BoosterApplyingState(GameManager& gameManager, ui::WindowManager& windowManager,
                         meta::IBoosterHandler& boosterHandler, platform::signals::SignalBus& signalBus,
                         TransitionManager* transitionManager, devtools::ProfilerManager* profilerManager = nullptr)
        : _gameManager(gameManager), _windowManager(windowManager), _boosterHandler(boosterHandler),
          _signalBus(signalBus), _transitionManager(transitionManager), _profilerManager(profilerManager) {}

    void Start(const GameStateArgs& args) override;
    void Dispose() override;

private:
    GameManager& _gameManager;
    ui::WindowManager& _windowManager;
    meta::IBoosterHandler& _boosterHandler;
    platform::signals::SignalBus& _signalBus;
    TransitionManager* _transitionManager;
    devtools::ProfilerManager* _profilerManager;
};

}  // namespace app
