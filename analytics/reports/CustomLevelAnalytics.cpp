/*
 * Turns level signals into named numbers for the level reports. Construct subscribes and then
 * filters the configured entries; the measurement handlers walk _events, pick entries by Action,
 * compare their targets by object identity and write Data through AddTo or SetTo. General events
 * live apart in a map: a key that is present means switched on, an empty value means not measured
 * yet. Spawn signals fill _enemies, which lets the cancel and finish handlers tie an enemy to its
 * spawner. GetEventData reads both stores and fills the gaps with 0 or a dash.
 */
#include "analytics/reports/CustomLevelAnalytics.h"

#include "analytics/core/LevelEventEntries.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/providers/MetaResourcesBaseState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/registry/SpawnedEnemyData.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <typeinfo>

namespace analytics {

namespace {

constexpr std::string_view kCustomLog = "[CustomAnalytics] ";

// An action added to the enum later is hidden until it gets a case here, since the default branch
// returns true.
bool HidesState(EAnalyticsAction action) {
    switch (action) {
        case EAnalyticsAction::InteractionFinishTime:
        case EAnalyticsAction::StateUseCount:
        case EAnalyticsAction::FirstDestroyEnemyTime:
        case EAnalyticsAction::FirstInteractionFinishTime: return false;
        default: return true;
    }
}

// For these actions 0 would be a real reading: leaving the first floor with 0 resources differs
// from never leaving it. The dash keeps the two apart, while the remaining actions report 0 when
// nothing was measured.
bool IsDashDefault(EAnalyticsAction action) {
    switch (action) {
        case EAnalyticsAction::InteractionFinishTime:
        case EAnalyticsAction::ControllerInteractionFinishTime:
        case EAnalyticsAction::GoalCompleteTime:
        case EAnalyticsAction::FirstDestroyEnemyTime:
        case EAnalyticsAction::FirstInteractionFinishTime:
        case EAnalyticsAction::FirstFloorChangeCollectedResourceCount: return true;
        default: return false;
    }
}

// Both events hold a time written by TimeGeneral, so without an upgrade they report a dash and not
// a time of 0 ms.
bool IsGeneralDashDefault(EGeneralEvent event) {
    return event == EGeneralEvent::van_upgrade_2 || event == EGeneralEvent::van_upgrade_3;
}

// Empty Data means not measured yet, so the first amount is stored as it is: empty plus 3 gives 3,
// then plus 2 gives 5. A completed event no longer changes.
void AddTo(AnalyticsEvent& event, int amount) {
    if (event.IsEventComplete) return;
    event.Data = event.Data ? *event.Data + amount : amount;
}

// Overwrites the earlier value, so a repeated event leaves the latest time. The actions that keep
// the first value rely on their handler setting IsEventComplete after this call.
void SetTo(AnalyticsEvent& event, int value) {
    if (event.IsEventComplete) return;
    event.Data = value;
}

// Gives null for a null state as well as for a state of another class, so callers need a single
// check.
level::BaseState* AsBaseState(level::IState* state) { return dynamic_cast<level::BaseState*>(state); }

// Exactly one of the three plain state classes, costing nothing.
bool IsFreeSourceState(level::IState* state, bool& gives) {
    auto* base = AsBaseState(state);
    if (base == nullptr) return false;
    // typeid compares the exact dynamic class; dynamic_cast would also let through classes derived
    // from these three.
    const std::type_info& type = typeid(*base);
    if (type != typeid(level::BaseState) && type != typeid(level::MetaResourcesBaseState) &&
        type != typeid(level::CustomReturnState)) {
        return false;
    }
    const auto balance = base->GetBalanceSettings();
    // Without balance settings the cost is unknown, so the state does not count as free.
    if (balance == nullptr) return false;
    if (!balance->Cost.empty()) return false;
    // The flag is only ever raised here, never cleared, so it gathers over all the states that the
    // caller passes in turn.
    if (!balance->Give.empty()) gives = true;
    return true;
}

// One state that costs something or is of another class rules out the whole controller. Two free
// states of which one gives a resource yield true; a controller with no states, or with free
// states that give nothing, yields false.
bool IsFreeResourceSource(level::IInteractableTarget* target) {
    auto* controller = dynamic_cast<level::StateController*>(target);
    if (controller == nullptr) return false;
    bool gives = false;
    for (level::IState* state : controller->GetStates()) {
        if (!IsFreeSourceState(state, gives)) return false;
    }
    return gives;
}

}  // namespace

// ---- the designer's record ----

bool AnalyticsEvent::IsStateHidden() const { return HidesState(Action); }

// The actions answering false are the ones whose handlers compare TargetStateController with the
// object in the signal; the list has to follow when another handler starts to read that field.
bool AnalyticsEvent::IsControllerHidden() const {
    switch (Action) {
        case EAnalyticsAction::CollectedResourcesCount:
        case EAnalyticsAction::SpawnedEnemiesCount:
        case EAnalyticsAction::DestroyedEnemiesCount:
        case EAnalyticsAction::TaskCancelCount:
        case EAnalyticsAction::ControllerInteractionFinishTime:
        case EAnalyticsAction::GoalCompleteTime:
        case EAnalyticsAction::FirstDestroyEnemyTime: return false;
        default: return true;
    }
}

// These two actions are the ones whose handlers read the target lists; the others work from a
// single target or from ResourceType.
bool AnalyticsEvent::IsManyObjectHidden() const {
    return Action != EAnalyticsAction::ManyObjectTaskCancelCount && Action != EAnalyticsAction::ManyObjectsUseCount;
}

// OnSubLevelChanged is the handler that reads ResourceType, and it serves this action alone.
bool AnalyticsEvent::IsResourceTypeHidden() const {
    return Action != EAnalyticsAction::FirstFloorChangeCollectedResourceCount;
}

// Data and IsEventComplete are left out, being results of the running level and not configuration.
void DescribeFields(platform::engine::FieldVisitor& fields, AnalyticsEvent& event) {
    fields.Field("Action", event.Action);
    fields.Field("TargetState", event.TargetState);
    fields.Field("TargetStateController", event.TargetStateController);
    fields.Field("TargetStateControllers", event.TargetStateControllers);
    fields.Field("TargetStates", event.TargetStates);
    fields.Field("TargetEnemySpawner", event.TargetEnemySpawner);
    fields.Field("ResourceType", event.ResourceType);
    fields.Field("EventID", event.EventID);
}

// ---- set-up ----

void CustomLevelAnalytics::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_events", _events);
    fields.Field("_generalEvents", _generalEvents);
}

