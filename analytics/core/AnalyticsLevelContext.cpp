/*
 * Turns a level's signals into running tallies and reads them back as report figures. The
 * constructor subscribes the handlers, which add to counters, maps and lists shared by all the
 * queries; the queries compute their figures on each call and cache nothing. Two flows meet in the
 * progress figure: created interactables set what can be consumed or cleared, while tasks, hammer
 * uses and removed blockers record what has been. Entering Gameplay takes a separate path that
 * gathers the tallies and outside settings into one start report. Dispose ends the listening but
 * leaves the tallies readable.
 */
#include "analytics/core/AnalyticsLevelContext.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/core/LevelEventFacts.h"
#include "level/interactables/providers/IHammerBonusProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/economy/BonusSignals.h"
#include "meta/rewards/IEventManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <algorithm>
#include <cmath>

namespace analytics {

namespace {

// A share 0..99 of `part` in `whole`, raised to the next whole number, then
// weighted; 0 when the whole is 0 (nothing to commit or clear).
float WeightedShare(float part, float whole, float weight) {
    // Written as a negated comparison so that a NaN whole is turned away along with zero and
    // negative ones, before the division.
    if (!(whole > 0.0f)) return 0.0f;
    // The cap of 99 comes before the rounding up, so even a complete part never yields 100. With 1
    // of 3 and weight 0.7 the share is 33.3, raised to 34, and the result is 23.8.
    const float share = std::clamp(part * 100.0f / whole, 0.0f, 99.0f);
    return std::ceil(share) * weight;
}

}  // namespace

AnalyticsLevelContext::AnalyticsLevelContext(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                             IGameAnalyticsGroup& analyticsSystems,
                                             AnalyticsGlobalContext& analyticsGlobalContext,
                                             level::LevelSettingsManager& levelSettingsManager,
                                             level::DifficultyManager& difficultyManager,
                                             meta::IEventManager& eventManager,
                                             online::IRemoteSettingsManager& remoteSettingsManager,
                                             level::GoalManager& goalManager, meta::IBoosterManager& boosterManager)
    : _signalBus(signalBus),
      _saveManager(saveManager),
      _analyticsSystems(analyticsSystems),
      _analyticsGlobalContext(analyticsGlobalContext),
      _levelSettingsManager(levelSettingsManager),
      _difficultyManager(difficultyManager),
      _eventManager(eventManager),
      _remoteSettingsManager(remoteSettingsManager),
      _goalManager(goalManager),
      _boosterManager(boosterManager) {
    // The totals hold only what is heard from here on, so an interactable announced before this
    // subscription would be missing from the consumption total and the blocker list. Each
    // subscription needs its counterpart in Dispose, with the same signal type and handler.
    _signalBus.Subscribe<level::InteractableCreatedSignal>(this, &AnalyticsLevelContext::OnInteractableCreated);
    _signalBus.Subscribe<level::InteractableDestroyedSignal>(this, &AnalyticsLevelContext::OnInteractableDestroyed);
    _signalBus.Subscribe<meta::HammerBonusApplied>(this, &AnalyticsLevelContext::OnHammerBonusApplied);
    _signalBus.Subscribe<level::TaskCreatedSignal>(this, &AnalyticsLevelContext::OnTaskCreated);
    _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &AnalyticsLevelContext::OnTaskStatusChanged);
    _signalBus.Subscribe<meta::StartBonusSignal>(this, &AnalyticsLevelContext::OnStartBonus);
    _signalBus.Subscribe<ui::IncreaseLevelTimeSignal>(this, &AnalyticsLevelContext::OnIncreaseLevelTime);
    _signalBus.Subscribe<meta::BoosterAppliedSignal>(this, &AnalyticsLevelContext::OnBoosterApplied);
    _signalBus.Subscribe<meta::BoosterPromoAppliedSignal>(this, &AnalyticsLevelContext::OnBoosterPromoApplied);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &AnalyticsLevelContext::OnGameStateChanged);
    _signalBus.Subscribe<level::InteractableDeattachedSignal>(this, &AnalyticsLevelContext::OnInteractableDeattached);
    _signalBus.Subscribe<level::BaseBuildingUpgrade>(this, &AnalyticsLevelContext::OnBaseBuildingUpgrade);
    _subscribed = true;
}

