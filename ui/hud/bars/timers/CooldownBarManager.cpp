/*
 * Keeps at most one bar per state from its cooldown's start signal to its stop signal or the
 * level's end, and counts it down in Tick at normal speed. Two independent switches decide whether
 * a bar is seen: its alpha follows the sub-level and its object's active flag follows the game
 * state. A sub-level change also moves the canvas container looked up in the constructor, to
 * offset the camera position of that sub-level.
 */
#include "ui/hud/bars/timers/CooldownBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/di/DiException.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/canvases/UIGameCanvas.h"

namespace ui {

CooldownBarManager::CooldownBarManager(platform::signals::SignalBus& signalBus, CooldownBar::Pool& pool,
                                       UIGameCanvas& gameCanvas, app::GamePauseManager& gamePauseManager,
                                       app::IGameStateSource& gameManager, level::SubLevelManager& subLevelManager)
    : _currentBars(pool),
      _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _signalBus(signalBus),
      _subLevelManager(subLevelManager),
      _rectTransform(gameCanvas.GetChildTransform(kContainerPath)) {
    // Checked at once because OnSubLevelChanged silently skips a null container, so a wrong path
    // would otherwise go unnoticed.
    if (_rectTransform.Get() == nullptr) {
        throw platform::di::DiException(std::string("CooldownBarManager: the HUD canvas has no child \"") +
                                        kContainerPath + "\"");
    }
}

void CooldownBarManager::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &CooldownBarManager::OnGameStateChanged);
    _signalBus.Subscribe<CooldownStartSignal>(this, &CooldownBarManager::OnCooldownStart);
    _signalBus.Subscribe<CooldownStopSignal>(this, &CooldownBarManager::OnCooldownStop);
    _signalBus.Subscribe<CooldownUpdatedSignal>(this, &CooldownBarManager::OnCooldownUpdated);
    _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &CooldownBarManager::OnSubLevelChanged);
}

void CooldownBarManager::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &CooldownBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<CooldownStartSignal>(this, &CooldownBarManager::OnCooldownStart);
    _signalBus.TryUnsubscribe<CooldownStopSignal>(this, &CooldownBarManager::OnCooldownStop);
    _signalBus.TryUnsubscribe<CooldownUpdatedSignal>(this, &CooldownBarManager::OnCooldownUpdated);
    _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &CooldownBarManager::OnSubLevelChanged);
}

void CooldownBarManager::OnCooldownStart(const CooldownStartSignal& signal) {
    _currentBars.DropDead();
    // A second start for a state that already has a bar is ignored and the running countdown is
    // kept; a stop must come first to begin a new one.
    if (signal.State == nullptr || _currentBars.Find(signal.State) != nullptr) return;
    // The time left may be less than the full period, so a cooldown can be shown partway: MaxTime
    // 10 with Time 4 starts from a ratio of 0.4.
    auto& entry = _currentBars.Spawn(platform::engine::ObjectRef<level::BaseState>(signal.State), signal.State,
                                     BarTiming{signal.MaxTime, signal.Time, 1.0f}, signal.State);
    BarToggle(*entry.Bar, signal.State->GetCurrentSubLevel() == _subLevelManager.GetSubLevelType());
}

void CooldownBarManager::OnCooldownStop(const CooldownStopSignal& signal) {
    _currentBars.DropDead();
    _currentBars.Remove(signal.State);
}

void CooldownBarManager::OnCooldownUpdated(const CooldownUpdatedSignal& signal) {
    _currentBars.DropDead();
    // Places the bar at its anchor again and empties the fill, but leaves the timing alone, so the
    // next tick that advances this bar restores the right fill.
    if (auto* entry = _currentBars.Find(signal.State)) entry->Bar->Reinitialize(entry->Key.Get());
}

void CooldownBarManager::Tick() {
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    _currentBars.DropDead();
    const level::ESubLevelType shown = _subLevelManager.GetSubLevelType();
    _currentBars.Advance(platform::engine::Time::deltaTime(), kFill, [shown](const Bars::Entry& entry) {
        // The negative rate makes Advance skip the bar, so a cooldown on a sub-level that is not
        // shown stands still. With 4 seconds left and a step of 0.5, a shown bar goes to 3.5 and a
        // hidden one stays at 4.
        return entry.Key->GetCurrentSubLevel() == shown ? 1.0f : -1.0f;
    });
}

void CooldownBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    _currentBars.DropDead();
    // Only bars present at this moment are switched; one started later during PreGameplay comes
    // out of the pool active.
    if (signal->NewGameState == save::GameState::PreGameplay) ToggleVisibility(false);
    if (signal->NewGameState == save::GameState::Gameplay) ToggleVisibility(true);
    if (IsLevelEnd(signal->NewGameState)) _currentBars.Clear();
}

void CooldownBarManager::OnSubLevelChanged(const level::SubLevelChangedSignal& signal) {
    _currentBars.DropDead();
    // The container may have been destroyed since construction; the bars' own visibility is still
    // updated below.
    if (platform::engine::SceneObject* container = _rectTransform.Get()) {
        platform::engine::Transform& transform = container->transform();
        if (signal.SubLevelType != level::ESubLevelType::Main) {
            const platform::engine::Vector2 camera = _subLevelManager.GetCameraPosition(signal.SubLevelType);
            // The container moves opposite to the camera: a camera at (3, 5) puts it at (-3, -5).
            // Its depth is kept.
            transform.SetPosition({-camera.x, -camera.y, transform.position().z});
        } else {
            if (auto* rect = container->GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
            // Written after the anchored position, so x and y end at 0 relative to the parent
            // while the depth is kept.
            transform.SetLocalPosition({0, 0, transform.localPosition().z});
        }
    }
    // The bars follow the manager's current sub-level while the container follows the signal's, so
    // the manager must already hold the new value when the signal fires.
    const level::ESubLevelType shown = _subLevelManager.GetSubLevelType();
    for (auto& entry : _currentBars.Entries()) BarToggle(*entry.Bar, entry.Key->GetCurrentSubLevel() == shown);
}

// Changes only the alpha, so it neither activates a bar hidden by the game state nor deactivates a
// shown one.
void CooldownBarManager::BarToggle(CooldownBar& bar, bool flag) {
    if (flag) {
        bar.Visible();
    } else {
        bar.Unvisible();
    }
}

// Switches the objects and leaves the alpha alone, so a bar on another sub-level stays transparent
// after Show.
void CooldownBarManager::ToggleVisibility(bool flag) {
    for (auto& entry : _currentBars.Entries()) {
        if (flag) {
            entry.Bar->Show();
        } else {
            entry.Bar->Hide();
        }
    }
}

// Gives nullptr for a destroyed state too, since Find skips dead keys, and returns a bar even
// while it is hidden or transparent.
CooldownBar* CooldownBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _currentBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
