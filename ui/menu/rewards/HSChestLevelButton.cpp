/*
 * Works out whether the level chest can be opened and answers a tap accordingly. UpdateState hides
 * the button outside the main levels and otherwise caches the answer in _isAvailable, which the
 * tap handler reads, while the badge count asks the chest manager afresh. The cache is renewed on
 * creation, after a level-settings change and after a level chest was opened, so a tap acts on the
 * state of the latest of these events.
 */
#include "ui/menu/rewards/HSChestLevelButton.h"

#include "app/flow/GameManager.h"
#include "core/enums/EChestType.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

namespace ui {

void HSChestLevelButton::Construct(meta::ChestManager* chestManager) { _chestManager = chestManager; }

// Gives 0 without a save manager or an active profile, which UpdateState treats as a level outside
// the range.
int HSChestLevelButton::CurrentLevel() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

int HSChestLevelButton::MaxLevel() const { return _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0; }

int HSChestLevelButton::CountNotifications() const {
    return _chestManager != nullptr && _chestManager->IsLevelChestAvailable(CurrentLevel(), MaxLevel()) ? 1 : 0;
}

void HSChestLevelButton::OnCreated() {
    HomeScreenButton::OnCreated();
    UpdateState();
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(_signalBus->Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal&) { UpdateState(); }));
    }
    if (_signalBus->IsDeclared<meta::ChestOpenSignal>()) {
        _subscriptions.push_back(_signalBus->Subscribe<meta::ChestOpenSignal>([this](const meta::ChestOpenSignal& s) {
            // The signal is shared by the chest types, so openings of other chests are filtered
            // out.
            if (s.ChestType == core::EChestType::LevelChest) UpdateState();
        }));
    }
}

void HSChestLevelButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    _subscriptions.clear();
}

void HSChestLevelButton::UpdateState() {
    const int level = CurrentLevel();
    // With a maximum of 100, levels 1 to 99 show the button; 0 and 100 hide it and leave
    // _isAvailable as it was.
    if (!(0 < level && level < MaxLevel())) {
        gameObject().SetActive(false);
        return;
    }
    // Shown even while the chest is not available yet, so that a tap can tell the player the level
    // needed.
    gameObject().SetActive(true);
    _isAvailable = _chestManager != nullptr && _chestManager->IsLevelChestAvailable(level, MaxLevel());
    if (_isAvailable && _signalBus != nullptr) {
        _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ChestAviable});
    }
}

void HSChestLevelButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_windowManager == nullptr) return;
    if (_isAvailable) {
        _windowManager->Show<ChestWindow>({std::any(ChestWindow::WindowParams{ChestWindow::ChestWindowType::Level, nullptr})});
        return;
    }
    const int next = _chestManager != nullptr ? _chestManager->GetLevelChestNextAvailableLevel(CurrentLevel()) : 0;
    // std::any gives its content back only under the exact stored type, so the key is wrapped as
    // std::string; a bare literal would be stored as const char*.
    _windowManager->Show<FastMessageWindow>({std::any(std::string("ui.levelchest.needlevel")), std::any(std::to_string(next))});
}

}  // namespace ui