// The destructor does not unsubscribe, so Dispose has to run first; otherwise the bus is left with
// handlers bound to a destroyed object.
AnalyticsLevelContext::~AnalyticsLevelContext() = default;

void AnalyticsLevelContext::Dispose() {
    // The flag makes a second Dispose a no-op.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<level::InteractableCreatedSignal>(this, &AnalyticsLevelContext::OnInteractableCreated);
    _signalBus.TryUnsubscribe<level::InteractableDestroyedSignal>(this,
                                                                  &AnalyticsLevelContext::OnInteractableDestroyed);
    _signalBus.TryUnsubscribe<meta::HammerBonusApplied>(this, &AnalyticsLevelContext::OnHammerBonusApplied);
    _signalBus.TryUnsubscribe<level::TaskCreatedSignal>(this, &AnalyticsLevelContext::OnTaskCreated);
    _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this, &AnalyticsLevelContext::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<meta::StartBonusSignal>(this, &AnalyticsLevelContext::OnStartBonus);
    _signalBus.TryUnsubscribe<ui::IncreaseLevelTimeSignal>(this, &AnalyticsLevelContext::OnIncreaseLevelTime);
    _signalBus.TryUnsubscribe<meta::BoosterAppliedSignal>(this, &AnalyticsLevelContext::OnBoosterApplied);
    _signalBus.TryUnsubscribe<meta::BoosterPromoAppliedSignal>(this, &AnalyticsLevelContext::OnBoosterPromoApplied);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &AnalyticsLevelContext::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::InteractableDeattachedSignal>(this,
                                                                   &AnalyticsLevelContext::OnInteractableDeattached);
    _signalBus.TryUnsubscribe<level::BaseBuildingUpgrade>(this, &AnalyticsLevelContext::OnBaseBuildingUpgrade);
}

// ---- signals ----

void AnalyticsLevelContext::AddStacks(ResourceCounts& counts, const level::ResourceStacks& stacks) {
    // Indexing creates a missing type at 0, so stacks of one type simply add up: 3 and then 2 of a
    // new type give 5.
    for (const level::ResourceStack& stack : stacks) counts[stack.ResourceType] += stack.ResourceCount;
}

void AnalyticsLevelContext::TakeBackStacks(const level::ResourceStacks& stacks) {
    for (const level::ResourceStack& stack : stacks) {
        auto found = _spentResources.find(stack.ResourceType);
        // A type that was never committed stays absent rather than appearing with a negative
        // count. A known type may still drop below zero here; GetResourceProgress raises such a
        // count to 0 when it reads it.
        if (found != _spentResources.end()) found->second -= stack.ResourceCount;
    }
}

void AnalyticsLevelContext::OnInteractableCreated(const level::InteractableCreatedSignal& signal) {
    level::IInteractableTarget* target = signal.InteractableTarget;
    if (target == nullptr) return;
    // The two casts are independent, since one object can both consume resources and block a path,
    // and then it counts towards both parts of the progress.
    if (auto* consumer = dynamic_cast<level::IResourceConsumer*>(target)) {
        AddStacks(_totalConsumedResources, consumer->GetAllConsumedResources());
    }
    if (auto* blocker = dynamic_cast<level::IPathBlockedProvider*>(target)) {
        // A blocker that will not open during play is left out, because it would hold the cleared
        // share down for the whole level.
        if (blocker->IsPathWillBeUnlockedDuringGameplay()) _interactablePathBlockedList.emplace_back(target);
    }
}

// Shared by the destroyed and deattached handlers, as either event opens the path. A target passes
// only if it is a blocker, was registered at creation and has not been counted yet, so the cleared
// list never outgrows the registered one.
void AnalyticsLevelContext::PathBlockerCleared(level::IInteractableTarget* target) {
    if (target == nullptr || dynamic_cast<level::IPathBlockedProvider*>(target) == nullptr) return;
    const Target handle(target);
    const auto same = [&handle](const Target& held) { return held == handle; };
    if (std::none_of(_interactablePathBlockedList.begin(), _interactablePathBlockedList.end(), same)) return;
    // One object can be deattached and later destroyed; this check keeps the second signal from
    // counting it again.
    if (std::any_of(_interactablePathBlockedCurrentList.begin(), _interactablePathBlockedCurrentList.end(), same)) {
        return;
    }
    _interactablePathBlockedCurrentList.push_back(handle);
}

