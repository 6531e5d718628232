/*
 * Runs the challenge button from its first display to the opened briefing. Construct stores the
 * services, hooks the clicks and signals, then draws the first state; Initialize redraws it from
 * the profile and the game settings. A press settles on a level, asks the pack manager whether its
 * pack is there and hands over to the shared road, which opens the briefing or answers for the
 * missing pack. The profile holds the chosen level between presses, so the button itself remembers
 * nothing about it.
 */
#include "ui/menu/buttons/UIChallengeButton.h"

#include "analytics/core/AnalyticsSignals.h"
#include "app/flow/GameManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "core/text/ILocalizationSystem.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "ui/menu/buttons/ChallengeLevelChoice.h"
#include "ui/menu/buttons/MenuButtonSignals.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/BriefingWindow.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// The profile's key of a major version's challenge count.
std::string ChallengeSerialKey(const core::GameVersion* version) {
    // Dots become underscores, so a major version of "3.1" is counted under "3_1". Reading and
    // raising the count must use the same key, or the number would not move on.
    std::string key = version != nullptr ? version->MajorVersion() : std::string();
    std::replace(key.begin(), key.end(), '.', '_');
    return key;
}

}  // namespace

void UIChallengeButton::Construct(level::LevelCompletedManager*, WindowManager* windowManager,
                                  core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                                  online::IFreeSpaceManager* freeSpaceManager, online::INetworkManager* networkManager,
                                  MenuWindowManager* menuWindowManager, platform::signals::SignalBus& signalBus,
                                  save::ISaveManager* saveManager, online::PackManager* packManager,
                                  app::UpdateManager* updateManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                                  const core::GameVersion* version, level::LevelSettingsManager* levelSettingsManager) {
    // The services are stored before anything is hooked or drawn, because the handlers and the two
    // calls at the end read them.
    _localizationSystem = localizationSystem;
    _gameManager = gameManager;
    _signalBus = &signalBus;
    _saveManager = saveManager;
    _packManager = packManager;
    _version = version;
    _road.Bind({.SignalBus = &signalBus,
                .Common = windowManager,
                .Menu = menuWindowManager,
                .SaveManager = saveManager,
                .Analytics = gameAnalyticsGroup,
                .UpdateManager = updateManager,
                .Network = networkManager,
                .FreeSpace = freeSpaceManager,
                .LevelSettings = levelSettingsManager});

    // The sound is a listener of its own, so a click is heard even when the action stops at one of
    // its early returns.
    if (platform::ui::Button* button = _button.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnChallengeButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    // When a signal is not declared the list just receives an empty token. None of these
    // subscriptions depends on the object being active, so a reset or reload can show a hidden
    // button again.
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<app::SceneLoadedSignal>(_signalBus, [this](const app::SceneLoadedSignal& s) { OnSceneLoaded(s.Scene); }));
    _subscriptions.push_back(
        ListenIfDeclared<save::ResetProgressSignal>(_signalBus, [this](const save::ResetProgressSignal&) { Initialize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<save::SaveReloadSignal>(_signalBus, [this](const save::SaveReloadSignal&) { Initialize(); }));
    // The caption and the state are set once by hand, since the signals above only report later
    // changes.
    OnLocalize();
    Initialize();
}

void UIChallengeButton::OnDestroy() {
    // Stopped first, so that a level settings reply still on its way opens no briefing for a
    // destroyed button.
    _road.Stop();
    _subscriptions.clear();
    _clicks.clear();
}

void UIChallengeButton::Initialize() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without a profile or game settings the object keeps the visibility and fill it has.
    if (profile == nullptr || _gameManager == nullptr) return;
    const int points = profile->GetCurrentChallengePoint();
    const int gift = _gameManager->GetChallengeSettings().PointForGift;
    // Reaching the gift hides the button: with a gift at 10 points, 9 still shows it and 10 does
    // not.
    gameObject().SetActive(profile->GetCurrentLevel() >= _gameManager->GetGameSettings().MaxLevel && points < gift);
    if (platform::ui::Image* fill = _fillScale.Get()) {
        // A gift that needs no points is always reached.
        fill->SetFillAmount(gift > 0 ? static_cast<float>(static_cast<double>(points) / gift) : 1.0f);
    }
}

void UIChallengeButton::OnLocalize() {
    if (platform::ui::Text* text = _buttonText.Get()) {
        // Without a localization system the key itself is shown as the caption.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.mainmenu.challengebutton")
                                                     : std::string("ui.mainmenu.challengebutton"));
    }
}

