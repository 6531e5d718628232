#pragma once
// A lost level. Start(level record or nothing) marks ready, fires the
// LevelFailed achievement (not for a five-streak level, not without a
// record) and starts the proceed routine on AsyncManager, which outlives the
// state: the failure sound, WaitingTime seconds, the failure counters, then
// (except on a five-streak level) the briefing window, after a booster
// advice on the third and later failure of a level when boosters are
// unlocked. If extra time has returned the game from GameOver to Gameplay
// before the wait ends, the routine stops without counting a failure or
// opening anything; the same holds before the briefing after an advice.
// Dispose clears the ready flag and stops the failure sound.

#include "app/flow/GameStateEntity.h"
#include "app/async/AsyncManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class GameOverState : public GameStateEntity {
public:
    struct Settings {
        float WaitingTime = 0;
    };
    class Factory : public platform::di::PlaceholderFactory<GameOverState> {};

    // From this failure count of a level on, a booster is advised.
    static constexpr int kAdviceFailCount = 3;
    static constexpr float kReturnMusicDelay = 1.0f;

    using Inject = platform::di::Inject<AsyncManager&, ui::WindowManager&, ui::GameWindowManagerMirror&,
                                        const Settings&, platform::signals::SignalBus&, save::ISaveManager&,
                                        meta::IBoosterManager&, meta::ICoinManager&, meta::ICoinMarket&>;
    GameOverState(AsyncManager& asyncManager, ui::WindowManager& windowManager,
                  ui::GameWindowManagerMirror& gameWindowManager, const Settings& settings,
                  platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                  meta::IBoosterManager& boosterManager, meta::ICoinManager& coinManager,
                  meta::ICoinMarket& coinMarket)
        : _asyncManager(asyncManager), _windowManager(windowManager), _gameWindowManager(gameWindowManager),
          _settings(settings), _signalBus(signalBus), _saveManager(saveManager), _boosterManager(boosterManager),
          _coinManager(coinManager), _coinMarket(coinMarket) {}

    void Start(const GameStateArgs& args) override;
    void Dispose() override;

private:
    AsyncManager& _asyncManager;
    ui::WindowManager& _windowManager;
    ui::GameWindowManagerMirror& _gameWindowManager;
    const Settings& _settings;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    meta::IBoosterManager& _boosterManager;
    meta::ICoinManager& _coinManager;
    meta::ICoinMarket& _coinMarket;
};

}  // namespace app
