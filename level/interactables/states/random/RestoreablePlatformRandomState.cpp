/*
 * Runs a platform that offers one drawn resource at a time and, once it is collected, draws the
 * next and counts down until that one is ready. Set-up handles level settings, which fix the
 * difficulty and make the first draw, and the time manager, which makes the platform ready; each
 * is handled at once or through a signal. After that OnInteractionFinished starts SetRestore, and
 * TickInternal leads back to SetReady. The current resource and its animation entry are shared by
 * all these steps and are always replaced together.
 */
#include "level/interactables/states/random/RestoreablePlatformRandomState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/random/RandomDraws.h"
#include "level/interactables/states/random/RandomStateFields.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/records/LevelTimeFirstStart.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/worker/IWorker.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIRowDefinition.h"

#include <chrono>

namespace level {
namespace {

// 25,567 days of 86,400 seconds. Added to the local clock's count since 1970 when the server gives
// no time.
constexpr double kSecondsFrom1900To1970 = 2208988800.0;
constexpr const char* kOldPlatformsTest = "OldPlatformsV2";

}  // namespace

std::string RestoreablePlatformRandomState::RandomPair::ResourceStackTitle() const {
    return "Resource Stack (" + std::to_string(ResourceStack.ResourceCount) + " " +
           std::to_string(static_cast<int>(ResourceStack.ResourceType)) + ")";
}

// Adds up the weights as entered, without the multipliers from the difficulty manager that the
// draw applies. Weights 10, 20 and 30 show 60.
std::string RestoreablePlatformRandomState::RandomPlatformSettings::InfoBoxMessage() const {
    int sum = 0;
    for (const RandomPair& pair : Resources) sum += pair.Weight;
    return "Сумма весов: " + std::to_string(sum);
}

// Each state draws from its own source, forked from the global one.
RestoreablePlatformRandomState::RestoreablePlatformRandomState() : _currentRandom(platform::random::GlobalRandom::Fork()) {}

RestoreablePlatformRandomState::~RestoreablePlatformRandomState() = default;

void RestoreablePlatformRandomState::Created() {
    // Cleared before the base Created runs, so that code already sees it off. Readiness comes from
    // OnTimeManagerInitialized instead.
    _autoReady = false;
    RestoreableState::Created();
}

void RestoreablePlatformRandomState::Construct(meta::LevelTimeBoosterManager* levelTimeBoosterManager,
                                               TaskManager* taskManager, DifficultyManager* difficultyManager,
                                               LevelSettingsManager* levelSettingsManager, TimeManager* timeManager,
                                               save::ISaveManager* saveManager,
                                               online::INetworkTimeManager* networkTimeManager,
                                               online::IABTestManager* abTestManager) {
    SubConstruct(levelTimeBoosterManager, taskManager, difficultyManager, levelSettingsManager, timeManager, saveManager,
                 networkTimeManager, abTestManager);
}

void RestoreablePlatformRandomState::SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager,
                                                  TaskManager* taskManager, DifficultyManager* difficultyManager,
                                                  LevelSettingsManager* levelSettingsManager, TimeManager* timeManager,
                                                  save::ISaveManager* saveManager,
                                                  online::INetworkTimeManager* networkTimeManager,
                                                  online::IABTestManager* abTestManager) {
    _levelTimeBoosterManager = levelTimeBoosterManager;
    _taskManager = taskManager;
    _difficultyManager = difficultyManager;
    _levelSettingsManager = levelSettingsManager;
    _timeManager = timeManager;
    _saveManager = saveManager;
    _networkTimeManager = networkTimeManager;
    _abTestManager = abTestManager;

    const std::string where = core::GameObjectExtensions::GetScenePath(gameObject());
    _randomSets = RandomSets;
    if (AnimationSettings.empty() || _randomSets.empty()) {
        core::LogSystem::Error("[RestoreablePlatformRandomState] Needs animation settings and random sets: " + where);
        // A failed set-up doesn't stop construction: the subscriptions below are still made, but
        // GetRandomResource then returns an empty stack on every call.
        _setUpFailed = true;
    }
    _animationSettingsHash.clear();
    for (AnimationSettingsData& entry : AnimationSettings) {
        if (entry.RestoreAnimation != nullptr) {
            entry.RestoreAnimation->Initialize(false);
            auto* state = entry.RestoreAnimation->animationState();
            // The entry on track 0 is kept for later: SetReady rewinds it and RestoreLength reads
            // its end time. It stays null when the track is empty, and both methods check for
            // that.
            entry.RestoreTrackEntry = state != nullptr ? state->GetCurrent(0) : nullptr;
            if (entry.RestoreTrackEntry != nullptr) entry.RestoreTrackEntry->SetTrackTime(0);
        }
        if (entry.InteractAnimation != nullptr) entry.InteractAnimation->Initialize(false);
        // The map holds pointers to the elements of AnimationSettings, so that list must not grow
        // or shrink afterwards. For a repeated resource type emplace keeps the first entry and
        // reports false, which marks the set-up as failed.
        if (!_animationSettingsHash.emplace(entry.ResourceType, &entry).second) {
            core::LogSystem::Error("[RestoreablePlatformRandomState] Two animation entries for resource " +
                                   std::to_string(static_cast<int>(entry.ResourceType)) + ": " + where);
            _setUpFailed = true;
        }
    }

    // Level settings come before the time manager on purpose: when both are already initialized,
    // the first resource is drawn before SetReady shows it. The subscribed flags are set only on
    // the signal path, so the handlers and OnDestroy know whether there is something to
    // unsubscribe.
    if (_levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()) {
        OnLevelSettingsInitialized(LevelSettingsInitializedSignal{_levelSettingsManager->GetLevelSettings()});
    } else if (_signalBus != nullptr && _signalBus->IsDeclared<LevelSettingsInitializedSignal>()) {
        _signalBus->Subscribe<LevelSettingsInitializedSignal>(this, &RestoreablePlatformRandomState::OnLevelSettingsInitialized);
        _levelSettingsSubscribed = true;
    }
    if (_timeManager != nullptr && _timeManager->IsInitialized()) {
        OnTimeManagerInitialized(TimeManagerInitializedSignal{});
    } else if (_signalBus != nullptr && _signalBus->IsDeclared<TimeManagerInitializedSignal>()) {
        _signalBus->Subscribe<TimeManagerInitializedSignal>(this, &RestoreablePlatformRandomState::OnTimeManagerInitialized);
        _timeManagerSubscribed = true;
    }
}