void CustomLevelAnalytics::InstallBindings() {
    Container().BindInterfacesAndSelfTo<CustomLevelAnalytics>().FromComponentOn(gameObject()).AsSingle();
}

void CustomLevelAnalytics::Construct(platform::signals::SignalBus& signalBus, level::TimeManager& timeManager,
                                     level::InteractableManager& interactableManager,
                                     level::ResourceManager& resourceManager) {
    _signalBus = &signalBus;
    _timeManager = &timeManager;
    _interactableManager = &interactableManager;
    _resourceManager = &resourceManager;
    // Dispose lists the same eight signals; a subscription added here needs its counterpart there.
    _signalBus->Subscribe<level::DroppedResourcesCollectedSignal>(this,
                                                                  &CustomLevelAnalytics::OnDroppedResourcesCollected);
    _signalBus->Subscribe<level::TaskStatusChangedSignal>(this, &CustomLevelAnalytics::OnTaskStatusChanged);
    _signalBus->Subscribe<level::SpawnEnemySignal>(this, &CustomLevelAnalytics::OnSpawnEnemy);
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &CustomLevelAnalytics::OnGameStateChanged);
    _signalBus->Subscribe<level::InteractionFinishedGlobalSignal>(this, &CustomLevelAnalytics::OnInteractionFinished);
    _signalBus->Subscribe<level::GoalEventSignalPtr>(this, &CustomLevelAnalytics::OnGoalEvent);
    _signalBus->Subscribe<level::SubLevelChangedSignal>(this, &CustomLevelAnalytics::OnSubLevelChanged);
    _signalBus->Subscribe<level::BaseBuildingUpgrade>(this, &CustomLevelAnalytics::OnBaseBuildingUpgrade);
    // Has to run before the map is filled, because it drops repeated general events, and it also
    // fills in the controllers that the handlers compare against.
    Validate();
    // The key alone switches the event on. The value stays empty until something is measured,
    // which is how GetEventData knows to report the default.
    for (EGeneralEvent event : _generalEvents) _generalEventsDictionary.emplace(event, std::nullopt);
}

