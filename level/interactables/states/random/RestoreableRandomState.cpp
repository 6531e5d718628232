/*
 * Runs a regrowing object whose yield is drawn ahead of time and kept in _currentResource until it
 * is collected. The level settings start it: they fix the difficulty, which picks the set, then
 * the first stack is drawn and the object turns ready. Collecting the stack calls SetRestore,
 * which draws the next one at once, and the base countdown later calls SetReady, which shows the
 * marker of that stack. An idle timer takes the same two steps within one tick.
 */
#include "level/interactables/states/random/RestoreableRandomState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/random/RandomDraws.h"
#include "level/interactables/states/random/RandomStateFields.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/worker/WorkerFacade.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIRowDefinition.h"

#include <algorithm>

namespace level {

RestoreableRandomState::RestoreableRandomState() : _currentRandom(platform::random::GlobalRandom::Fork()) {
    // The first ready look comes with the first draw, not with the creation hook.
    _autoReady = false;
}

RestoreableRandomState::~RestoreableRandomState() = default;

void RestoreableRandomState::Construct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                                       DifficultyManager* difficultyManager, LevelSettingsManager* levelSettingsManager) {
    SubConstruct(levelTimeBoosterManager, taskManager, difficultyManager, levelSettingsManager);
}

void RestoreableRandomState::SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager,
                                          TaskManager* taskManager, DifficultyManager* difficultyManager,
                                          LevelSettingsManager* levelSettingsManager) {
    _levelTimeBoosterManager = levelTimeBoosterManager;
    _taskManager = taskManager;
    _difficultyManager = difficultyManager;
    _levelSettingsManager = levelSettingsManager;
    const std::string where = core::GameObjectExtensions::GetScenePath(gameObject());
    _randomSets = RandomSets;
    if (ReadySettings.empty() || _randomSets.empty()) {
        core::LogSystem::Error("[RestoreableRandomState] Needs ready markers and random sets: " + where);
        _setUpFailed = true;
    }
    _readySettingsHash.clear();
    for (ReadySettingsData& entry : ReadySettings) {
        // emplace keeps the first marker of a type and refuses the second. The map holds addresses
        // of the elements of ReadySettings, so that vector must not grow or shrink afterwards.
        if (!_readySettingsHash.emplace(entry.ResourceType, &entry).second) {
            core::LogSystem::Error("[RestoreableRandomState] Two ready markers for resource " +
                                   std::to_string(static_cast<int>(entry.ResourceType)) + ": " + where);
            _setUpFailed = true;
        }
    }
    _autoReady = false;
    auto balance = GetBalanceSettings();
    _timer = core::Timer(balance != nullptr ? balance->FloatParam0 : 0.0f, -1);
    // The settings may have arrived before this object was built, so in that case the handler is
    // called directly. Otherwise it is subscribed, and the flag remembers this for the later
    // unsubscribe.
    if (_levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()) {
        OnLevelSettingsInitialized(LevelSettingsInitializedSignal{_levelSettingsManager->GetLevelSettings()});
    } else if (_signalBus != nullptr && _signalBus->IsDeclared<LevelSettingsInitializedSignal>()) {
        _signalBus->Subscribe<LevelSettingsInitializedSignal>(this, &RestoreableRandomState::OnLevelSettingsInitialized);
        _levelSettingsSubscribed = true;
    }
}

void RestoreableRandomState::OnDestroy() {
    if (_levelSettingsSubscribed && _signalBus != nullptr) {
        _signalBus->TryUnsubscribe<LevelSettingsInitializedSignal>(this, &RestoreableRandomState::OnLevelSettingsInitialized);
    }
    _levelSettingsSubscribed = false;
    RestoreableState::OnDestroy();
}

