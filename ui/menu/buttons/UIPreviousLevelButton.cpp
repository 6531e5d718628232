/*
 * Runs a press from the button through to the briefing of the level just below the current one.
 * OnPlayButton turns away presses that cannot start anything, shows a one-time explanation whose
 * ok calls it again, and otherwise goes on to StartPrevious. That one looks for the level's pack
 * and, once it is loaded, marks the level type in the save and opens the briefing. Both work
 * through _road, which Construct binds before any click can use it, and both read the level from
 * the active save storage.
 */
#include "ui/menu/buttons/UIPreviousLevelButton.h"

#include "app/flow/GameManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "online/packs/PackManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/buttons/MenuButtonSignals.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <string>

namespace ui {

void UIPreviousLevelButton::Construct(core::ILocalizationSystem* localizationSystem, MenuWindowManager* menuWindowManager,
                                      WindowManager* windowManager, app::GameManager* gameManager,
                                      online::INetworkManager* networkManager,
                                      online::IFreeSpaceManager* freeSpaceManager,
                                      platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                                      online::PackManager* packManager,
                                      analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                                      app::UpdateManager* updateManager,
                                      level::LevelSettingsManager* levelSettingsManager) {
    _localizationSystem = localizationSystem;
    _gameManager = gameManager;
    _signalBus = &signalBus;
    _saveManager = saveManager;
    _packManager = packManager;
    _road.Bind({.SignalBus = &signalBus,
                .Common = windowManager,
                .Menu = menuWindowManager,
                .SaveManager = saveManager,
                .Analytics = gameAnalyticsGroup,
                .UpdateManager = updateManager,
                .Network = networkManager,
                .FreeSpace = freeSpaceManager,
                .LevelSettings = levelSettingsManager});

    // The sound is a callback of its own, so a press that OnPlayButton turns away can still be
    // heard.
    if (platform::ui::Button* button = _playButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnPlayButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    // These callbacks capture this, so their tokens stay in _subscriptions until OnDestroy drops
    // them.
    _subscriptions.push_back(
        ListenIfDeclared<EnablePlayButtonSignal>(_signalBus, [this](const EnablePlayButtonSignal&) { DeactiveButton(); }));
    _subscriptions.push_back(
        ListenIfDeclared<devtools::DevModeChangedSignal>(_signalBus, [this](const devtools::DevModeChangedSignal&) { DeactiveButton(); }));
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { DeactiveButton(); }));
    _subscriptions.push_back(
        ListenIfDeclared<online::LevelGroupChangedSignal>(_signalBus, [this](const online::LevelGroupChangedSignal&) { DeactiveButton(); }));
    _subscriptions.push_back(ListenIfDeclared<TabWindowOpenedSignal>(_signalBus, [this](const TabWindowOpenedSignal&) { OnHomeTabWindowOpened(); }));
    DeactiveButton();
}

// The flag is lowered here because _alive itself lives on until the object is freed. An
// explanation dialog still open holds only a weak pointer, and its ok checks both that the flag
// exists and that it is true.
void UIPreviousLevelButton::OnDestroy() {
    *_alive = false;
    _road.Stop();
    _subscriptions.clear();
    _clicks.clear();
}

// Hides the object and disables the button; without a bound button the object is still hidden.
void UIPreviousLevelButton::DeactiveButton() {
    gameObject().SetActive(false);
    if (platform::ui::Button* button = _playButton.Get()) button->SetEnabled(false);
}

void UIPreviousLevelButton::ActiveButton() {
    gameObject().SetActive(true);
    if (platform::ui::Button* button = _playButton.Get()) button->SetEnabled(true);
}

void UIPreviousLevelButton::OnPlayButton() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || _gameManager == nullptr || _road.IsPending()) return;
    // At level 5 this gives 4. At level 0 it gives -1 and the press ends, as it does when the
    // result equals MaxLevel.
    const int previous = profile->GetCurrentLevel() - 1;
    if (previous < 0 || previous == _gameManager->GetGameSettings().MaxLevel) return;
    // Asked before the explanation, so a press stopped here does not use up the one showing.
    if (_road.BlockedByUpdate(std::nullopt, false)) return;
    // Either mark is enough to skip the dialog: the saved key or the tutorial already counted as
    // visible.
    if (!profile->Has(_key) && !profile->GetIsTutorialAlreadyVisible(_idTutorial)) {
        if (WindowManager* common = _road.Bound().Common) {
            auto text = [this](const char* key) {
                return _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key);
            };
            std::weak_ptr<bool> alive = _alive;
            ShowOkDialog(*common, text("ui.popup.previous_level.header"), text("ui.popup.previous_level.text"), false,
                         [this, alive] {
                             auto flag = alive.lock();
                             if (flag && *flag) OnPlayButton();
                         });
        }
        // Written when the dialog is shown, not when its ok is pressed, so closing it any other
        // way also counts as explained. With the key set, the ok's repeated call passes this block
        // and reaches StartPrevious.
        profile->Set<bool>(_key, true);
        _saveManager->Save(false);
        return;
    }
    StartPrevious();
}

// Relies on OnPlayButton having checked the save manager, the storage and the range of the level;
// it tests none of them again.
void UIPreviousLevelButton::StartPrevious() {
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    const int previous = profile->GetCurrentLevel() - 1;
    // The type goes into the storage before the briefing opens, and only on the paths that open
    // it, so a missing pack leaves the saved type as it was.
    auto open = [this, profile] {
        profile->SetTypeLevel(save::ELevelType::Previous);
        _road.OpenBriefing(false);
    };
    // Without a pack manager the level counts as available.
    if (_packManager == nullptr || _packManager->IsLoadedLevelPackForLevel(previous, online::EPackType::Simple)) {
        open();
        return;
    }
    switch (_packManager->TryLoadLevelPack(previous, online::EPackType::Simple)) {
        // The answer alone does not open the briefing: the pack is checked once more, and if it is
        // not loaded the press ends quietly.
        case online::ECheckingPackState::Complete:
            if (_packManager->IsLoadedLevelPackForLevel(previous, online::EPackType::Simple)) open();
            return;
        case online::ECheckingPackState::Load:
            _road.PackMissing(previous, std::nullopt, _road.Bound().Menu, _road.Bound().Common);
            return;
        case online::ECheckingPackState::None:
            core::LogSystem::Debug("[UIPreviousLevelButton] no packs, no levels");
            return;
    }
}

void UIPreviousLevelButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_playButton", _playButton);
}

}  // namespace ui