void AnalyticsLevelContext::OnInteractableDestroyed(const level::InteractableDestroyedSignal& signal) {
    PathBlockerCleared(signal.InteractableTarget);
}

void AnalyticsLevelContext::OnInteractableDeattached(const level::InteractableDeattachedSignal& signal) {
    PathBlockerCleared(signal.InteractableTarget);
}

void AnalyticsLevelContext::OnHammerBonusApplied(const meta::HammerBonusApplied& signal) {
    // The cast of a null target gives null, so a hammer use without a target adds nothing. The
    // hammer commits the target's whole consumption at once, while a task commits only what
    // GetConsumedResources reports. If both hit the same object the sum may exceed the total,
    // which GetResourceProgress caps.
    if (auto* consumer = dynamic_cast<level::IResourceConsumer*>(signal.Target)) {
        AddStacks(_spentResources, consumer->GetAllConsumedResources());
    }
}

void AnalyticsLevelContext::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (signal.Task == nullptr) return;
    // Resources count as spent when the task is created, not when it finishes; a cancellation
    // takes them back. Casting the address rather than the reference gives null for a target that
    // consumes nothing, instead of throwing.
    if (auto* consumer = dynamic_cast<level::IResourceConsumer*>(&signal.Task->GetTarget())) {
        AddStacks(_spentResources, consumer->GetConsumedResources());
    }
}

void AnalyticsLevelContext::OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal) {
    // Finishing only raises the counter, because the resources were already booked at creation.
    // The task pointer is not needed here, so it is checked only on the cancel path below.
    if (signal.ETaskStatus == level::ETaskStatus::Finished) {
        ++_finishedTasksCount;
        return;
    }
    if (signal.ETaskStatus != level::ETaskStatus::Cancelled || signal.Task == nullptr) return;
    if (auto* consumer = dynamic_cast<level::IResourceConsumer*>(&signal.Task->GetTarget())) {
        // Asks the target again for its resources, so the amount taken back is what it reports
        // now; it matches the amount booked only while that answer stays the same between creation
        // and cancellation.
        TakeBackStacks(consumer->GetConsumedResources());
    }
}

void AnalyticsLevelContext::OnStartBonus(const meta::StartBonusSignal& signal) { ++_bonusUsed[signal.BonusType]; }

void AnalyticsLevelContext::OnIncreaseLevelTime(const ui::IncreaseLevelTimeSignal& signal) {
    // Grants not marked for analytics leave the count alone, and so stay out of the extra-time
    // price and the combined use count too.
    if (signal.LogAnalytics) ++_additionalTimeUsed;
}

void AnalyticsLevelContext::OnBoosterApplied(const meta::BoosterAppliedSignal& signal) {
    // A set keeps one entry per type, shared with the promo handler below, so a booster applied
    // both ways counts once.
    _boostersUsed.insert(signal.BoosterType);
}

void AnalyticsLevelContext::OnBoosterPromoApplied(const meta::BoosterPromoAppliedSignal& signal) {
    _boostersUsed.insert(signal.BoosterType);
}

void AnalyticsLevelContext::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // Nothing here remembers an earlier report, so coming back to Gameplay from another state
    // sends a new one with the tallies as they then stand.
    if (signal != nullptr && signal->NewGameState == save::GameState::Gameplay) SendLevelStart();
}

void AnalyticsLevelContext::OnBaseBuildingUpgrade(const level::BaseBuildingUpgrade& signal) {
    // Only the latest state is kept; earlier upgrades are overwritten, not summed.
    _baseBuildingState = signal.State;
}

// ---- queries ----

BoosterUsedInfo AnalyticsLevelContext::GetBoosterUsedInfo() const {
    BoosterUsedInfo info;
    for (core::BoosterType type : _boostersUsed) {
        const meta::IBooster* booster = _boosterManager.GetBooster(type);
        // Infinite boosters are left to GetTimeBoosterUsedInfo, so they add no price here. A type
        // the manager has no booster for counts as an ordinary, priced one. Each used type thus
        // lands in exactly one of the two infos, while GetUsedBoostersCount covers both.
        if (booster != nullptr && booster->IsInfinity()) continue;
        info.Info.insert(type);
        info.Price += _analyticsGlobalContext.GetBoosterPrice(type);
    }
    return info;
}

