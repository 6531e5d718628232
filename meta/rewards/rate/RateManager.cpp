/*
 * Decides when the player is asked to rate the game and runs the asking as a coroutine. Initialize
 * works out the progress level and the test option and may start a prompt at once; the chest
 * handler may start one later from the same stored level. Both go through StartPrompt, and
 * _pending holds back a second prompt while one waits. A flag shared with the coroutines is set to
 * false by Dispose, the destructor or a newer prompt to tell them to stop.
 */
#include "meta/rewards/rate/RateManager.h"
#include "meta/rewards/rate/RateManagerSettingsJson.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "platform/routines/Waits.h"
#include "platform/services/review/ReviewClient.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"

#include <any>
#include <cmath>

namespace meta {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Gives the level tied to a test option; 0 marks an unknown option, which gets no level prompt at
// all. "native_window" and "8_lvl" share level 8 and differ in what WaitEmptyScreen then shows.
int OptionLevel(const std::string& option) {
    if (option == "native_window" || option == "8_lvl") return 8;
    if (option == "5_lvl") return 5;
    if (option == "14_lvl") return 14;
    return 0;
}

}  // namespace

RateManager::RateManager(platform::signals::SignalBus& signalBus, ui::MenuWindowManager& menuWindowManager,
                         save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* analytics,
                         app::AsyncManager& asyncManager, online::INetworkTimeManager& networkTime,
                         std::string storeLink, core::GameVersion gameVersion, online::IABTestManager* abTestManager,
                         platform::services::review::IReviewClient& reviewClient)
    : _signalBus(signalBus),
      _menuWindowManager(menuWindowManager),
      _saveManager(saveManager),
      _analytics(analytics),
      _asyncManager(asyncManager),
      _networkTime(networkTime),
      _appleStoreId(std::move(storeLink)),
      _gameVersion(std::move(gameVersion)),
      _abTestManager(abTestManager),
      _reviewClient(reviewClient) {
    // Without an active storage the defaults stay: not rated, and LastTime 0, which counts as a
    // prompt long past and so delays nothing.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        _settings = profile->GetRateManagerSettings<Settings>();
    }
}

RateManager::~RateManager() { *_alive = false; }

void RateManager::Initialize() {
    if (_settings.IsRated) return;
    // Runs before the subscription because OnChestOpen depends on the _lastlevel set here.
    TryLevelRule();
    if (_signalBus.IsDeclared<ChestOpenSignal>()) {
        _chestOpen = _signalBus.Subscribe<ChestOpenSignal>([this](const ChestOpenSignal& s) { OnChestOpen(s); });
    }
}

void RateManager::Dispose() {
    _chestOpen = {};
    if (_pending) _asyncManager.StopRoutine(*_pending);
    _pending.reset();
    *_alive = false;
}

void RateManager::Rated() {
    _settings.IsRated = true;
    SaveSettings();
}

void RateManager::SaveSettings() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetRateManagerSettings<Settings>(_settings);
}

// Rounds down: 100000 s after the last prompt is 1.157 days and gives 1. A clock behind LastTime
// gives a negative count, which fails the callers' minimum of 1 or 2 days.
long long RateManager::DaysSinceLastPrompt() const {
    // Both times on the server clock: adding the zone to now alone moved the day by up to a day.
    const double seconds = _networkTime.GetTotalSeconds() - _settings.LastTime;
    return static_cast<long long>(std::floor(seconds / kSecondsPerDay));
}

bool RateManager::IsLevelPromptDue(const std::string& option, int lastlevel) {
    const int level = OptionLevel(option);
    if (level == 0) return false;
    // With "5_lvl" a prompt is due at levels 5, 30, 60, 90 and so on. Level 0 would pass the
    // remainder test too, but TryLevelRule returns before asking.
    return lastlevel == level || lastlevel % 30 == 0;
}

