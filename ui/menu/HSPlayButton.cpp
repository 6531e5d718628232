/*
 * Turns saved progress into what the button shows and what a tap starts. UpdateState caches
 * _currentLevel and _currentState, and taps act on this cached pair, so it runs at creation, when
 * level settings change and when a chest window closes. A tap passes the pending and update
 * checks, then takes the main-line or the challenge route. Either route to a level asks the pack
 * manager and goes on through _road, which opens the briefing or deals with a missing pack.
 * Construct must run before OnCreated, where the managers are passed on to _road.
 */
#include "ui/menu/HSPlayButton.h"

#include "analytics/core/AnalyticsSignals.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/version/UpdateManager.h"
#include "core/logging/LogSystem.h"
#include "core/math/MathExtensions.h"
#include "core/runtime/GameVersion.h"
#include "core/text/EnumInfo.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <algorithm>
#include <exception>
#include <string>

CORE_ENUM_MEMBERS(ui::HSPlayButton::ButtonState, Default, Challenge)

namespace ui {

using online::ECheckingPackState;
using online::EPackType;

void DescribeFields(platform::engine::FieldVisitor& fields, HSPlayButton::StateSettings& state) {
    fields.Field("State", state.State);
    fields.Field("Transform", state.Transform);
}

void HSPlayButton::Construct(app::UpdateManager* updateManager, online::PackManager* packManager,
                             online::INetworkManager* networkManager, online::IFreeSpaceManager* freeSpaceManager,
                             const core::GameVersion* gameVersion, level::LevelSettingsManager* levelSettingsManager) {
    // The pointers are stored without taking ownership. A null pack manager later counts as all
    // packs being present.
    _updateManager = updateManager;
    _packManager = packManager;
    _networkManager = networkManager;
    _freeSpaceManager = freeSpaceManager;
    _gameVersion = gameVersion;
    _levelSettingsManager = levelSettingsManager;
}

void HSPlayButton::OnCreated() {
    HomeScreenButton::OnCreated();
    *_alive = true;
    // The road gets the pointers as they are now. The pack manager and the game version are not
    // among them, since pack checks and the choice of the challenge level stay in this class.
    _road.Bind({.SignalBus = _signalBus,
                .Common = _windowManager,
                .Menu = _menuWindowManager,
                .SaveManager = _saveManager,
                .Analytics = _gameAnalyticsGroup,
                .UpdateManager = _updateManager,
                .Network = _networkManager,
                .FreeSpace = _freeSpaceManager,
                .LevelSettings = _levelSettingsManager});
    UpdateState();
    // Without a bus the button still shows its state, but it follows no settings changes and is no
    // effect target.
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _levelSettingsUpdated = _signalBus->Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal&) { UpdateState(); });
    }
    _effectParams = std::make_shared<fx::UIDisplayEffectParams>();
    // The position is read once, at creation.
    _effectParams->Position = transform().position();
    _effectParams->OnComplete = [this] { DoShake(); };
    _signalBus->TryFire(fx::UIDisplayEffectRegisterSignal{fx::UIDisplayElementType::Play, _effectParams});
}

void HSPlayButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    *_alive = false;
    _road.Stop();
    _levelSettingsUpdated = {};
    // _effectParams is set only where OnCreated registered the target, so nothing is unregistered
    // that was never registered.
    if (_signalBus != nullptr && _effectParams) {
        _signalBus->TryFire(fx::UIDisplayEffectUnregisterSignal{fx::UIDisplayElementType::Play});
    }
    _effectParams.reset();
}

bool HSPlayButton::IsStateSettingsValid() const {
    return !_stateSettings.empty() &&
           std::all_of(_stateSettings.begin(), _stateSettings.end(), [](const StateSettings& s) { return s.IsValid(); });
}

void HSPlayButton::UpdateState() {
    // All elements go off first, then the first one matching the chosen state goes on.
    for (StateSettings& state : _stateSettings) {
        if (platform::engine::SceneObject* element = state.Transform.Get()) element->SetActive(false);
    }
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    _currentLevel = profile != nullptr ? profile->GetCurrentLevel() : 0;
    // The saved level counts from 0 and the label from 1, so level 0 reads 1. Without a profile
    // the level is taken as 0.
    if (platform::ui::Text* text = _levelNumber.Get()) text->SetText(std::to_string(_currentLevel + 1));
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // With a MaxLevel of 100, levels 0 to 99 are Default and a saved level of 100 switches to
    // Challenge. Without a game manager the state is Default.
    if (_gameManager != nullptr && _currentLevel >= maxLevel) {
        _currentState = ButtonState::Challenge;
        if (platform::ui::Text* text = _challengeNumber.Get()) {
            const int points = profile != nullptr ? profile->GetCurrentChallengePoint() : 0;
            text->SetText(std::to_string(points) + "/" +
                          std::to_string(_gameManager->GetChallengeSettings().PointForGift));
        }
        for (StateSettings& state : _stateSettings) {
            if (state.State != ButtonState::Challenge) continue;
            if (platform::engine::SceneObject* element = state.Transform.Get()) element->SetActive(true);
            return;
        }
    }
    // Also reached from the challenge branch when the list has no Challenge element.
    _currentState = ButtonState::Default;
    for (StateSettings& state : _stateSettings) {
        if (state.State != ButtonState::Default) continue;
        if (platform::engine::SceneObject* element = state.Transform.Get()) element->SetActive(true);
        return;
    }
    // Only a filled list without a Default entry is an error; an empty one just has no element to
    // switch on.
    if (!_stateSettings.empty()) throw std::runtime_error("[HSPlayButton] no Default state element");
}