void CustomLevelAnalytics::Dispose() {
    // The bus pointer is null before Construct and after the first Dispose, so a repeated call
    // does nothing.
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<level::DroppedResourcesCollectedSignal>(
        this, &CustomLevelAnalytics::OnDroppedResourcesCollected);
    _signalBus->TryUnsubscribe<level::TaskStatusChangedSignal>(this, &CustomLevelAnalytics::OnTaskStatusChanged);
    _signalBus->TryUnsubscribe<level::SpawnEnemySignal>(this, &CustomLevelAnalytics::OnSpawnEnemy);
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &CustomLevelAnalytics::OnGameStateChanged);
    _signalBus->TryUnsubscribe<level::InteractionFinishedGlobalSignal>(this,
                                                                       &CustomLevelAnalytics::OnInteractionFinished);
    _signalBus->TryUnsubscribe<level::GoalEventSignalPtr>(this, &CustomLevelAnalytics::OnGoalEvent);
    _signalBus->TryUnsubscribe<level::SubLevelChangedSignal>(this, &CustomLevelAnalytics::OnSubLevelChanged);
    _signalBus->TryUnsubscribe<level::BaseBuildingUpgrade>(this, &CustomLevelAnalytics::OnBaseBuildingUpgrade);
    _signalBus = nullptr;
}

// Works in list order, so of two entries with the same id the first survives. An entry with an
// empty id or target is logged but kept; GetEventData later skips the one without an id.
void CustomLevelAnalytics::Validate() {
    std::set<std::string> ids;
    std::vector<AnalyticsEvent> kept;
    kept.reserve(_events.size());
    for (std::size_t index = 0; index < _events.size(); ++index) {
        AnalyticsEvent& event = _events[index];
        // The position in the configured list, counted from 0; it does not shift when an earlier
        // entry is dropped.
        const std::string number = std::to_string(index);
        if (event.EventID.empty()) {
            platform::log::Debug::LogError(std::string(kCustomLog) + "Analytics event #" + number + " ID is empty");
        } else if (IsLevelReportKey(event.EventID) || core::EnumFromName<EGeneralEvent>(event.EventID).has_value() ||
                   !ids.insert(event.EventID).second) {
            platform::log::Debug::LogError(std::string(kCustomLog) + "Analytics event #" + number + " ID \"" +
                                           event.EventID + "\" is already reported: the event is dropped");
            continue;
        }
        // Takes the owning controller from the state's parents, so an entry configured with just a
        // state also works in handlers that compare controllers.
        if (event.TargetStateController.IsEmpty() && event.TargetState.Get() != nullptr) {
            event.TargetStateController = event.TargetState->gameObject().GetComponentInParent<level::StateController>();
        }
        // The floor-change action is driven by ResourceType and has no target object, so an empty
        // target is normal for it.
        if (event.TargetStateController.IsEmpty() && event.TargetState.IsEmpty() && event.TargetStateControllers.empty() &&
            event.TargetStates.empty() && event.TargetEnemySpawner.empty() &&
            event.Action != EAnalyticsAction::FirstFloorChangeCollectedResourceCount) {
            platform::log::Debug::LogError(std::string(kCustomLog) + "Analytics event #" + number + " target is empty");
        }
        kept.push_back(std::move(event));
    }
    _events = std::move(kept);
    std::vector<EGeneralEvent> general;
    for (EGeneralEvent event : _generalEvents) {
        if (std::find(general.begin(), general.end(), event) != general.end()) {
            platform::log::Debug::LogError(std::string(kCustomLog) + "General event " + core::EnumToString(event) +
                                           " is listed twice: the second is dropped");
            continue;
        }
        general.push_back(event);
    }
    _generalEvents = std::move(general);
}