void UIChallengeButton::OnSceneLoaded(app::EScene scene) {
    if (scene != app::EScene::Menu) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || _gameManager == nullptr) return;
    // The profile flag makes this a single notice, however often the menu is loaded afterwards.
    if (profile->GetCurrentLevel() < _gameManager->GetGameSettings().MaxLevel || profile->GetChallengeFirstEvent()) return;
    if (WindowManager* common = _road.Bound().Common) ShowOkDialog(*common, "ui.common.error", "ui.window.challenge.unlocked");
    profile->SetChallengeFirstEvent();
}

void UIChallengeButton::SelectChallengeLevel(int& level, int levelNumber) {
    // The level is an in-out argument: on this return the caller's value stays as it was.
    if (_gameManager == nullptr) return;
    const app::GameManager::ChallengeSettings& settings = _gameManager->GetChallengeSettings();
    ChallengeLevelChoice choice;
    choice.StartLevel = settings.StartLevel;
    choice.NextLevelOffset = settings.NextLevelOffset;
    choice.NextLevelSkip = settings.NextLevelSkip;
    choice.MinLevel = settings.MinLevel;
    choice.MaxLevel = _gameManager->GetGameSettings().MaxLevel;
    choice.MaxLevelOffset = settings.MaxLevelOffset;
    // The choice borrows both lists by address; the settings reference keeps them valid until
    // Choose has returned.
    choice.TutorialLevels = &settings.TutorialLevels;
    choice.ChallengeLevelTime = &settings.ChallengeLevelTime;
    level = choice.Choose(levelNumber);
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetDifficultChallengeLevel(true);
    }
}

void UIChallengeButton::OnChallengeButton() {
    // A pending request is checked first, so a second press while waiting neither shows the update
    // window nor reports it again.
    if (_road.IsPending() || _road.BlockedByUpdate(std::nullopt)) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    int level = 0;
    // A level already drawn is played again. Presses that end in a download or an error therefore
    // do not use up further challenge numbers.
    if (profile->GetChallengeLevelGenerate()) {
        level = profile->GetRandomLevel();
    } else {
        const std::string key = ChallengeSerialKey(_version);
        // The number is read before it is raised: with a count of 4 this press chooses for number
        // 4, and the next draw will use 5.
        SelectChallengeLevel(level, profile->GetChallengeLevelSerialNumber(key));
        profile->IncreaseChallengeLevelSerialNumber(key);
        // Level and flag are stored before the pack is checked, so the press after a download asks
        // for the same level.
        profile->SetRandomLevel(level);
        profile->SetChallengeLevelGenerate(true);
        if (_signalBus != nullptr) _signalBus->TryFire(analytics::AnalyticsChallengeSerialNumberChangedSignal{});
    }
    // Without a pack manager the level counts as present and goes straight to the briefing.
    const online::ECheckingPackState answer = _packManager != nullptr
                                                  ? _packManager->TryLoadLevelPack(level, online::EPackType::Simple)
                                                  : online::ECheckingPackState::Complete;
    switch (answer) {
        case online::ECheckingPackState::Complete:
            // The level type changes only when the pack is there, and before the briefing is asked
            // for; a missing pack leaves the profile's type alone.
            profile->SetTypeLevel(save::ELevelType::Random);
            _road.OpenBriefing(true);
            return;
        case online::ECheckingPackState::Load:
            // The download window goes to the menu's window manager, while the error dialogs go to
            // the common one.
            _road.PackMissing(level, LevelPackType::ChallengeLevels, _road.Bound().Menu, _road.Bound().Common);
            return;
        case online::ECheckingPackState::None:
            core::LogSystem::Debug("[UIChallengeButton] no packs, no levels");
            return;
    }
}

void UIChallengeButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_buttonText", _buttonText);
    fields.Field("_fillScale", _fillScale);
}

}  // namespace ui
