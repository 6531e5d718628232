/*
 * Turns pointer events into level steps written to the active save. A tap steps through
 * OnPointerClick and a hold steps through Update, and both end in OnButtonClick. That method
 * writes the level, then announces it on the bus, and the announcement comes back to
 * OnLevelSettingsUpdated, which decides whether this arrow stays visible. _isDev and Mode steer
 * both the step and the visibility.
 */
#include "ui/menu/buttons/UILevelSwitchButton.h"

#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/buttons/MenuButtonSignals.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"

#include <limits>

CORE_ENUM_MEMBERS(ui::UILevelSwitchButton::eMode, Forward, Backward)

namespace ui {

void UILevelSwitchButton::Construct(save::ISaveManager* saveManager, app::GameManager* gameManager,
                                    platform::signals::SignalBus& signalBus,
                                    level::LevelCompletedManager* levelCompletedManager,
                                    devtools::DevModeManager* devModeManager) {
    _saveManager = saveManager;
    _gameManager = gameManager;
    _signalBus = &signalBus;
    _levelCompletedManager = levelCompletedManager;
    _subscriptions.push_back(ListenIfDeclared<EnablePlayButtonSignal>(
        _signalBus, [this](const EnablePlayButtonSignal& signal) { ToggleButton(signal.Flag); }));
    _subscriptions.push_back(ListenIfDeclared<devtools::DevModeChangedSignal>(
        _signalBus, [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal.Flag); }));
    _subscriptions.push_back(ListenIfDeclared<level::LevelSettingsUpdatedSignal>(
        _signalBus, [this](const level::LevelSettingsUpdatedSignal& signal) { OnLevelSettingsUpdated(signal.Level); }));
    gameObject().SetActive(devModeManager != nullptr && devModeManager->DevModeFlag);
}

void UILevelSwitchButton::OnDestroy() { _subscriptions.clear(); }

// The active save is the first choice; without one the number of completed levels stands in for
// the current level, and 0 if that manager is null too.
int UILevelSwitchButton::CurrentLevel() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr) return profile->GetCurrentLevel();
    return _levelCompletedManager != nullptr ? _levelCompletedManager->GetLevelCompletedCount() : 0;
}

int UILevelSwitchButton::MaxLevel() const {
    return _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
}

void UILevelSwitchButton::OnPointerDown(const platform::ui::PointerEventData&) {
    // Only starts the hold timer. Unlike UIChangeButton, nothing is stepped on pointer down, or a
    // tap would step here and again on the click.
    _hold.Press(platform::engine::Time::realtimeSinceStartup());
}

void UILevelSwitchButton::Release() {
    _hold.Release();
}

void UILevelSwitchButton::OnPointerUp(const platform::ui::PointerEventData&) { Release(); }
void UILevelSwitchButton::OnPointerExit(const platform::ui::PointerEventData&) { Release(); }
void UILevelSwitchButton::OnDeselect(const platform::ui::PointerEventData&) { Release(); }

void UILevelSwitchButton::OnPointerClick(const platform::ui::PointerEventData&) {
    if (_hold.IsDown()) return;
    // Not held: releasing again only clears the press time, as a click must.
    _hold.Release();
    OnButtonClick();
}

void UILevelSwitchButton::Update() {
    if (_hold.Frame(platform::engine::Time::realtimeSinceStartup())) OnButtonClick();
}

void UILevelSwitchButton::OnButtonClick() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int max = MaxLevel();
    if (profile == nullptr) return;
    // This guard keeps the wrap below valid: with a maximum of 0, a backward step from 0 would
    // give -1 and then max - 1, which is -1 again, and that would be saved.
    if (max <= 0) {
        core::LogSystem::Warning("[UILevelSwitchButton] no main-line levels to step through");
        return;
    }
    int level = profile->GetCurrentLevel();
    if (_isDev) {
        // With a maximum of 50, forward from 49 gives 50 and wraps to 0, and backward from 0 gives
        // -1 and wraps to 49. A finished save at 50 goes to 0 forward and to 49 backward.
        level += Mode == eMode::Forward ? 1 : -1;
        if (level >= max) level = 0;
        if (level < 0) level = max - 1;
    } else {
        gameObject().SetActive(false);
    }
    // Saved before the signal is fired, so a listener that reads the profile already finds the new
    // level.
    profile->SetCurrentLevel(level);
    if (_signalBus != nullptr) _signalBus->TryFire(level::LevelSettingsUpdatedSignal{level});
    // The play button does not subscribe to the level signal, so its number and star are refreshed
    // by a direct call.
    if (UIPlayButton* play = PlayButton.Get()) play->Relocalize();
}

void UILevelSwitchButton::OnLevelSettingsUpdated(int level) {
    bool shown = _isDev;
    // The two directions have different limits. At level 50 of 50 the backward arrow is shown and
    // the forward one is hidden; at 49 both are shown.
    if (shown) shown = Mode == eMode::Backward ? level >= 0 : level < MaxLevel();
    // The hold timer keeps its state until it is released, so an arrow with nowhere to go ends the
    // hold before it is hidden.
    if (!shown && _isDev) Release();
    gameObject().SetActive(shown);
}

void UILevelSwitchButton::ToggleButton(bool flag) {
    // Hidden first in both cases; a true flag then lets the current level and developer mode
    // decide whether it comes back.
    gameObject().SetActive(false);
    if (flag) OnLevelSettingsUpdated(CurrentLevel());
}

void UILevelSwitchButton::OnDevModeChanged(bool flag) {
    _isDev = flag;
    // Turning the mode off takes the same path: with _isDev false the handler hides the arrow
    // whatever the level is.
    OnLevelSettingsUpdated(CurrentLevel());
}

void UILevelSwitchButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("PlayButton", PlayButton);
    fields.Field("Button", Button);
    fields.Field("Mode", Mode);
}

}  // namespace ui