// ---- values ----

int CustomLevelAnalytics::LevelTimeMs() const {
    // Multiplies by 1000 and cuts toward zero: 12.3456 gives 12345. Before Construct there is no
    // clock and the time is 0.
    if (_timeManager == nullptr) return 0;
    return static_cast<int>(std::trunc(_timeManager->GetLevelRealTime() * 1000.0));
}

bool CustomLevelAnalytics::IsGeneralEventOn(EGeneralEvent event) const {
    return _generalEventsDictionary.find(event) != _generalEventsDictionary.end();
}

// Uses find because operator[] would add a missing key and thereby switch the event on. An event
// that is off is ignored.
void CustomLevelAnalytics::AddGeneral(EGeneralEvent event, int amount) {
    auto found = _generalEventsDictionary.find(event);
    if (found == _generalEventsDictionary.end()) return;
    found->second = found->second ? *found->second + amount : amount;
}

// A later call replaces the earlier time, so the last matching signal decides the reported value.
void CustomLevelAnalytics::TimeGeneral(EGeneralEvent event) {
    auto found = _generalEventsDictionary.find(event);
    if (found != _generalEventsDictionary.end()) found->second = LevelTimeMs();
}

int CustomLevelAnalytics::CountFreeResourceSources() {
    // Cleared first so that each call counts afresh the targets registered at that moment and does
    // not add to the previous count.
    _resourcesOnScene.clear();
    // Not injected yet (a report asked before the level's objects were): nothing counted.
    if (_interactableManager == nullptr) return 0;
    for (level::IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        if (IsFreeResourceSource(target)) _resourcesOnScene.push_back(target);
    }
    return static_cast<int>(_resourcesOnScene.size());
}

bool CustomLevelAnalytics::IsEnemyOf(const level::IInteractableTarget* enemy,
                                     const level::StateController* spawner) const {
    // The null checks are needed because the handle of a freed object also reads as null and could
    // otherwise match a null argument.
    if (enemy == nullptr || spawner == nullptr) return false;
    const auto* spawnerTarget = static_cast<const level::IInteractableTarget*>(spawner);
    return std::any_of(_enemies.begin(), _enemies.end(), [&](const SpawnedEnemy& entry) {
        return entry.Enemy.Get() == enemy && entry.Spawner.Get() == spawnerTarget;
    });
}

ParameterMap CustomLevelAnalytics::GetEventData() {
    // This count is taken when the report asks for it and not on a signal, so two calls can give
    // different numbers as sources come and go.
    if (IsGeneralEventOn(EGeneralEvent::resources_end)) {
        _generalEventsDictionary[EGeneralEvent::resources_end] = CountFreeResourceSources();
    }
    ParameterMap data;
    data.Reserve(_events.size() + _generalEvents.size());
    for (const AnalyticsEvent& event : _events) {
        if (event.EventID.empty() || event.Action == EAnalyticsAction::None) continue;
        // A measured 0 stays the number 0; the default below applies only while Data is empty.
        if (event.Data) data.Set(event.EventID, *event.Data);
        else if (IsDashDefault(event.Action)) data.Set(event.EventID, std::string("-"));
        else data.Set(event.EventID, 0);
    }
    // Walks the list and not the map, so the report keeps the configured order instead of the
    // order of the enum values.
    for (EGeneralEvent event : _generalEvents) {
        if (event == EGeneralEvent::None) continue;
        const std::optional<int>& value = _generalEventsDictionary[event];
        const std::string name = core::EnumToString(event);
        if (value) data.Set(name, *value);
        else if (IsGeneralDashDefault(event)) data.Set(name, std::string("-"));
        else data.Set(name, 0);
    }
    return data;
}