// Order matters here: the difficulty picks the set for both the provided list and the draw, and
// the draw must come before SetReady, which compares the markers with the drawn type.
void RestoreableRandomState::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    _currentDifficulty = _difficultyManager != nullptr ? _difficultyManager->GetResourceAssistLevel(signal.LevelSettings) : 0;
    _providedResources = InitializeProvidedResources();
    _currentResource = GetRandomResource();
    _currentAnimationSettings = GetAnimationSettings(_currentResource.ResourceType);
    SetReady(true);
    // One signal is enough for this handler. The flag is false when SubConstruct called it
    // directly, and then the bus, which may be null, is not touched.
    if (_levelSettingsSubscribed) {
        _signalBus->TryUnsubscribe<LevelSettingsInitializedSignal>(this, &RestoreableRandomState::OnLevelSettingsInitialized);
        _levelSettingsSubscribed = false;
    }
}

ResourceStacks RestoreableRandomState::InitializeProvidedResources() {
    ResourceStacks provided;
    if (_randomSets.empty()) return provided;
    // The empty check above has to come first, since clamp needs an upper bound that is not below
    // 0. With three sets, level 5 gives index 2 and level -1 gives index 0.
    const int index = std::clamp(_currentDifficulty, 0, static_cast<int>(_randomSets.size()) - 1);
    for (const RandomPair& pair : _randomSets[static_cast<std::size_t>(index)].Resources) provided.push_back(pair.ResourceStack);
    return provided;
}

// After a failed set-up or without sets the result is a default stack. With two StartSequence
// entries, _currentInteractIndex 0 and 1 return them in order, and from 2 on the weights decide.
// The counter is only read here; SetRestore moves it on.
ResourceStack RestoreableRandomState::GetRandomResource() {
    if (_setUpFailed || _randomSets.empty()) return {};
    const int index = std::clamp(_currentDifficulty, 0, static_cast<int>(_randomSets.size()) - 1);
    const RandomPlatformSettings& set = _randomSets[static_cast<std::size_t>(index)];
    if (_currentInteractIndex >= 0 && _currentInteractIndex < static_cast<int>(set.StartSequence.size())) {
        return set.StartSequence[static_cast<std::size_t>(_currentInteractIndex)];
    }
    std::vector<const RandomPair*> pairs;
    for (const RandomPair& pair : set.Resources) pairs.push_back(&pair);
    return random_draws::Choose(pairs, [](const RandomPair& pair) { return pair.Weight; }, *_currentRandom);
}

// Returns null for a type without a marker. After a failed set-up it does so silently, because the
// cause was logged there.
RestoreableRandomState::ReadySettingsData* RestoreableRandomState::GetAnimationSettings(EResourceType type) {
    auto it = _readySettingsHash.find(type);
    if (it != _readySettingsHash.end()) return it->second;
    if (!_setUpFailed) {
        core::LogSystem::Error("Can't access animation data for resource: " + std::to_string(static_cast<int>(type)) +
                               " (" + core::GameObjectExtensions::GetScenePath(gameObject()) + ")");
    }
    return nullptr;
}

// Markers are switched by comparing types, so a type without one leaves them all hidden. This
// comes before the base call, whose signals and event then find the right marker shown.
void RestoreableRandomState::SetReady(bool isSilently) {
    for (const ReadySettingsData& entry : ReadySettings) {
        if (entry.Transform != nullptr) entry.Transform->SetActive(entry.ResourceType == _currentResource.ResourceType);
    }
    RestoreableState::SetReady(isSilently);
    auto balance = GetBalanceSettings();
    _timer.Restart(balance != nullptr ? balance->FloatParam0 : 0.0f);
}

// Does not use the base version, so the bar gets the type just drawn instead of Food. With two
// StartSequence entries, the first draw and the first restore both get entry 0, the second restore
// gets entry 1 and the third is drawn by weight.
void RestoreableRandomState::SetRestore() {
    // Drawing before counting: the first sequence entry serves the first ready state and the first restore.
    _currentResource = GetRandomResource();
    _currentAnimationSettings = GetAnimationSettings(_currentResource.ResourceType);
    ++_currentInteractIndex;
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    SetWorkingAnimationActive(false);
    ShowLook(1);
    FireStartRestore(_currentResource.ResourceType, _currentTimeout, _maxTimeout);
}

