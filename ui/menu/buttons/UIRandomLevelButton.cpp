/*
 * Starts a randomly drawn level from a button that only developer mode shows. Initialize decides
 * visibility from _isDev, the current level and MaxLevel, and runs again whenever developer mode
 * or the level settings change. OnPlayButton repeats the developer check for itself, draws a
 * level, asks the pack manager for its pack and, when that is complete, stores type and number in
 * the save before _road opens the briefing.
 */
#include "ui/menu/buttons/UIRandomLevelButton.h"

#include "app/flow/GameManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

namespace ui {

void UIRandomLevelButton::Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                                    app::GameManager* gameManager, WindowManager* windowManager,
                                    MenuWindowManager* menuWindowManager, online::PackManager* packManager,
                                    analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                                    online::INetworkManager* networkManager,
                                    core::ILocalizationSystem* localizationSystem,
                                    online::IFreeSpaceManager* freeSpaceManager,
                                    level::LevelSettingsManager* levelSettingsManager) {
    _signalBus = &signalBus;
    _saveManager = saveManager;
    _gameManager = gameManager;
    _packManager = packManager;
    _localizationSystem = localizationSystem;
    // UpdateManager is left out of this list and so keeps its default; OnPlayButton never asks the
    // road about updates.
    _road.Bind({.SignalBus = &signalBus,
                .Common = windowManager,
                .Menu = menuWindowManager,
                .SaveManager = saveManager,
                .Analytics = gameAnalyticsGroup,
                .Network = networkManager,
                .FreeSpace = freeSpaceManager,
                .LevelSettings = levelSettingsManager});

    if (platform::ui::Button* button = _playButton.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnPlayButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(ListenIfDeclared<devtools::DevModeChangedSignal>(
        _signalBus, [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal.Flag); }));
    _subscriptions.push_back(ListenIfDeclared<level::LevelSettingsUpdatedSignal>(
        _signalBus, [this](const level::LevelSettingsUpdatedSignal&) { Initialize(); }));
    // _isDev starts false, so Initialize normally hides the object here, whatever the level.
    OnLocalize();
    Initialize();
}

void UIRandomLevelButton::OnDestroy() {
    _road.Stop();
    _subscriptions.clear();
    _clicks.clear();
}

// Without a localization system the key itself becomes the caption.
void UIRandomLevelButton::OnLocalize() {
    if (platform::ui::Text* text = _text.Get()) {
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(_localkit) : _localkit);
    }
}

// With MaxLevel 50 a developer sees the button from level 50 on, but not at 49. A missing storage
// or game manager counts as 0; with both missing the test is 0 >= 0, and _isDev alone decides.
void UIRandomLevelButton::Initialize() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    const int max = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    gameObject().SetActive(_isDev && level >= max);
}

// The flag is stored first because Initialize reads it.
void UIRandomLevelButton::OnDevModeChanged(bool flag) {
    _isDev = flag;
    Initialize();
}

void UIRandomLevelButton::OnPlayButton() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int max = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // A developer's button: without developer mode, or without levels, it starts nothing.
    if (!_isDev || profile == nullptr || max <= 0 || _road.IsPending()) return;
    // The draw starts at 0, so one is added: with max 50, a draw of 0 gives level 1 and 49 gives
    // level 50. The guard above keeps max positive. Each press draws anew, so pressing again after
    // a missing pack may ask for a different level.
    const int level = platform::random::GlobalRandom::Get().Next(max) + 1;
    // Without a pack manager the level is taken as ready.
    const online::ECheckingPackState answer = _packManager != nullptr
                                                  ? _packManager->TryLoadLevelPack(level, online::EPackType::Simple)
                                                  : online::ECheckingPackState::Complete;
    switch (answer) {
        case online::ECheckingPackState::Complete:
            // Type and number belong together and are both set before the briefing opens. The
            // other two answers leave the storage untouched.
            profile->SetTypeLevel(save::ELevelType::Random);
            profile->SetRandomLevel(level);
            _road.OpenBriefing(false);
            return;
        case online::ECheckingPackState::Load:
            // The common window manager is passed in both places, where the previous-level button
            // passes the menu's first.
            _road.PackMissing(level, std::nullopt, _road.Bound().Common, _road.Bound().Common);
            return;
        case online::ECheckingPackState::None:
            core::LogSystem::Debug("[UIRandomLevelButton] no packs, no levels");
            return;
    }
}

// _localkit is described along with the references, so scene data can replace the default caption
// key.
void UIRandomLevelButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
    fields.Field("_playButton", _playButton);
    fields.Field("_localkit", _localkit);
}

}  // namespace ui