// ---- signals ----

void CustomLevelAnalytics::OnDroppedResourcesCollected(const level::DroppedResourcesCollectedSignal& signal) {
    if (signal.Spawner == nullptr) return;
    for (AnalyticsEvent& event : _events) {
        if (event.Action != EAnalyticsAction::CollectedResourcesCount) continue;
        const auto* controller = event.TargetStateController.Get();
        const auto* state = event.TargetState.Get();
        // Controller and state are joined by "or", so a drop of 5 adds 5 once even when both match
        // the spawner.
        const bool same = (controller != nullptr && static_cast<const level::IInteractableTarget*>(controller) ==
                                                        signal.Spawner) ||
                          (state != nullptr && static_cast<const level::IInteractableTarget*>(state) == signal.Spawner);
        if (same) AddTo(event, signal.DroppedResource.ResourceCount);
    }
}

void CustomLevelAnalytics::OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal) {
    // Only cancellations count, and only those of tasks whose target is a StateController; a task
    // on another kind of target does not reach the cancels total either.
    if (signal.ETaskStatus != level::ETaskStatus::Cancelled || signal.Task == nullptr) return;
    auto* controller = dynamic_cast<level::StateController*>(&signal.Task->GetTarget());
    if (controller == nullptr) return;
    // Counted once per cancelled task, whether or not a measurement below matches it.
    AddGeneral(EGeneralEvent::cancels, 1);
    level::BaseState* state = AsBaseState(controller->CurrentState());
    const auto* asTarget = static_cast<const level::IInteractableTarget*>(controller);
    for (AnalyticsEvent& event : _events) {
        if (event.Action == EAnalyticsAction::TaskCancelCount) {
            if (event.TargetStateController.Get() == controller) AddTo(event, 1);
        } else if (event.Action == EAnalyticsAction::ManyObjectTaskCancelCount) {
            // Matches add up across the lists: a controller listed in TargetStateControllers whose
            // current state is also listed in TargetStates adds 2 for one cancelled task.
            int matches = 0;
            for (const auto& listed : event.TargetStateControllers) matches += listed.Get() == controller ? 1 : 0;
            // A listed reference that is empty reads as null, so without the check a controller
            // with no current BaseState would match it.
            for (const auto& listed : event.TargetStates) matches += state != nullptr && listed.Get() == state ? 1 : 0;
            for (const SpawnedEnemy& enemy : _enemies) {
                // Covers the case where the cancelled task was aimed at a spawned enemy: it counts
                // when the enemy's spawner is among the listed ones.
                if (enemy.Enemy.Get() != asTarget) continue;
                for (const auto& spawner : event.TargetEnemySpawner) {
                    const auto* spawnerTarget = static_cast<const level::IInteractableTarget*>(spawner.Get());
                    if (spawnerTarget != nullptr && enemy.Spawner.Get() == spawnerTarget) ++matches;
                }
            }
            if (matches > 0) AddTo(event, matches);
        }
    }
}

// Keeps handles to the two objects and not the shared data. The caller has already checked the
// data and both of its pointers for null.
void CustomLevelAnalytics::Remember(const std::shared_ptr<level::SpawnedEnemyData>& data) {
    _enemies.push_back({data->Enemy, data->Spawner});
}

