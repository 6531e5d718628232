#pragma once
// The level's in-level bonuses. Stand-in until the economy owns them: one
// LocalBonus per record it is loaded with (the stand-in installer's asset,
// in its order), the stock kept in memory for the level only. GetBonus
// answers none for a type not loaded. It ticks the running bonuses in
// Gameplay while the game is not paused, and makes every bonus idle when
// the game goes to Menu, GameOver or Victory.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/LocalBonus.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace meta {

class BonusManager : public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, BonusStandInSettings*, core::LogSystem*,
                                        app::IGameStateSource*, app::GamePauseManager*>;

    explicit BonusManager(platform::signals::SignalBus& signalBus, BonusStandInSettings* settings = nullptr,
                          core::LogSystem* logSystem = nullptr, app::IGameStateSource* gameState = nullptr,
                          app::GamePauseManager* pause = nullptr)
        : _signalBus(signalBus), _logSystem(logSystem), _gameState(gameState), _pause(pause) {
        if (settings != nullptr) Load(settings->Bonuses);
        if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            _stateChanged = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
                [this](const app::GameStateChangedSignalPtr& signal) {
                    if (signal != nullptr) OnGameStateChanged(signal->NewGameState);
                });
        }
    }

    // Replaces every bonus by one per record, in this order.
    void Load(const std::vector<BonusSettings>& bonuses) {
        _bonuses.clear();
        for (const BonusSettings& bonus : bonuses) {
            _bonuses.push_back(std::make_unique<LocalBonus>(_signalBus, bonus.PlayerSettings, bonus.BalanceSettings));
        }
    }

    IBonus* GetBonus(core::BonusType type) const {
        for (const auto& bonus : _bonuses) {
            if (bonus->Settings().Type == type) return bonus.get();
        }
        return nullptr;
    }

    std::vector<IBonus*> GetBonuses() const {
        std::vector<IBonus*> bonuses;
        for (const auto& bonus : _bonuses) {
            if (bonus->BalanceSettings().UnlockLevel >= 0) bonuses.push_back(bonus.get());
        }
        return bonuses;
    }

    // The first briefing icon; empty, with an error, when there is none.
    std::string GetBriefingIcon(core::BonusType type) const {
        const IBonus* bonus = GetBonus(type);
        if (bonus == nullptr || bonus->BalanceSettings().BriefingIcons.empty() ||
            bonus->BalanceSettings().BriefingIcons.front().empty()) {
            if (_logSystem != nullptr) {
                _logSystem->LogError("[BonusManager] Can't find briefing icon for bonus " + core::EnumToString(type));
            }
            return {};
        }
        return bonus->BalanceSettings().BriefingIcons.front();
    }

    void IncreaseBonusCount(core::BonusType type, int count) {
        IBonus* bonus = GetBonus(type);
        if (bonus == nullptr) return;
        bonus->Settings().CountBonus += count;
        _signalBus.TryFire(BonusCountChangedSignal{});
    }

    void DecreaseBonusCount(core::BonusType type, int count) {
        IBonus* bonus = GetBonus(type);
        if (bonus == nullptr || bonus->Settings().CountBonus < 1) return;
        bonus->Settings().CountBonus = std::max(0, bonus->Settings().CountBonus - count);
        _signalBus.TryFire(BonusCountChangedSignal{});
    }

    void Tick() override {
        if (_gameState != nullptr && _gameState->GetCurrentState() != save::GameState::Gameplay) return;
        if (_pause != nullptr && _pause->IsPaused()) return;
        const float deltaTime = platform::engine::Time::deltaTime();
        for (const auto& bonus : _bonuses) bonus->Tick(deltaTime);
    }

    void Dispose() override { _stateChanged.Reset(); }

private:
    void OnGameStateChanged(save::GameState state) {
        if (state != save::GameState::Menu && state != save::GameState::GameOver && state != save::GameState::Victory) {
            return;
        }
        for (const auto& bonus : _bonuses) bonus->EndLevel();
    }

    platform::signals::SignalBus& _signalBus;
    core::LogSystem* _logSystem;
    app::IGameStateSource* _gameState;
    app::GamePauseManager* _pause;
    std::vector<std::unique_ptr<LocalBonus>> _bonuses;
    platform::signals::SubscriptionToken _stateChanged;
};

}  // namespace meta