void RateManager::TryLevelRule() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        switch (profile->GetTypeLevel()) {
            case save::ELevelType::Random:
                _lastlevel = profile->GetChallengeLevelSerialNumber(_gameVersion.MajorVersion());
                break;
            case save::ELevelType::Current: _lastlevel = profile->GetCurrentLevel(); break;
            // 0 switches off both rules: the level rule needs a positive figure and the chest rule
            // at least 121.
            default: _lastlevel = 0; break;
        }
    }
    _option = kDefaultOption;
    if (_abTestManager != nullptr) {
        if (auto test = _abTestManager->GetRunningMultipleTest("RateWindowV5"); test && !test->GetOptionValue().empty()) {
            _option = test->GetOptionValue();
        }
    }
    // A prompt 20 hours ago counts as 0 whole days and stops the rule here.
    if (_pending || _lastlevel <= 0 || DaysSinceLastPrompt() < 1) return;
    const bool due = IsLevelPromptDue(_option, _lastlevel);
    core::LogSystem::Trace("[RateManager] Try show review " + _option + " isAvailable = " + (due ? "True" : "False") +
                           ", Last Level = " + std::to_string(_lastlevel));
    // The flag for the never button is set only above level 60, so level 60 asks without it and
    // level 90 with it.
    if (due) StartPrompt(_lastlevel > 60, ui::ERateTrigger::Unknown);
}

// Chest prompts need two whole days: 47 hours after the last prompt still counts as 1 and is
// refused. Chest types other than the two below start nothing.
void RateManager::OnChestOpen(const ChestOpenSignal& signal) {
    if (_pending || _settings.IsRated || _lastlevel < 121 || DaysSinceLastPrompt() < 2) return;
    if (signal.ChestType == core::EChestType::EventChest) StartPrompt(false, ui::ERateTrigger::EventChest);
    else if (signal.ChestType == core::EChestType::DailyReward) StartPrompt(false, ui::ERateTrigger::DailyReward);
}

void RateManager::StartPrompt(bool neverButton, ui::ERateTrigger trigger) {
    *_alive = false;
    // A fresh flag for each prompt: the old one stays false, so a coroutine still holding it
    // cannot carry on as if it were the new prompt.
    _alive = std::make_shared<bool>(true);
    _pending = _asyncManager.StartRoutine(WaitEmptyScreen(neverButton, trigger, _alive));
}

// The flag is taken by value, so the coroutine owns a share of it and can still read it after the
// manager is gone.
platform::routines::Routine RateManager::WaitEmptyScreen(bool neverButton, ui::ERateTrigger trigger,
                                                         std::shared_ptr<bool> alive) {
    co_await platform::routines::WaitForSeconds(kWaitSeconds);
    auto windowShown = [alive, windows = &_menuWindowManager] { return *alive && windows->IsShowingAny(); };
    co_await platform::routines::WaitWhile(windowShown);
    // The wait ends either when no window shows or when the flag turned false; this check tells
    // the two apart.
    if (!*alive) co_return;
    if (_option == kDefaultOption) {
        core::LogSystem::Trace("[RateManager] Try Show GooglePlayReview.");
        co_await GooglePlayReview(alive);
        if (!*alive) co_return;
    } else {
        core::LogSystem::Trace("[RateManager] Show RateWindowFakeNative.");
        ui::RateWindow::WindowParams params;
        params.IsNeverButtonActive = neverButton;
        params.Trigger = trigger;
        // The std::any holds exactly RateWindow::WindowParams, the type a reader has to name to
        // get it out.
        _menuWindowManager.Show<ui::RateWindowFakeNative>({std::any(params)});
    }
    // Reached after a failed store review as well, so a failure also starts the count of days
    // anew.
    _settings.LastTime = _networkTime.GetTotalSeconds();
    SaveSettings();
    _pending.reset();
}

platform::routines::Routine RateManager::GooglePlayReview(std::shared_ptr<bool> alive) {
    using platform::services::review::ReviewErrorCode;
    // Reported before the request, so the event counts attempts and not reviews that were shown.
    if (_analytics != nullptr) _analytics->RateGP();
    const platform::services::review::ReviewRequest request = co_await _reviewClient.RequestReviewFlow();
    if (!*alive) co_return;
    if (request.Error != ReviewErrorCode::NoError) {
        core::LogSystem::Trace("[RateManager] Can't show review: " + std::string(platform::services::review::ToName(request.Error)));
        co_return;
    }
    // Info is optional even without an error code, and it is dereferenced for the launch below.
    if (!request.Info) {
        core::LogSystem::Trace("[RateManager] Can't show review: ReviewInfo is null");
        co_return;
    }
    const ReviewErrorCode launched = co_await _reviewClient.LaunchReviewFlow(*request.Info);
    if (!*alive) co_return;
    if (launched != ReviewErrorCode::NoError) {
        core::LogSystem::Trace("[RateManager] Can't show review: " + std::string(platform::services::review::ToName(launched)));
    }
}

}  // namespace meta