void CustomLevelAnalytics::OnSpawnEnemy(const level::SpawnEnemySignal& signal) {
    const auto& data = signal.EnemyData;
    if (data == nullptr || data->Spawner == nullptr || data->Enemy == nullptr) return;
    // Entries of freed enemies go first, so the list does not keep growing with every enemy the
    // level has ever spawned.
    std::erase_if(_enemies, [](const SpawnedEnemy& entry) { return entry.Enemy.Get() == nullptr; });
    // Evaluated anew at each use, because Remember in the loop below may have added the same pair
    // for an earlier measurement.
    const auto remembered = [&] {
        return std::any_of(_enemies.begin(), _enemies.end(), [&](const SpawnedEnemy& entry) {
            return entry.Enemy.Get() == data->Enemy && entry.Spawner.Get() == data->Spawner;
        });
    };
    for (AnalyticsEvent& event : _events) {
        const auto* controller = event.TargetStateController.Get();
        const bool isSpawner = controller != nullptr &&
                               static_cast<const level::IInteractableTarget*>(controller) == data->Spawner;
        switch (event.Action) {
            case EAnalyticsAction::SpawnedEnemiesCount:
                if (isSpawner) AddTo(event, 1);
                break;
            // Nothing is counted at spawn. The pair is noted here so that IsEnemyOf can recognise
            // the enemy when OnInteractionFinished reports it.
            case EAnalyticsAction::DestroyedEnemiesCount:
                if (isSpawner) Remember(data);
                break;
            case EAnalyticsAction::FirstDestroyEnemyTime:
                if (isSpawner && !remembered()) Remember(data);
                break;
            case EAnalyticsAction::ManyObjectTaskCancelCount:
                // The spawners come from the entry's own list here, so isSpawner, which looks at
                // TargetStateController, plays no part.
                for (const auto& spawner : event.TargetEnemySpawner) {
                    const auto* target = static_cast<const level::IInteractableTarget*>(spawner.Get());
                    if (target != nullptr && target == data->Spawner && !remembered()) Remember(data);
                }
                break;
            default:
                break;
        }
    }
}

void CustomLevelAnalytics::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    // Either state triggers a fresh count, and entering one of them again replaces the earlier
    // resources_start value.
    if (signal->NewGameState != save::GameState::Gameplay && signal->NewGameState != save::GameState::BoosterApplying) {
        return;
    }
    if (!IsGeneralEventOn(EGeneralEvent::resources_start) && !IsGeneralEventOn(EGeneralEvent::resources_end)) return;
    const int count = CountFreeResourceSources();
    if (IsGeneralEventOn(EGeneralEvent::resources_start)) {
        _generalEventsDictionary[EGeneralEvent::resources_start] = count;
    }
}