void RestoreablePlatformRandomState::OnDestroy() {
    // A handler that has already run has cleared its own flag, so only subscriptions still pending
    // are removed here.
    if (_signalBus != nullptr) {
        if (_levelSettingsSubscribed) {
            _signalBus->TryUnsubscribe<LevelSettingsInitializedSignal>(
                this, &RestoreablePlatformRandomState::OnLevelSettingsInitialized);
        }
        if (_timeManagerSubscribed) {
            _signalBus->TryUnsubscribe<TimeManagerInitializedSignal>(
                this, &RestoreablePlatformRandomState::OnTimeManagerInitialized);
        }
    }
    _levelSettingsSubscribed = _timeManagerSubscribed = false;
    RestoreableState::OnDestroy();
}

void RestoreablePlatformRandomState::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    // The difficulty must be set first, because both the provided list and the draw choose their
    // set by it. Without a difficulty manager it is 0, the first set.
    _currentDifficulty = _difficultyManager != nullptr ? _difficultyManager->GetResourceAssistLevel(signal.LevelSettings) : 0;
    _providedResources = InitializeProvidedResources();
    _currentResource = GetRandomResource();
    _currentAnimationSettings = GetAnimationSettings(_currentResource.ResourceType);
    if (_currentAnimationSettings != nullptr) _animator = _currentAnimationSettings->InteractAnimation;
    // The bus needs no null check here, since the flag is only ever set after subscribing through
    // it.
    if (_levelSettingsSubscribed) {
        _signalBus->TryUnsubscribe<LevelSettingsInitializedSignal>(this,
                                                                   &RestoreablePlatformRandomState::OnLevelSettingsInitialized);
        _levelSettingsSubscribed = false;
    }
}

