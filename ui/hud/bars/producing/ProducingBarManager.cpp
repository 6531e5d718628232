/*
 * Signals add, change and remove entries in one bar set, and Tick runs their remaining time down
 * during unpaused play. Initialize must run before a signal can reach the manager, and Dispose
 * undoes the same five subscriptions. The start, stop, speed and sub-level handlers first drop
 * dead entries, because a state can be destroyed without a stop signal.
 */
#include "ui/hud/bars/producing/ProducingBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace ui {

ProducingBarManager::ProducingBarManager(ProducingBar::Pool& pool, app::GamePauseManager& gamePauseManager,
                                         app::IGameStateSource& gameManager, platform::signals::SignalBus& signalBus,
                                         level::SubLevelManager& subLevelManager)
    : _signalBus(signalBus),
      _currentBars(pool),
      _gamePauseManager(gamePauseManager),
      _gameManager(gameManager),
      _subLevelManager(subLevelManager) {}

void ProducingBarManager::Initialize() {
    _signalBus.Subscribe<ProducingStartSignal>(this, &ProducingBarManager::OnProducingStart);
    _signalBus.Subscribe<ProducingStopSignal>(this, &ProducingBarManager::OnProducingStop);
    _signalBus.Subscribe<ProducingSpeedChangedSignal>(this, &ProducingBarManager::OnProducingSpeedChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &ProducingBarManager::OnGameStateChanged);
    _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &ProducingBarManager::OnSubLevelChanged);
}

void ProducingBarManager::Dispose() {
    _signalBus.TryUnsubscribe<ProducingStartSignal>(this, &ProducingBarManager::OnProducingStart);
    _signalBus.TryUnsubscribe<ProducingStopSignal>(this, &ProducingBarManager::OnProducingStop);
    _signalBus.TryUnsubscribe<ProducingSpeedChangedSignal>(this, &ProducingBarManager::OnProducingSpeedChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &ProducingBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &ProducingBarManager::OnSubLevelChanged);
}

bool ProducingBarManager::IsOnShownSubLevel(level::BaseState& state) const {
    return state.GetCurrentSubLevel() == _subLevelManager.GetSubLevelType();
}

// The value is both the full period and the time left, so a bar begins at 1 - value / value = 0.
// With value 4 and speed 2, one second of play leaves 2 and shows a fill of 0.5.
void ProducingBarManager::Start(level::BaseState* state, float value, float speed) {
    _currentBars.DropDead();
    if (state == nullptr) return;
    // Spawn does not look for an existing entry, so without this removal the state would hold two
    // bars and Find would reach only the older one.
    _currentBars.Remove(state);  // a second start restarts the bar, empty
    auto& entry = _currentBars.Spawn(platform::engine::ObjectRef<level::BaseState>(state), state,
                                     BarTiming{value, value, speed}, state);
    // Reinitialize does not touch the alpha, so it is set on each start; a reused bar could
    // otherwise keep the transparency of its last state.
    ToggleBar(*entry.Bar, IsOnShownSubLevel(*state));
}

void ProducingBarManager::Stop(level::BaseState* state) {
    _currentBars.DropDead();
    _currentBars.Remove(state);
}

// The time already run is kept and the new speed counts from the next advancing tick. A speed of 0
// holds the bar still, and a negative one makes Advance skip it.
void ProducingBarManager::SpeedChanged(level::BaseState* state, float value) {
    _currentBars.DropDead();
    if (auto* entry = _currentBars.Find(state)) entry->Timing.Speed = value;
}

// A bar that runs out is not removed here: its fill is clamped to 1 and it stays full until it is
// stopped, restarted or cleared, or its state is destroyed.
void ProducingBarManager::Tick() {
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    // Has to come before Advance, which uses each entry's bar pointer without testing it.
    _currentBars.DropDead();
    _currentBars.Advance(platform::engine::Time::deltaTime(), kFill,
                         [](const Bars::Entry& entry) { return entry.Timing.Speed; });
}

void ProducingBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // No DropDead is needed first, since Clear returns each bar without reading its key.
    if (signal != nullptr && IsLevelEnd(signal->NewGameState)) _currentBars.Clear();
}

void ProducingBarManager::OnSubLevelChanged(const level::SubLevelChangedSignal& signal) {
    _currentBars.DropDead();
    for (auto& entry : _currentBars.Entries()) {
        // The key can be dereferenced because DropDead has just removed the entries whose state is
        // gone.
        ToggleBar(*entry.Bar, entry.Key->GetCurrentSubLevel() == signal.SubLevelType);
    }
}

void ProducingBarManager::ToggleBar(ProducingBar& bar, bool flag) {
    if (flag) {
        bar.Visible();
    } else {
        bar.Unvisible();
    }
}

// The bar still belongs to the pool and may serve another state once this one stops, so look it up
// again rather than keep the pointer.
ProducingBar* ProducingBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _currentBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