TimeBoosterUsedInfo AnalyticsLevelContext::GetTimeBoosterUsedInfo() const {
    TimeBoosterUsedInfo info;
    for (core::BoosterType type : _boostersUsed) {
        const meta::IBooster* booster = _boosterManager.GetBooster(type);
        if (booster != nullptr && booster->IsInfinity()) info.Info.insert(type);
    }
    return info;
}

BonusUsedInfo AnalyticsLevelContext::GetBonusUsedInfo() const {
    BonusUsedInfo info;
    info.Info = _bonusUsed;
    // Every use is charged, not every type: 2 uses of a bonus priced at 30 add 60. Prices are read
    // at the time of the call, so a later change alters the worth of earlier uses.
    for (const auto& [type, count] : _bonusUsed) info.Price += count * _analyticsGlobalContext.GetBonusPrice(type);
    return info;
}

int AnalyticsLevelContext::GetUsedBonusesCount() const {
    int uses = 0;
    for (const auto& [type, count] : _bonusUsed) uses += count;
    return uses;
}

int AnalyticsLevelContext::GetBoosterAndBonusUsedCount() const {
    // Mixes two ways of counting: boosters by distinct type, bonuses and time grants by use. Two
    // booster types, one bonus used 3 times and 1 time grant give 6.
    return GetUsedBoostersCount() + GetUsedBonusesCount() + _additionalTimeUsed;
}

int AnalyticsLevelContext::GetExtraTimeUsedPrice() const {
    return _additionalTimeUsed * _analyticsGlobalContext.GetAdditionalLevelTimePrice();
}

int AnalyticsLevelContext::GetBoostHammerUsed() const {
    // Looks the type up with find because indexing would insert an entry and cannot be used on a
    // const map. These uses are also part of GetUsedBonusesCount, so the two must not be added
    // together.
    const auto found = _bonusUsed.find(core::BonusType::MultifunctionalHammer);
    return found != _bonusUsed.end() ? found->second : 0;
}

int AnalyticsLevelContext::GetGoalsLeftCount() const {
    return static_cast<int>(_goalManager.GetCurrentGoals().size());
}

int AnalyticsLevelContext::GetChallengeTime() const {
    // The initialisation check must come before the settings are read; the getters below follow
    // the same order.
    return _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().ChallengeTime : 0;
}

int AnalyticsLevelContext::GetLevelHardness() const {
    return _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().Hard : 0;
}

int AnalyticsLevelContext::GetBestUsersTime() const {
    return _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().UserTime : 0;
}

int AnalyticsLevelContext::GetTimeAssist() const {
    if (!_levelSettingsManager.IsInitialized()) return 0;
    return _difficultyManager.GetTimeAssist(_levelSettingsManager.GetCurrentLevel());
}

bool AnalyticsLevelContext::IsPreviousLevelPlaying() const {
    const save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    // Without an active storage both this and IsRandomLevelPlaying answer false, so two false
    // answers do not prove that the current level is being played.
    return storage != nullptr && storage->GetTypeLevel() == save::ELevelType::Previous;
}

bool AnalyticsLevelContext::IsRandomLevelPlaying() const {
    const save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    return storage != nullptr && storage->GetTypeLevel() == save::ELevelType::Random;
}

int AnalyticsLevelContext::GetTotalResources() const {
    int total = 0;
    for (const auto& [type, count] : _totalConsumedResources) total += count;
    return total;
}

// Counts per type, so a surplus of one resource cannot make up for a lack of another. With totals
// of 10 and 10 and spendings of 14 and 3, the result is 13, not 17. A spent type that no created
// interactable consumes is ignored.
float AnalyticsLevelContext::GetResourceProgress() const {
    int committed = 0;
    for (const auto& [type, total] : _totalConsumedResources) {
        const auto spent = _spentResources.find(type);
        // The inner maximum keeps the upper bound from falling below 0, since std::clamp is
        // undefined when its bounds are reversed.
        if (spent != _spentResources.end()) committed += std::clamp(spent->second, 0, std::max(total, 0));
    }
    return static_cast<float>(committed);
}

