/*
 * Drives one round bar per state from start, stop and speed signals. Initialize connects the
 * handlers, a start adds an entry to _timeouts, and Tick advances the entries until a stop or a
 * level-end game state removes them. Sub-level changes only switch bars on or off and leave their
 * timing alone.
 */
#include "ui/hud/bars/timers/RoundBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

namespace ui {

namespace {
// The top-level object of the state's hierarchy is active.
bool IsActive(level::BaseState& state) {
    // Climbs to the root and reads only that object's own flag, so a switched-off object lower in
    // the hierarchy does not hold the bar back.
    platform::engine::Transform* root = &state.transform();
    while (root->parent() != nullptr) root = root->parent();
    return root->gameObject().activeSelf();
}
}  // namespace

void RoundBarManager::Initialize() {
    _signalBus.Subscribe<RoundBarStartSignal>(this, &RoundBarManager::OnProducingStart);
    _signalBus.Subscribe<RoundBarStopSignal>(this, &RoundBarManager::OnProducingStop);
    _signalBus.Subscribe<RoundBarSpeedChangedSignal>(this, &RoundBarManager::OnProducingSpeedChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &RoundBarManager::OnGameStateChanged);
    _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &RoundBarManager::OnSubLevelChanged);
}

// Must list the same signal and handler pairs as Initialize, so that no handler stays registered
// after disposal.
void RoundBarManager::Dispose() {
    _signalBus.TryUnsubscribe<RoundBarStartSignal>(this, &RoundBarManager::OnProducingStart);
    _signalBus.TryUnsubscribe<RoundBarStopSignal>(this, &RoundBarManager::OnProducingStop);
    _signalBus.TryUnsubscribe<RoundBarSpeedChangedSignal>(this, &RoundBarManager::OnProducingSpeedChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &RoundBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &RoundBarManager::OnSubLevelChanged);
}

void RoundBarManager::OnProducingStart(const RoundBarStartSignal& signal) {
    _timeouts.DropDead();
    // The existing entry wins: if a bar has 3 seconds left, a second start with 10 changes
    // nothing. A new speed has to come through RoundBarSpeedChangedSignal.
    if (signal.State == nullptr || _timeouts.Find(signal.State) != nullptr) return;
    // Timeout comes before CurrentTime here, unlike in the signal. Timeout 8, CurrentTime 6 and
    // Speed 2 start the fill at 1 - 6 / 8 = 0.25, and the bar is full after 3 seconds of play.
    auto& entry = _timeouts.Spawn(platform::engine::ObjectRef<level::BaseState>(signal.State), signal.State,
                                  BarTiming{signal.Timeout, signal.CurrentTime, signal.Speed}, signal.State);
    entry.Bar->Enable(signal.State->GetCurrentSubLevel() == _subLevelManager.GetSubLevelType());
}

void RoundBarManager::OnProducingStop(const RoundBarStopSignal& signal) {
    _timeouts.DropDead();
    _timeouts.Remove(signal.State);
}

void RoundBarManager::OnProducingSpeedChanged(const RoundBarSpeedChangedSignal& signal) {
    _timeouts.DropDead();
    if (auto* entry = _timeouts.Find(signal.State)) entry->Timing.Speed = signal.Speed;
}

void RoundBarManager::Tick() {
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    // The speed callback below dereferences the key unchecked, so dead states have to be dropped
    // first.
    _timeouts.DropDead();
    _timeouts.Advance(platform::engine::Time::deltaTime(), kFill, [](const Bars::Entry& entry) {
        // The negative speed marks a bar that must not advance: while the root is inactive the bar
        // stands still, and it carries on with its remaining time afterwards.
        return IsActive(*entry.Key.Get()) ? entry.Timing.Speed : -1.0f;
    });
}

void RoundBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && IsLevelEnd(signal->NewGameState)) _timeouts.Clear();
}

void RoundBarManager::OnSubLevelChanged(const level::SubLevelChangedSignal& signal) {
    _timeouts.DropDead();
    // Compares with the sub-level carried by the signal, so the result does not depend on whether
    // the sub-level manager has already switched.
    for (auto& entry : _timeouts.Entries()) entry.Bar->Enable(entry.Key->GetCurrentSubLevel() == signal.SubLevelType);
}

// Null means the state has no bar; a returned bar still belongs to the pool and is only on loan
// until its entry is removed.
RoundBar* RoundBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _timeouts.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
