#pragma once
// The level's table of which in-level bonuses can be used now, for the bonus
// panel; bound in each level scene by the task manager's installer (so it
// stays in this header). A type is checked again on UpdateBonusSignal and
// StopBonusSignal of that type; all types on a change to Gameplay or from
// BoosterApplying and on BonusCountChangedSignal, TaskCreatedSignal,
// TaskRemovedSignal, WorkerBusySignal, WorkerFreeSignal,
// ResourceChangedSignal, PathChangedSignal and SubLevelChangedSignal (each
// where declared). A change of any flag fires BonusPanelUpdateSignal (where
// declared). CancelTask follows the cancel manager; the hammer is available
// when some interactable takes it now (else CancelBonusSignal for it), the
// fireworks strike in play when the level's strike has a target; the other
// types are available in play (PreGameplay or Gameplay). The hammer and the
// strike scan every interactable, so they are checked only while their type
// is loaded in the bonus manager (when one is bound): a type not loaded has
// no bonus to start and stays unavailable.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "core/enums/BonusType.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/cancel/ICancelAviability.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IFireworksStrikeHandler.h"
#include "platform/meta/CachedCast.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/hud/panels/BonusPanelSignals.h"

#include <array>
#include <memory>
#include <vector>

namespace meta {

class BonusAviabilityHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::ICancelAviability&, app::IGameStateSource*,
                                        level::InteractableManager*, IFireworksStrikeHandler*, IBonusManager*>;

    BonusAviabilityHandler(platform::signals::SignalBus& signalBus, level::ICancelAviability& cancelAviability,
                           app::IGameStateSource* gameState = nullptr,
                           level::InteractableManager* interactables = nullptr,
                           IFireworksStrikeHandler* strike = nullptr, IBonusManager* bonuses = nullptr)
        : _signalBus(signalBus),
          _cancelAviability(cancelAviability),
          _gameState(gameState),
          _interactables(interactables),
          _strike(strike),
          _bonuses(bonuses) {
        _update = _signalBus.Subscribe<UpdateBonusSignal>(
            [this](const UpdateBonusSignal& signal) { Check(signal.BonusType); });
        if (_signalBus.IsDeclared<StopBonusSignal>()) {
            _stop = _signalBus.Subscribe<StopBonusSignal>([this](const StopBonusSignal& signal) { Check(signal.BonusType); });
        }
        if (_signalBus.IsDeclared<BonusCountChangedSignal>()) {
            _count = _signalBus.Subscribe<BonusCountChangedSignal>([this](const BonusCountChangedSignal&) { CheckAll(); });
        }
        if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            _state = _signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
                if (s == nullptr) return;
                if (s->NewGameState == save::GameState::Gameplay || s->OldGameState == save::GameState::BoosterApplying) {
                    CheckAll(s->NewGameState);
                }
            });
        }
        if (_signalBus.IsDeclared<level::TaskCreatedSignal>()) {
            _taskCreated = _signalBus.Subscribe<level::TaskCreatedSignal>([this](const level::TaskCreatedSignal&) { CheckAll(); });
        }
        if (_signalBus.IsDeclared<level::TaskRemovedSignal>()) {
            _taskRemoved = _signalBus.Subscribe<level::TaskRemovedSignal>([this](const level::TaskRemovedSignal&) { CheckAll(); });
        }
        RecheckOn<level::WorkerBusySignal>();
        RecheckOn<level::WorkerFreeSignal>();
        RecheckOn<level::ResourceChangedSignal>();
        RecheckOn<level::PathChangedSignal>();
        RecheckOn<level::SubLevelChangedSignal>();
    }

    void Dispose() override {
        _update.Reset();
        _stop.Reset();
        _count.Reset();
        _state.Reset();
        _taskCreated.Reset();
        _taskRemoved.Reset();
        _rechecks.clear();
    }

    bool IsAviabilityBonus(core::BonusType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < _table.size() && _table[index];
    }
    bool IsCancelTaskAvailable() const { return IsAviabilityBonus(core::BonusType::CancelTask); }

private:
    template <class TSignal>
    void RecheckOn() {
        if (_signalBus.IsDeclared<TSignal>()) {
            _rechecks.push_back(_signalBus.Subscribe<TSignal>([this](const TSignal&) { CheckAll(); }));
        }
    }
    void CheckAll() { CheckAll(CurrentState()); }
    void CheckAll(save::GameState state) {
        bool changed = false;
        for (std::size_t index = 0; index < _table.size(); ++index) {
            changed = Set(static_cast<core::BonusType>(index), state) || changed;
        }
        if (changed) _signalBus.TryFire(ui::BonusPanelUpdateSignal{});
    }
    void Check(core::BonusType type) {
        if (Set(type, CurrentState())) _signalBus.TryFire(ui::BonusPanelUpdateSignal{});
    }
    // True when the flag changed.
    bool Set(core::BonusType type, save::GameState state) {
        const auto index = static_cast<std::size_t>(type);
        if (index >= _table.size()) return false;
        const bool available = Available(type, state);
        const bool changed = _table[index] != available;
        _table[index] = available;
        if (type == core::BonusType::MultifunctionalHammer && !available && IsLoaded(type)) {
            _signalBus.TryFire(CancelBonusSignal{core::BonusType::MultifunctionalHammer});
        }
        return changed;
    }
    bool Available(core::BonusType type, save::GameState state) const {
        const bool inPlay = state == save::GameState::PreGameplay || state == save::GameState::Gameplay;
        switch (type) {
            case core::BonusType::CancelTask: return _cancelAviability.IsAviability();
            case core::BonusType::MultifunctionalHammer: return IsLoaded(type) && AnyTakesHammer();
            case core::BonusType::FireworksStrikeBonus:
                return inPlay && IsLoaded(type) && _strike != nullptr && _strike->TargetExists();
            default: return inPlay;
        }
    }
    bool IsLoaded(core::BonusType type) const { return _bonuses == nullptr || _bonuses->GetBonus(type) != nullptr; }
    bool AnyTakesHammer() const {
        if (_interactables == nullptr) return false;
        for (level::IInteractableTarget* target : _interactables->GetInteractableTargets()) {
            auto* controller = platform::meta::CachedCast<level::StateController>(target);
            // IsAvailableBonus asks the path too.
            if (controller != nullptr && controller->IsAvailableBonus()) return true;
        }
        return false;
    }
    save::GameState CurrentState() const {
        return _gameState != nullptr ? _gameState->GetCurrentState() : save::GameState::Gameplay;
    }

    platform::signals::SignalBus& _signalBus;
    level::ICancelAviability& _cancelAviability;
    app::IGameStateSource* _gameState;
    level::InteractableManager* _interactables;
    IFireworksStrikeHandler* _strike;
    IBonusManager* _bonuses;
    std::array<bool, 6> _table{};
    platform::signals::SubscriptionToken _update;
    platform::signals::SubscriptionToken _stop;
    platform::signals::SubscriptionToken _count;
    platform::signals::SubscriptionToken _state;
    platform::signals::SubscriptionToken _taskCreated;
    platform::signals::SubscriptionToken _taskRemoved;
    std::vector<platform::signals::SubscriptionToken> _rechecks;
};

}  // namespace meta