void CustomLevelAnalytics::OnInteractionFinished(const level::InteractionFinishedGlobalSignal& signal) {
    level::StateController* controller = signal.StateController;
    if (controller == nullptr) return;
    // May be null when the current state is not a BaseState. The cases that compare states check
    // for this; those that compare controllers or enemies work without it.
    level::BaseState* state = AsBaseState(controller->CurrentState());
    const auto* asTarget = static_cast<const level::IInteractableTarget*>(controller);
    for (AnalyticsEvent& event : _events) {
        switch (event.Action) {
            case EAnalyticsAction::InteractionFinishTime:
                if (state != nullptr && event.TargetState.Get() == state) SetTo(event, LevelTimeMs());
                break;
            case EAnalyticsAction::CollectedResourcesCount:
                if (state != nullptr && event.TargetStateController.Get() == controller) {
                    const auto balance = state->GetBalanceSettings();
                    // front is reached only when Give holds something, and that first entry alone
                    // is added: gifts of 3 and 2 add 3.
                    if (balance != nullptr && !balance->Give.empty()) AddTo(event, balance->Give.front().ResourceCount);
                }
                break;
            case EAnalyticsAction::DestroyedEnemiesCount:
                // The finished controller is the enemy itself here, while the entry's
                // TargetStateController is the spawner that released it.
                if (IsEnemyOf(asTarget, event.TargetStateController.Get())) AddTo(event, 1);
                break;
            case EAnalyticsAction::StateUseCount:
                if (state != nullptr && event.TargetState.Get() == state) AddTo(event, 1);
                break;
            case EAnalyticsAction::ControllerInteractionFinishTime:
                if (event.TargetStateController.Get() == controller) SetTo(event, LevelTimeMs());
                break;
            case EAnalyticsAction::FirstDestroyEnemyTime:
                if (!event.IsEventComplete && IsEnemyOf(asTarget, event.TargetStateController.Get())) {
                    // The value goes in before the flag: SetTo ignores a completed event, so the
                    // reverse order would leave Data empty and the report would show a dash.
                    SetTo(event, LevelTimeMs());
                    event.IsEventComplete = true;
                }
                break;
            // The two lists count separately: if both the state and its controller are listed, one
            // interaction adds 2. A repeat within one list adds nothing more, since any_of gives a
            // single yes or no.
            case EAnalyticsAction::ManyObjectsUseCount: {
                const bool inStates = state != nullptr && std::any_of(event.TargetStates.begin(), event.TargetStates.end(),
                                                                      [state](const auto& s) { return s.Get() == state; });
                if (inStates) AddTo(event, 1);
                const bool inControllers =
                    std::any_of(event.TargetStateControllers.begin(), event.TargetStateControllers.end(),
                                [controller](const auto& c) { return c.Get() == controller; });
                if (inControllers) AddTo(event, 1);
                break;
            }
            case EAnalyticsAction::FirstInteractionFinishTime:
                if (!event.IsEventComplete && state != nullptr && event.TargetState.Get() == state) {
                    SetTo(event, LevelTimeMs());
                    event.IsEventComplete = true;
                }
                break;
            default:
                break;
        }
    }
}

void CustomLevelAnalytics::OnGoalEvent(const level::GoalEventSignalPtr& signal) {
    if (signal == nullptr || signal->GoalTarget == nullptr) return;
    for (AnalyticsEvent& event : _events) {
        if (event.Action != EAnalyticsAction::GoalCompleteTime) continue;
        const auto* controller = event.TargetStateController.Get();
        if (controller != nullptr && static_cast<const level::IGoalTarget*>(controller) == signal->GoalTarget) {
            // The event is not marked complete, so a further goal signal for the same target moves
            // the time forward.
            SetTo(event, LevelTimeMs());
            // One signal times a single measurement, the first in list order whose controller is
            // the goal target.
            return;
        }
    }
}

// The signal's content is not read: the first sub-level change takes the snapshot, and
// IsEventComplete makes later changes skip the entry.
void CustomLevelAnalytics::OnSubLevelChanged(const level::SubLevelChangedSignal&) {
    for (AnalyticsEvent& event : _events) {
        if (event.Action != EAnalyticsAction::FirstFloorChangeCollectedResourceCount || event.IsEventComplete) continue;
        // Stores the amount held at this moment, not the total gathered so far. Having none is
        // stored as 0 and reported as 0, not as a dash.
        SetTo(event, _resourceManager != nullptr ? _resourceManager->GetResourceCount(event.ResourceType) : 0);
        event.IsEventComplete = true;
    }
}

void CustomLevelAnalytics::OnBaseBuildingUpgrade(const level::BaseBuildingUpgrade& signal) {
    // States 2 and 5 time one event, 3 and 6 the other; any other state changes nothing.
    // TimeGeneral ignores an event that is not switched on.
    if (signal.State == 5 || signal.State == 2) TimeGeneral(EGeneralEvent::van_upgrade_2);
    if (signal.State == 6 || signal.State == 3) TimeGeneral(EGeneralEvent::van_upgrade_3);
}

void RegisterAnalyticsReportComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<CustomLevelAnalytics>(registry, "CustomLevelAnalytics");
}

}  // namespace analytics