void RestoreablePlatformRandomState::OnTimeManagerInitialized(const TimeManagerInitializedSignal&) {
    if (_timeManagerSubscribed) {
        _signalBus->TryUnsubscribe<TimeManagerInitializedSignal>(this,
                                                                 &RestoreablePlatformRandomState::OnTimeManagerInitialized);
        _timeManagerSubscribed = false;
    }
    // Silent, because this is the first time the platform becomes ready and not the end of a
    // countdown.
    SetReady(true);
}

ResourceStacks RestoreablePlatformRandomState::InitializeProvidedResources() {
    ResourceStacks provided;
    if (_randomSets.empty()) return provided;
    const int last = static_cast<int>(_randomSets.size()) - 1;
    // A difficulty beyond the last set reads the last one: with 3 sets, difficulty 7 gives index
    // 2. The list holds each pair's stack whatever its weight, and leaves out the start sequence.
    const int index = std::clamp(_currentDifficulty, 0, last);
    for (const RandomPair& pair : _randomSets[static_cast<std::size_t>(index)].Resources) provided.push_back(pair.ResourceStack);
    return provided;
}

int RestoreablePlatformRandomState::GetSetIndex(int difficulty, int setsCount, int repeatCount) {
    if (setsCount <= 0) return 0;
    if (difficulty < setsCount) return std::max(difficulty, 0);
    // A repeat count outside 1..sets (bad level data) repeats the last set.
    if (repeatCount <= 0 || repeatCount > setsCount) return setsCount - 1;
    // Past the last set the final repeatCount sets go round in turn. With 5 sets and a repeat
    // count of 2, difficulty 5 gives 5 + 0 - 2 = 3, difficulty 6 gives 4 and difficulty 7 gives 3
    // again.
    return std::max(setsCount + (difficulty - setsCount) % repeatCount - repeatCount, 0);
}

double RestoreablePlatformRandomState::GetDateTime() {
    // One epoch for the stored first start and the check: a server clock that never answered reads 0.
    const double server = _networkTimeManager != nullptr ? _networkTimeManager->GetTotalSeconds() : 0.0;
    if (server > 0) return server;
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    return kSecondsFrom1900To1970 + std::chrono::duration<double>(since1970).count();
}

bool RestoreablePlatformRandomState::IsOldPlatformsTestOn() {
    if (_abTestManager == nullptr) return false;
    online::IABTest* test = _abTestManager->GetRunningTest(kOldPlatformsTest);
    return test != nullptr && test->IsEnabled();
}