// Adds the two weighted shares and rounds once at the end. With 1 of 3 resources and 1 of 2
// blockers, 23.8 and 15 give 38.8, reported as 39. An empty part adds 0 and its weight is not
// passed to the other, so a level without blockers reaches at most 69. Interactables created later
// raise the totals and can lower the figure.
int AnalyticsLevelContext::GetCurrentSpentProgress() const {
    const float resources = _totalConsumedResources.empty()
                                ? 0.0f
                                : WeightedShare(GetResourceProgress(), static_cast<float>(GetTotalResources()), 0.7f);
    const float blockers = _interactablePathBlockedList.empty()
                               ? 0.0f
                               : WeightedShare(static_cast<float>(GetBlockedProgress()),
                                               static_cast<float>(GetBlockedTotal()), 0.3f);
    return static_cast<int>(std::nearbyint(resources + blockers));
}

// ---- the start report ----

void AnalyticsLevelContext::SendLevelStart() {
    if (!_levelSettingsManager.IsInitialized()) {
        platform::log::Debug::LogError("The level started without level settings: no start report is sent",
                                       "AnalyticsLevelContext");
        return;
    }
    const save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    // A missing storage is treated as the current level, so the start is still reported.
    const save::ELevelType levelType = storage != nullptr ? storage->GetTypeLevel() : save::ELevelType::Current;
    const level::LevelSettings& settings = _levelSettingsManager.GetLevelSettings();
    const int hard = settings.Hard;
    const int levelTime = settings.ChallengeTime;
    const bool eventStrike5 = HasCurrentEventOf<meta::IEventStrikeFive>(_eventManager);
    const bool eventKeys = HasCurrentEventOf<meta::IEventCollectItemOnLevel>(_eventManager);
    const auto recommended = _analyticsGlobalContext.GetUsedRecommendedBoosterStatus();
    const bool adBoostUsed = _analyticsGlobalContext.GetAdBoostUsed();
    const int attempt = _analyticsGlobalContext.GetAttemptForCurrentLevel();
    switch (levelType) {
        case save::ELevelType::Current:
            _analyticsSystems.LevelStart(_analyticsGlobalContext.GetCurrentLevel(), GetBoosterUsedInfo(), hard,
                                         recommended, adBoostUsed, attempt, GetTimeAssist(), levelTime,
                                         GetUsedBoostersCount(), eventStrike5, eventKeys, GetTimeBoosterUsedInfo());
            break;
        case save::ELevelType::Random:
            _analyticsSystems.ChallengeLevelStart(
                _analyticsGlobalContext.GetCurrentChallengeLevel(),
                _analyticsGlobalContext.GetCurrentChallengeLevelSerial(), GetBoosterUsedInfo(),
                _analyticsGlobalContext.GetChallengeLevelDifficulty(), hard, recommended, adBoostUsed,
                GetUsedBoostersCount(), eventStrike5, eventKeys, GetTimeBoosterUsedInfo(), levelTime, attempt);
            break;
        case save::ELevelType::Strike5:
        case save::ELevelType::Halloween: {
            // Both event kinds share this report, and the event found supplies the level index, id
            // and attempt. With no active event there is nothing to identify the level by, so no
            // report is sent.
            const auto event = FindActiveLevelEvent(_eventManager);
            if (event == nullptr) return;
            _analyticsSystems.EventLevelStart(
                event->GetCurrentLevelIndex() + 1, GetBoosterUsedInfo(), hard, recommended, adBoostUsed, attempt,
                GetTimeAssist(), _remoteSettingsManager.GetStrike5PatchVersion(), event->GetId(),
                event->GetEventAttempt(), GetUsedBoostersCount(), GetUsedBonusesCount(),
                GetBoosterAndBonusUsedCount(), eventStrike5, eventKeys,
                HasCurrentEventOf<meta::IEventHalloween>(_eventManager), levelTime);
            break;
        }
        // Replayed levels, and any kind without a case above, report only the current level number
        // from the global context.
        default:
            _analyticsSystems.PreviousLevelStart(_analyticsGlobalContext.GetCurrentLevel());
            break;
    }
}

}  // namespace analytics