// The base call may turn a restore into ready within this same tick. The idle timer advances only
// while the task check passes; a task halts it without resetting it, so the wait goes on from
// where it stood.
void RestoreableRandomState::TickInternal() {
    RestoreableState::TickInternal();
    if (_currentState != EState::Ready) return;
    auto* controller = dynamic_cast<ITaskTarget*>(&_stateController.Get());
    if (_taskManager != nullptr && controller != nullptr && !_taskManager->CheckTaskNotDuplicated(*controller)) return;
    if (!_timer.Tick(platform::engine::Time::deltaTime())) return;
    // SetRestore draws and moves the counter, then SetReady ends the restore at once and shows the
    // new marker. An idle redraw therefore uses up a StartSequence entry just as a collection
    // does.
    SetRestore();
    SetReady(true);
}

void RestoreableRandomState::OnInteractionFinished(int multiplier) {
    // A copy is needed: SetRestore below overwrites _currentResource with the next draw.
    const ResourceStack collected = _currentResource;
    auto* controller = dynamic_cast<StateController*>(&_stateController.Get());
    if (_fxFloatingResourcesManager != nullptr) _fxFloatingResourcesManager->DropResources(GetPosition(), {collected}, false);
    if (collected.ResourceType == EResourceType::EnergyDrink) {
        if (IWorker* worker = random_draws::FirstAssignedWorker(_taskManager, controller)) {
            if (_signalBus != nullptr) {
                _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::EnergyDrinkCollected, 1, {}});
            }
            if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) {
                facade->AddSpeedMultiplier(random_draws::EnergyDrinkBoost(collected.ResourceCount));
            }
        }
    }
    if (collected.ResourceType == EResourceType::Time && _levelTimeBoosterManager != nullptr) {
        _levelTimeBoosterManager->PushBoosterTime(transform().position(), static_cast<float>(collected.ResourceCount));
    }
    BaseState::OnInteractionFinished(multiplier);
    if (_currentState == EState::Ready) SetRestore();
    // Listeners get the collected stack in the signal, as GetCurrentResource may already return
    // the next one.
    if (_signalBus != nullptr) _signalBus->TryFire(DroppedResourcesCollectedSignal{controller, collected});
}

void RestoreableRandomState::Exit() {
    RestoreableState::Exit();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RestoreableStopRestoreSignal{this});
}

std::shared_ptr<level::DropResources> RestoreableRandomState::GetDropResources() {
    auto drop = random_draws::DropOfCurrent(_currentResource, _isAdditionalResources, _additionalResourceStacks);
    // Its number was shown rising at the object already.
    drop->IsDropEffect = false;
    return drop;
}

// The reward row is only a question mark: Give decides whether it appears, and the drawn stack is
// not read, so the hint does not reveal it.
void RestoreableRandomState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    if (hint == nullptr || balance == nullptr) return;
    if (!balance->Cost.empty()) {
        ui::UIRowDefinitionNegative cost;
        cost.Resources = CopyStacks(balance->Cost);
        hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(cost).FitToScreen();
    }
    if (!balance->Give.empty()) {
        hint->AddRow(ui::UIRowDefinitionQuestion{}).FitToScreen();
    }
}

// Adds to counts and leaves weights alone: a pair of 3 with an extra of 2 of its type becomes 5,
// and two extras of one type add up. _currentResource and _providedResources hold copies made
// earlier and keep their counts.
void RestoreableRandomState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    RestoreableState::AppliedBooster(settings);
    if (settings.BoosterType != core::BoosterType::StartPack) return;
    for (const ResourceStack& extra : settings.Resources) {
        for (RandomPlatformSettings& set : _randomSets) {
            for (RandomPair& pair : set.Resources) {
                if (pair.ResourceStack.ResourceType == extra.ResourceType) pair.ResourceStack.ResourceCount += extra.ResourceCount;
            }
        }
    }
}

void DescribeFields(platform::engine::FieldVisitor& fields, RestoreableRandomState::ReadySettingsData& record) {
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("Transform", record.Transform);
}

// Only the designer's RandomSets is described; the raised counts live in _randomSets and are left
// out.
void RestoreableRandomState::DescribeFields(platform::engine::FieldVisitor& fields) {
    RestoreableState::DescribeFields(fields);
    fields.Field("ReadySettings", ReadySettings);
    fields.Field("RandomSets", RandomSets);
}

}  // namespace level