int HSPlayButton::CountNotifications() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || _gameManager == nullptr) return 0;
    // The badge is 1 or 0, whatever the current state: with PointForGift at 10, 9 points give 0
    // and 10 give 1.
    return profile->GetCurrentChallengePoint() >= _gameManager->GetChallengeSettings().PointForGift ? 1 : 0;
}

void HSPlayButton::OnWindowHide(const WindowHideSignal& signal) {
    UpdateNotification();
    // The points may have changed once a chest closes. A null Window fails the cast and causes no
    // refresh.
    if (dynamic_cast<const ChestWindow*>(signal.Window) != nullptr) UpdateState();
}

void HSPlayButton::OnButtonClick() {
    // Comes first, so a tap during a pending request causes neither a badge update nor an
    // interaction mark.
    if (_road.IsPending()) return;
    UpdateNotification();
    // Marked ahead of the update check, so a tap that an update stops still counts as an
    // interaction.
    _road.MarkFirstInteraction();
    if (_road.BlockedByUpdate(_currentLevel)) return;
    switch (_currentState) {
        case ButtonState::Challenge: OnChallengeClick(); return;
        case ButtonState::Default: OnPlayClick(); return;
    }
    core::LogSystem::Error(std::string("[HSPlayButton] OnButtonClick unknown state ") + std::to_string(static_cast<int>(_currentState)));
}

void HSPlayButton::OnPackMissing(int level, LevelPackType packType) {
    _road.PackMissing(level, packType, _menuWindowManager, _windowManager);
}

void HSPlayButton::OpenBriefing(bool challenge) {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Only the main line sets the type here. For a challenge OnChallengeClick has already set
    // Random, which must not be overwritten.
    if (profile != nullptr && !challenge) profile->SetTypeLevel(save::ELevelType::Current);
    _road.OpenBriefing(challenge);
}

void HSPlayButton::OnPlayClick() {
    // This method can be called without OnButtonClick, so it checks the level against MaxLevel
    // itself. The level is the one cached by the last UpdateState.
    if (_gameManager == nullptr || _currentLevel >= _gameManager->GetGameSettings().MaxLevel) return;
    if (_packManager == nullptr || _packManager->IsLoadedCurrentLevelPack(EPackType::Simple)) {
        OpenBriefing(false);
        return;
    }
    switch (_packManager->TryLoadNextLevelPack(EPackType::Simple)) {
        case ECheckingPackState::Load:
            OnPackMissing(_currentLevel, LevelPackType::LineLevels);
            return;
        case ECheckingPackState::Complete:
            // Complete alone is not enough: the briefing opens only if the current level's pack is
            // now reported as loaded, otherwise the tap ends here.
            if (_packManager->IsLoadedCurrentLevelPack(EPackType::Simple)) OpenBriefing(false);
            return;
        case ECheckingPackState::None: core::LogSystem::Debug("[HSPlayButton] No Packs, no levels"); return;
    }
}

int HSPlayButton::ChooseChallengeLevel(const ChallengeRange& range, int serialNumber) {
    auto wrap = [&range](long long value) {
        // Sums are made in 64 bits and clamped to the int range before wrapping, so large serial
        // numbers or offsets do not overflow.
        const long long clamped = std::clamp<long long>(value, INT32_MIN, INT32_MAX);
        return core::MathfHelper::Loop(static_cast<int>(clamped), range.MinLevel, range.Top);
    };
    // Every fifth challenge is strict: serial numbers 4, 9, 14 and so on.
    const bool strict = (static_cast<long long>(serialNumber) + 1) % 5 == 0;
    auto acceptable = [&range, strict](int level) {
        const std::vector<int>* times = range.ChallengeLevelTime;
        // A level without an entry has no time: never a strict challenge.
        const int time = times != nullptr && level >= 0 && level < static_cast<int>(times->size()) ? (*times)[level] : 0;
        // A strict challenge needs a time of at least 101. Tutorial levels are turned down whether
        // strict or not.
        if (strict && time < 101) return false;
        const std::vector<int>* tutorials = range.TutorialLevels;
        return tutorials == nullptr || std::find(tutorials->begin(), tutorials->end(), level) == tutorials->end();
    };
    // With StartLevel 20, NextLevelOffset 7 and NextLevelSkip 3, serial number 4 starts at 20 + 4
    // * 7 = 48 and is strict. If level 48 has a time of 80, the search moves on to 51 and takes it
    // if its time is 120 and it is no tutorial, provided both levels lie in the range.
    const int first = wrap(range.StartLevel + static_cast<long long>(serialNumber) * range.NextLevelOffset);
    const int span = std::max(1, range.Top - range.MinLevel);
    int level = first;
    for (int skips = 0; !acceptable(level); ++skips) {
        // Limits the search to as many skips as the range has levels. Without it a NextLevelSkip
        // of 0 on an unacceptable level would loop forever.
        if (skips >= span) {
            core::LogSystem::Error(std::string("[HSPlayButton] no acceptable challenge level for serial number ") + std::to_string(serialNumber) + ", taking " + std::to_string(first));
            return first;
        }
        level = wrap(static_cast<long long>(level) + range.NextLevelSkip);
    }
    return level;
}

