/*
 * Presents the save's current level as the main play button and, on a press, runs the checks that
 * lead to the level briefing. OnLocalize fills in the texts and the star, while UpdateState
 * switches between the level number and the notice that more levels are to come. A press passes
 * from OnPlayButton through the update check and the level pack check, and _road takes over the
 * windows at each way out that opens one. The current level is not cached: it is read from the
 * active save every time.
 */
#include "ui/menu/buttons/UIPlayButton.h"

#include "app/flow/GameManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "ui/menu/buttons/MenuButtonSignals.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"

#include <array>
#include <string>

namespace ui {

void UIPlayButton::Construct(level::LevelCompletedManager* levelCompletedManager, WindowManager* windowManager,
                             core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                             online::INetworkManager* networkManager, MenuWindowManager* menuWindowManager,
                             online::IFreeSpaceManager* freeSpaceManager, platform::signals::SignalBus& signalBus,
                             save::ISaveManager* saveManager, online::PackManager* packManager,
                             analytics::IGameAnalyticsGroup* gameAnalyticsGroup, app::UpdateManager* updateManager,
                             devtools::DevModeManager* devModeManager,
                             level::LevelSettingsManager* levelSettingsManager) {
    // Only the services this class uses itself are kept as members. The window managers, network,
    // free space, analytics, update and level settings services are handed to _road alone.
    _levelCompletedManager = levelCompletedManager;
    _localizationSystem = localizationSystem;
    _gameManager = gameManager;
    _signalBus = &signalBus;
    _saveManager = saveManager;
    _packManager = packManager;
    _devModeManager = devModeManager;
    _road.Bind({.SignalBus = &signalBus,
                .Common = windowManager,
                .Menu = menuWindowManager,
                .SaveManager = saveManager,
                .Analytics = gameAnalyticsGroup,
                .UpdateManager = updateManager,
                .Network = networkManager,
                .FreeSpace = freeSpaceManager,
                .LevelSettings = levelSettingsManager});

    if (platform::ui::Button* button = _playButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnPlayButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    _subscriptions.push_back(ListenIfDeclared<EnablePlayButtonSignal>(
        _signalBus, [this](const EnablePlayButtonSignal& signal) { ToggleButton(signal.Flag); }));
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<devtools::DevModeChangedSignal>(_signalBus, [this](const devtools::DevModeChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<save::SaveReloadSignal>(_signalBus, [this](const save::SaveReloadSignal&) { OnSaveReload(); }));
    OnLocalize();
}

void UIPlayButton::OnDestroy() {
    _road.Stop();
    _subscriptions.clear();
    _clicks.clear();
}

// Zero-based. Without an active save it is 0, so the button then stands for the first level.
int UIPlayButton::CurrentLevel() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// One past the last playable index. Without a game manager it is 0, which makes every level from 0
// up count as past the end.
int UIPlayButton::MaxLevel() const { return _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0; }

void UIPlayButton::OnLocalize() {
    const int level = CurrentLevel();
    // The star's back is hidden on every refresh, whether or not the level has a star.
    if (platform::engine::SceneObject* back = _starBack.Get()) back->SetActive(false);
    if (platform::engine::SceneObject* star = _star.Get()) {
        star->SetActive(_levelCompletedManager != nullptr && _levelCompletedManager->IsLevelGetStar(level));
    }
    if (platform::ui::Text* more = _moreLevelsText.Get()) {
        more->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.mainmenu.more_new_levels")
                                                     : std::string("ui.mainmenu.more_new_levels"));
    }
    if (platform::ui::Text* number = _levelNumber.Get()) {
        // The stored level counts from zero and players count from one, so a stored 11 is shown as
        // 12. Without a localization system the bare number is the whole text.
        const std::array<std::string, 1> args{std::to_string(level + 1)};
        number->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.mainmenu.level", args) : args[0]);
    }
}

// Chooses between two looks by whether a level is left to play. With a maximum of 50, level 49
// shows the number on a visible, interactable button; level 50 shows the notice instead and blocks
// interaction. The parts are optional, and each one is tested before use.
void UIPlayButton::UpdateState() {
    platform::ui::Image* image = _playButton.Get() != nullptr ? _playButton->GetComponent<platform::ui::Image>() : nullptr;
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    const bool next = CurrentLevel() < MaxLevel();
    // The image is made fully transparent instead of deactivating the button's object, so anything
    // else on that object stays active.
    if (image != nullptr) image->SetColor(next ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 0});
    if (platform::ui::Text* number = _levelNumber.Get()) number->gameObject().SetActive(next);
    if (platform::ui::Text* more = _moreLevelsText.Get()) more->gameObject().SetActive(!next);
    if (group != nullptr) {
        group->SetInteractable(next);
        // The alpha is only ever raised here. When no level is left it keeps its value, because
        // the group's alpha applies to everything in the group.
        if (next) group->SetAlpha(1);
    }
}

// Called by UILevelSwitchButton after each step. In developer mode a step can move the level
// across the end of the main line in either direction, so the look has to be chosen again;
// otherwise texts and star are enough.
void UIPlayButton::Relocalize() {
    OnLocalize();
    if (_devModeManager != nullptr && _devModeManager->DevModeFlag) UpdateState();
}

// A reloaded save can hold a different level, so both the texts and the look are redone.
void UIPlayButton::OnSaveReload() {
    OnLocalize();
    UpdateState();
}

void UIPlayButton::ToggleButton(bool flag) {
    // Enables or disables the button component only; the object, its texts and its colour stay as
    // they are.
    if (platform::ui::Button* button = _playButton.Get()) button->SetEnabled(flag);
}

void UIPlayButton::OnPlayButton() {
    const int level = CurrentLevel();
    // Nothing happens when no level is left, or while an earlier press is still pending on _road,
    // so a second press cannot start the sequence twice.
    if (level >= MaxLevel() || _road.IsPending()) return;
    // Tested before the first interaction is marked and before any pack is looked at, so a press
    // stopped by an update leaves no mark.
    if (_road.BlockedByUpdate(level)) return;
    _road.MarkFirstInteraction();
    // Without a pack manager the whole check is skipped and the briefing opens directly. A pack
    // that is already loaded skips the switch too.
    if (_packManager != nullptr && !_packManager->IsLoadedCurrentLevelPack(online::EPackType::Simple)) {
        switch (_packManager->TryLoadNextLevelPack(online::EPackType::Simple)) {
            case online::ECheckingPackState::Load:
                // The pack is not there yet, so _road takes over with the menu and common windows
                // it was bound to, and this press ends without a briefing.
                _road.PackMissing(level, LevelPackType::LineLevels, _road.Bound().Menu, _road.Bound().Common);
                return;
            case online::ECheckingPackState::Complete:
                // Complete is not taken as proof that the current level's pack is loaded, so the
                // question is asked again. If the answer is still no, the press ends without
                // opening anything.
                if (!_packManager->IsLoadedCurrentLevelPack(online::EPackType::Simple)) return;
                break;
            case online::ECheckingPackState::None:
                core::LogSystem::Debug("[UIPlayButton] no packs, no levels");
                return;
        }
    }
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Written before the briefing opens, so the save already names the current main-line level as
    // the type to play when the window appears.
    if (profile != nullptr) profile->SetTypeLevel(save::ELevelType::Current);
    _road.OpenBriefing(false);
}

void UIPlayButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_playButton", _playButton);
    fields.Field("_levelNumber", _levelNumber);
    fields.Field("_moreLevelsText", _moreLevelsText);
    fields.Field("_star", _star);
    fields.Field("_starBack", _starBack);
    fields.Field("_canvasGroup", _canvasGroup);
}

}  // namespace ui