// Picks the next stack in three steps: choose the set for the difficulty, serve its fixed start
// sequence while that lasts, then draw by weight from its pairs. It has side effects, as it may
// store the level's first start time and add to the emitted time, so call it once for each
// resource offered.
ResourceStack RestoreablePlatformRandomState::GetRandomResource() {
    if (_setUpFailed || _randomSets.empty()) return {};
    bool holdBack = false;
    const LevelSettings* settings =
        _levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized() ? &_levelSettingsManager->GetLevelSettings()
                                                                                   : nullptr;
    if (settings != nullptr && settings->Hard >= 1) {
        const int fails = _difficultyManager != nullptr ? _difficultyManager->GetLevelDifficultyData(settings->Level).GetFailCount() : 0;
        save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        const double now = GetDateTime();
        // Without a storage the first start counts as now, so the full day is still ahead on every
        // call.
        LevelTimeFirstStart first(settings->Level, now);
        if (storage != nullptr) {
            first = storage->GetFirstStartLevelTime<LevelTimeFirstStart>();
            // A record of another level, or one with no time in it, is replaced, so the day starts
            // with the first draw made on this level.
            if (first.Level != settings->Level || first.FirstStartTime == 0) {
                first = LevelTimeFirstStart(settings->Level, now);
                storage->SetFirstStartLevelTime(first);
            }
        }
        // Time is held back for 86400 seconds, one day, from the first start, unless the player
        // has failed the level ten times or more. With a first start at 1000, a draw at 50000
        // leaves 37400 seconds and holds back; at 87400 nothing is left and Time may be drawn
        // again.
        holdBack = first.FirstStartTime + 86400.0 - now > 0 && fails < 10;
    }

    const int index = GetSetIndex(_currentDifficulty, static_cast<int>(_randomSets.size()), LatestSetCountToRepeat);
    core::LogSystem::Trace("[DIFFICULTY] Random platform (" + core::GameObjectExtensions::GetScenePath(gameObject()) +
                           ") set index: " + std::to_string(index));
    // The index is in range: GetSetIndex returns 0 to size - 1 for a list with entries, and an
    // empty list has returned above.
    const RandomPlatformSettings& set = _randomSets[static_cast<std::size_t>(index)];
    // The index grows by one with each SetRestore, so the sequence is served in order, one stack
    // for each restore. A stack returned here skips both the Time filter and the emitted time
    // count below.
    if (_currentInteractIndex >= 0 && _currentInteractIndex < static_cast<int>(set.StartSequence.size())) {
        return set.StartSequence[static_cast<std::size_t>(_currentInteractIndex)];
    }
    const bool testOn = IsOldPlatformsTestOn();
    // A running old-platforms test turns the filter off entirely, so IsEmitTimeLimitReached is
    // only reached with testOn false.
    const bool withoutTime =
        !testOn && (holdBack || (_timeManager != nullptr && _timeManager->IsEmitTimeLimitReached(testOn)));
    // The pointers lead into the chosen set and are used only within this call. If the filter
    // removes every pair, Choose returns an empty stack.
    std::vector<const RandomPair*> pairs;
    for (const RandomPair& pair : set.Resources) {
        if (withoutTime && pair.ResourceStack.ResourceType == EResourceType::Time) continue;
        pairs.push_back(&pair);
    }
    const int level = settings != nullptr ? settings->Level : 0;
    DifficultyManager* difficulty = _difficultyManager;
    const ResourceStack drawn = random_draws::Choose(
        pairs,
        [difficulty, level](const RandomPair& pair) {
            const float factor =
                difficulty != nullptr ? difficulty->GetRandomPlatformWeightMultiplier(pair.ResourceStack.ResourceType, level) : 1.0f;
            return static_cast<int>(factor) * pair.Weight;
        },
        *_currentRandom);
    // Time counts as emitted when it is drawn, not when it is collected, so the next limit check
    // already includes a stack that is still waiting.
    if (drawn.ResourceType == EResourceType::Time && _timeManager != nullptr) _timeManager->IncreaseEmittedTime(drawn.ResourceCount);
    return drawn;
}

RestoreablePlatformRandomState::AnimationSettingsData* RestoreablePlatformRandomState::GetAnimationSettings(
    EResourceType type) {
    auto it = _animationSettingsHash.find(type);
    if (it != _animationSettingsHash.end()) return it->second;
    // After a failed set-up the draws are empty and a missing entry is expected. The cause was
    // logged in SubConstruct, so no further error is written for each draw.
    if (!_setUpFailed) {
        core::LogSystem::Error("Can't access animation data for resource: " + std::to_string(static_cast<int>(type)) +
                               " (" + core::GameObjectExtensions::GetScenePath(gameObject()) + ")");
    }
    return nullptr;
}

// Activates the objects of the matching entry and hides those of all others. A type without an
// entry hides everything.
void RestoreablePlatformRandomState::ShowAnimations(EResourceType type) {
    for (AnimationSettingsData& entry : AnimationSettings) {
        const bool held = entry.ResourceType == type;
        if (entry.InteractAnimation != nullptr) entry.InteractAnimation->gameObject().SetActive(held);
        if (entry.RestoreAnimation != nullptr) entry.RestoreAnimation->gameObject().SetActive(held);
    }
}