void HSPlayButton::SelectChallengeLevel(int& level, int serialNumber) {
    // Requires a game manager, which OnChallengeClick has checked by then.
    const app::GameManager::ChallengeSettings& settings = _gameManager->GetChallengeSettings();
    ChallengeRange range;
    range.StartLevel = settings.StartLevel;
    range.NextLevelOffset = settings.NextLevelOffset;
    range.NextLevelSkip = settings.NextLevelSkip;
    range.MinLevel = settings.MinLevel;
    // MaxLevel 200 with MaxLevelOffset 10 gives 190; as Top is excluded, the highest candidate is
    // 189.
    range.Top = _gameManager->GetGameSettings().MaxLevel - settings.MaxLevelOffset;
    range.ChallengeLevelTime = &settings.ChallengeLevelTime;
    range.TutorialLevels = &settings.TutorialLevels;
    level = ChooseChallengeLevel(range, serialNumber);
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetDifficultChallengeLevel(true);
    }
}

void HSPlayButton::OnChallengeClick() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr || _gameManager == nullptr) return;
    // A gift that is due comes before any level: the chest opens and no challenge level is drawn
    // on this tap.
    if (profile->GetCurrentChallengePoint() >= _gameManager->GetChallengeSettings().PointForGift) {
        ChestWindow::WindowParams params;
        params.WindowType = ChestWindow::ChestWindowType::Challenge;
        if (_windowManager != nullptr) _windowManager->Show<ChestWindow>({params});
        return;
    }
    int level = 0;
    // A level drawn earlier is reused, so repeated taps lead to the same level and the serial
    // number moves on once per draw.
    if (profile->GetChallengeLevelGenerate()) {
        level = profile->GetRandomLevel();
    } else {
        std::string version = _gameVersion != nullptr ? _gameVersion->MajorVersion() : std::string();
        // Serial numbers are kept per version key, with dots turned into underscores: 2.7 becomes
        // 2_7.
        std::replace(version.begin(), version.end(), '.', '_');
        // Read before the increase on the next line, so a draw uses the stored count as it stands.
        SelectChallengeLevel(level, profile->GetChallengeLevelSerialNumber(version));
        profile->IncreaseChallengeLevelSerialNumber(version);
        profile->SetRandomLevel(level);
        profile->SetChallengeLevelGenerate(true);
        _signalBus->Fire(analytics::AnalyticsChallengeSerialNumberChangedSignal{});
    }
    // Has to be read before the mark is set; in the other order the introduction would never be
    // due.
    const bool introduced = profile->GetChallengeFirstEvent();
    profile->SetChallengeFirstEvent();
    const ECheckingPackState answer =
        _packManager != nullptr ? _packManager->TryLoadLevelPack(level, EPackType::Simple) : ECheckingPackState::Complete;
    switch (answer) {
        case ECheckingPackState::Complete: {
            // Set for both ways below, because OpenBriefing(true) leaves the type alone.
            profile->SetTypeLevel(save::ELevelType::Random);
            if (introduced) {
                OpenBriefing(true);
                return;
            }
            GenericDialogWindow::WindowParams intro;
            intro.HeaderText = "ui.common.challenge_intro.header";
            intro.DescriptionText = "ui.common.challenge_intro.description";
            intro.LocalizeText = true;
            intro.AllowCloseButton = false;
            std::weak_ptr<bool> alive = _alive;
            intro.Buttons.push_back(DialogButton("ui.common.ok", GenericDialogWindow::ButtonState::Green, [this, alive] {
                auto flag = alive.lock();
                // Both tests are needed: the lock fails once the button object is gone, and the
                // flag is false from OnDestroyed until then.
                if (flag && *flag) OpenBriefing(true);
            }));
            if (_windowManager != nullptr) _windowManager->Show<GenericDialogBigWindow>({intro});
            return;
        }
        case ECheckingPackState::None: core::LogSystem::Debug("[HSPlayButton] No Packs, no levels"); return;
        case ECheckingPackState::Load:
            OnPackMissing(level, LevelPackType::ChallengeLevels);
            return;
    }
}

void HSPlayButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    // Level and state are left out, as UpdateState works them out again from the profile.
    fields.Field("_levelNumber", _levelNumber);
    fields.Field("_challengeNumber", _challengeNumber);
    fields.Field("_stateSettings", _stateSettings);
}

}  // namespace ui