void RestoreablePlatformRandomState::SetReady(bool isSilently) {
    // The look, the animator and the rewound restore track are set before the base SetReady runs,
    // so the base works with the animation of the current resource and not that of the last one.
    ShowAnimations(_currentResource.ResourceType);
    if (_currentAnimationSettings != nullptr) {
        _animator = _currentAnimationSettings->InteractAnimation;
        if (_currentAnimationSettings->RestoreTrackEntry != nullptr) _currentAnimationSettings->RestoreTrackEntry->SetTrackTime(0);
    }
    RestoreableState::SetReady(isSilently);
}

float RestoreablePlatformRandomState::RestoreLength() {
    if (_currentAnimationSettings == nullptr || _currentAnimationSettings->RestoreTrackEntry == nullptr ||
        _currentAnimationSettings->RestoreAnimation == nullptr) {
        return 0.0f;
    }
    auto* state = _currentAnimationSettings->RestoreAnimation->animationState();
    const float scale = state != nullptr ? state->timeScale() : 1.0f;
    // Written as a negation so that a NaN scale is caught along with zero and negative ones,
    // before the division.
    if (!(scale > 0)) return 0.0f;
    return _currentAnimationSettings->RestoreTrackEntry->animationEnd() / scale;
}

void RestoreablePlatformRandomState::SetRestore() {
    // Must come before the draw, which uses the index to find its place in the start sequence.
    ++_currentInteractIndex;
    // The next resource is drawn when the restore starts, not when it ends, because the timer
    // signal carries its type and the length of its animation sets when the timer ends.
    _currentResource = GetRandomResource();
    _currentAnimationSettings = GetAnimationSettings(_currentResource.ResourceType);
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    SetWorkingAnimationActive(false);
    ShowLook(1);
    const float length = RestoreLength();
    // The timer covers only the wait before the animation. With a timeout of 30 and an animation
    // of 2 seconds both values are 28, since the current timeout has just been set to the maximum.
    FireStartRestore(_currentResource.ResourceType, _currentTimeout - length, _maxTimeout - length);
}

// Leads the restore through its phases: waiting while the timeout is at least the animation's
// length, playing the animation below that, and ready at 0. With a timeout of 30 and a length of
// 2, the animation shows once less than 2 is left.
void RestoreablePlatformRandomState::TickInternal() {
    if (_currentState != EState::Restore) return;
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (IsPunchOnReady) Punch();
        return;
    }
    if (_currentTimeout >= RestoreLength()) return;
    // From here on the code runs on every tick until the platform is ready, so receivers of the
    // signal must cope with getting it many times for one restore.
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RestoreableStopRestoreSignal{this});
    for (AnimationSettingsData& entry : AnimationSettings) {
        if (entry.RestoreAnimation != nullptr) {
            entry.RestoreAnimation->gameObject().SetActive(entry.ResourceType == _currentResource.ResourceType);
        }
    }
    ShowLook(2);
}

void RestoreablePlatformRandomState::OnInteractionFinished(int multiplier) {
    // Copied first, because SetRestore below replaces _currentResource with the next draw, while
    // the closing signal must report what was collected.
    const ResourceStack collected = _currentResource;
    auto* controller = dynamic_cast<StateController*>(&_stateController.Get());
    if (collected.ResourceType == EResourceType::EnergyDrink) {
        // With no worker assigned to the task, or no controller, both the boost and the
        // achievement event are left out. The stack's count is the boost's duration in seconds.
        if (IWorker* worker = random_draws::FirstAssignedWorker(_taskManager, controller)) {
            if (_signalBus != nullptr) {
                _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::EnergyDrinkCollected, 1, {}});
            }
            worker->AddSpeedMultiplier(random_draws::EnergyDrinkBoost(collected.ResourceCount));
        }
    }
    if (collected.ResourceType == EResourceType::Time && _levelTimeBoosterManager != nullptr) {
        _levelTimeBoosterManager->PushBoosterTime(transform().position(), static_cast<float>(collected.ResourceCount));
    }
    BaseState::OnInteractionFinished(multiplier);
    // Restores only if the platform is still ready after the base call, so a state that the base
    // call has changed is left alone.
    if (_currentState == EState::Ready) SetRestore();
    if (_signalBus != nullptr) _signalBus->TryFire(DroppedResourcesCollectedSignal{controller, collected});
}

// Reads the current resource, so it must be called before SetRestore has drawn the next one to get
// the drop of the stack on offer.
std::shared_ptr<level::DropResources> RestoreablePlatformRandomState::GetDropResources() {
    auto drop = random_draws::DropOfCurrent(_currentResource, _isAdditionalResources, _additionalResourceStacks);
    return drop;
}

void RestoreablePlatformRandomState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    if (hint == nullptr || balance == nullptr) return;
    if (!balance->Cost.empty()) {
        ui::UIRowDefinitionNegative cost;
        cost.Resources = CopyStacks(balance->Cost);
        hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(cost).FitToScreen();
    }
    // The balance's Give list only decides whether the row appears. Its content is the drawn
    // resource, as the balance record doesn't know the draw.
    if (!balance->Give.empty()) {
        ui::UIRowDefinition give;
        ResourceStack held = _currentResource.Copy();
        // Adds the extra the same way as DropOfCurrent, so the hint and the drop show the same
        // count; change both together. The conditional makes a temporary list, which lives until
        // the loop ends.
        for (const ResourceStack& extra : _isAdditionalResources ? _additionalResourceStacks : ResourceStacks{}) {
            if (extra.ResourceType == held.ResourceType) {
                held.ResourceCount += extra.ResourceCount;
                break;
            }
        }
        give.Resources = {held};
        hint->SetType(ui::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(give).FitToScreen();
    }
}

void RestoreablePlatformRandomState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    if (settings.BoosterType != core::BoosterType::StartPack) return;
    auto balance = GetBalanceSettings();
    if (balance == nullptr || balance->Give.empty()) return;
    // An empty resource list switches the extras off again, and the applied signal still goes out.
    // Platforms whose balance gives nothing have returned above and don't answer the booster.
    _isAdditionalResources = !settings.Resources.empty();
    if (_signalBus != nullptr) _signalBus->TryFire(AppliedBoosterSignal{core::BoosterType::StartPack});
}

void DescribeFields(platform::engine::FieldVisitor& fields, RestoreablePlatformRandomState::RandomPair& record) {
    fields.Field("Weight", record.Weight);
    fields.Field("ResourceStack", record.ResourceStack);
}

void DescribeFields(platform::engine::FieldVisitor& fields, RestoreablePlatformRandomState::RandomPlatformSettings& record) {
    fields.Field("StartSequence", record.StartSequence);
    fields.Field("Resources", record.Resources);
    fields.Field("Comment", record.Comment);
}

// RestoreTrackEntry is left out because it is run-time data that SubConstruct takes from the
// animation.
void DescribeFields(platform::engine::FieldVisitor& fields, RestoreablePlatformRandomState::AnimationSettingsData& record) {
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("InteractAnimation", record.InteractAnimation);
    fields.Field("RestoreAnimation", record.RestoreAnimation);
}

// The strings are the field names used in scene documents, so renaming a member in code must not
// change them. The base fields are described first.
void RestoreablePlatformRandomState::DescribeFields(platform::engine::FieldVisitor& fields) {
    RestoreableState::DescribeFields(fields);
    fields.Field("AnimationSettings", AnimationSettings);
    fields.Field("IsPunchOnReady", IsPunchOnReady);
    fields.Field("LatestSetCountToRepeat", LatestSetCountToRepeat);
    fields.Field("RandomSets", RandomSets);
}

}  // namespace level
