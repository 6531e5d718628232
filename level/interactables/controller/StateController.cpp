/*
 * Runs one interactable as an index into an ordered list of states, and answers outside queries by
 * casting the current state to the interface in question. When the current state lacks that
 * interface, the query falls back to a fixed default, often the object's own position, false or an
 * empty list. Construct must come before Initialize, because Initialize reads the states, start
 * index and signal bus it stores. A change of state runs ExitCurrent, then the new index, then
 * EnterCurrent and the change signals, so listeners find the new state in place. Boosters, bonuses
 * and speed multipliers go to the whole list instead, so states not yet reached receive them too.
 */
#include "level/interactables/controller/StateController.h"

#include "app/flow/IGameStateSource.h"
#include "app/input/InputProxy.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/controller/InteractableInputProvider.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/providers/IAdditionalResourcesProvider.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "fx/OutlineUpdatedSignal.h"

#include <limits>

namespace level {

using platform::engine::Vector3;

// The base fields are described first, then the controller's own. States is not among them,
// because Construct supplies that list.
void StateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("StartState", StartState);
    fields.Field("IsItemEventTargetObject", IsItemEventTargetObject);
    fields.Field("AchievementTag", AchievementTag);
    fields.Field("IsIgnoreDeactiveOnSubLevel", IsIgnoreDeactiveOnSubLevel);
    fields.Field("IsIgnoreGameState", IsIgnoreGameState);
}

// The references are kept as plain pointers, so the services must outlive this object and are not
// owned by it. The task manager is the one dependency that may be passed as null.
void StateController::Construct(std::vector<IState*> states, IPathGraph& pathGraph,
                                app::GamePauseManager& gamePauseManager, SubLevelManager& subLevelManager,
                                AviabilityHandler& aviabilityHandler, platform::signals::SignalBus& signalBus,
                                app::IGameStateSource& gameManager, TaskManager* taskManager) {
    _pathGraph = &pathGraph;
    _gamePauseManager = &gamePauseManager;
    _subLevelManager = &subLevelManager;
    _aviabilityHandler = &aviabilityHandler;
    _signalBus = &signalBus;
    _gameManager = &gameManager;
    _taskManager = taskManager;
    _wayPoint = _pathGraph->GetWayPoint(&gameObject());
    // The lookup by object comes first, and the position is used only when the graph has no
    // waypoint for the object. The result may still be null, in which case AttachToPath and
    // DetachFromPath do nothing.
    if (_wayPoint == nullptr) _wayPoint = _pathGraph->GetWayPoint(transform().position());
    States = std::move(states);
    // Only the index is set here. The start state is not activated or entered until Initialize.
    _currentState = StartState;
    RegisterWithSubLevels();
}

// Hands out 0, 1, 2 and so on, shared by all controllers. StateCastSlot keeps its number in a
// static, so an interface takes one number on first use and has the same place in each
// controller's _stateCasts.
std::size_t StateController::NextStateCastSlot() {
    static std::size_t next = 0;
    return next++;
}

// StartState is stored without a range check, so the bounds are tested here. An empty list, an
// index outside it or a null entry all give nullptr, and callers must expect that.
IState* StateController::CurrentState() const {
    if (_currentState < 0 || _currentState >= static_cast<int>(States.size())) return nullptr;
    return States[_currentState];
}

// Prepares all states before entering one. The order matters: objects are switched off and states
// initialised in the loop, then the start state is switched on and entered, and the signals go out
// last.
void StateController::Initialize() {
    MapEntity::Initialize();
    _fsm = GetComponent<platform::fsm::StateMachineComponent>();
    InteractableInputProvider::AddTo(gameObject(), *this, nullptr);
    for (IState* state : States) {
        if (state == nullptr) continue;
        platform::engine::SceneObject* object = state->GetGameObject();
        if (object != nullptr) {
            auto* proxy = object->GetComponent<app::InputProxy>();
            // An InputProxy already on the state's object is reused, so the object does not gain a
            // second one. Its target is the controller's object, which ties input on the state's
            // object to this controller.
            if (proxy == nullptr) proxy = &object->AddComponent<app::InputProxy>();
            proxy->Target = &gameObject();
            InteractableInputProvider::AddTo(*object, *this, dynamic_cast<BaseState*>(state));
            // Every state object is switched off here, whatever the scene had active, so that only
            // the start state's object is on after the loop. Init below therefore runs with the
            // object inactive.
            object->SetActive(false);
        }
        state->Init();
    }
    // This does not go through EnterCurrent or FireStateChanged, so the first entry sends neither
    // StateChangedGlobalSignal nor the STATE_CHANGED event.
    if (IState* current = CurrentState()) {
        if (auto* object = current->GetGameObject()) object->SetActive(true);
        current->Enter();
    }
    _signalBus->Fire(InteractableCreatedSignal{this});
    _signalBus->Fire(StateChangedSignal{});
}

void StateController::Tick() {
    IState* state = CurrentState();
    if (state == nullptr) return;
    // A missing pause manager counts as paused.
    const bool paused = _gamePauseManager == nullptr || _gamePauseManager->IsPaused();
    // IsIgnoreGameState lifts only the game state condition. A pause still leads to PauseTick.
    const bool playing = IsIgnoreGameState || _gameManager->GetCurrentState() == save::GameState::Gameplay;
    if (playing && !paused) {
        state->Tick();
    } else {
        state->PauseTick();
    }
}

// Exit runs while the state's object is still active, and the object is switched off afterwards.
// The index is left alone, so the caller has to move it before EnterCurrent.
void StateController::ExitCurrent() {
    if (IState* state = CurrentState()) {
        state->Exit();
        if (auto* object = state->GetGameObject()) object->SetActive(false);
    }
}

void StateController::EnterCurrent() {
    IState* state = CurrentState();
    if (state == nullptr) return;
    if (auto* object = state->GetGameObject()) object->SetActive(true);
    state->Enter();
    // The flag belongs to the controller and survives a change of state, while
    // StartLightRestorable reaches only the state that is current at the time. Without this call
    // the effect would be lost on the next state.
    if (_isLightRestorable) StartLightRestorable();
}

void StateController::FireStateChanged() {
    // A controller whose level context failed to build has no bus: nobody listens.
    if (_signalBus == nullptr) return;
    // The first signal carries nothing, while the second names this controller so that a listener
    // can tell which interactable changed.
    _signalBus->Fire(StateChangedSignal{});
    _signalBus->Fire(StateChangedGlobalSignal{this});
}

namespace {

// A null state is allowed: dynamic_cast of a null pointer gives null, and the answer is false.
bool IsAttached(IState* state) {
    auto* provider = dynamic_cast<IPathSettingsProvider*>(state);
    return provider != nullptr && provider->GetPathSettings().Attached;
}

}  // namespace

void StateController::NextState() {
    // This has to be read before the index moves, because it describes the state being left.
    const bool wasAttached = IsAttached(CurrentState());
    ExitCurrent();
    // The size is cast to int before subtracting, so an empty list gives -1 rather than a huge
    // unsigned value. With three states, index 1 passes (1 < 2) and moves to 2, while index 2
    // fails (2 < 2) and the object is destroyed.
    if (_currentState < static_cast<int>(States.size()) - 1) {
        ++_currentState;
        EnterCurrent();
        // Fires only on the step from an attached state to one that is not attached. A step
        // between two attached states is silent.
        if (wasAttached && !IsAttached(CurrentState()) && _signalBus != nullptr) {
            _signalBus->Fire(InteractableDeattachedSignal{this});
        }
        FireStateChanged();
        SendFsmEvent("STATE_CHANGED");
    } else {
        // The index stays on the last state, so SafeDestroy can still reach that state through
        // StateAs although it has already been exited.
        SafeDestroy();
    }
    // IsLastState is also true when the current state is not interactable, so this event is not
    // tied to the final index alone.
    if (IsLastState()) SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
}

// Bad indices are ignored, and so is the current index, so a state cannot be re-entered this way.
// Unlike NextState, it can jump backwards or over states, never destroys the object and sends no
// visual state machine events itself.
void StateController::SetState(int stateIndex) {
    if (stateIndex < 0 || stateIndex == _currentState || stateIndex >= static_cast<int>(States.size())) return;
    ExitCurrent();
    _currentState = stateIndex;
    EnterCurrent();
    FireStateChanged();
}

void StateController::ToEndState() {
    if (auto* provider = StateAs<IWinProvider>()) provider->ToEndState();
}

// A current state that cannot be interacted with counts as last wherever it stands: with three
// states at index 0, the answer is true if that state is not interactable. Otherwise only index 2
// qualifies.
bool StateController::IsLastState() {
    if (!IsInteractable()) return true;
    return _currentState == static_cast<int>(States.size()) - 1;
}

// With three states this is true at index 1. A single state counts as both last and next to last,
// and an empty list gives false.
bool StateController::IsPreLastState() {
    const int count = static_cast<int>(States.size());
    return count == 1 || (count >= 2 && _currentState == count - 2);
}

// The index is 0 by default, so the list must be checked as well, or a controller without states
// would pass.
bool StateController::IsSpotState() { return !States.empty() && _currentState == 0; }

// The search starts at 1 because the first state has nothing before it. That state, and one not in
// the list, both give nullptr.
IState* StateController::GetPreviousState(IState* relative) {
    for (std::size_t i = 1; i < States.size(); ++i) {
        if (States[i] == relative) return States[i - 1];
    }
    return nullptr;
}

void StateController::OnInteractionStarted() {
    SendFsmEvent("ON_INTERACTION_STARTED");
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionStarted();
}

void StateController::OnInteractionProcessed(std::string_view eventName) {
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionProcessed(eventName);
}

// The state handles the finish before the two signals are fired. If its handler moves the
// controller on, listeners already see the new current state.
void StateController::OnInteractionFinished(int multiplier) {
    FireComicsContext();
    SendFsmEvent("ON_INTERACTION_FINISHED");
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
    _signalBus->Fire(InteractionFinishedSignal{});
    _signalBus->Fire(InteractionFinishedGlobalSignal{this});
}

void StateController::OnInteractionCancelled() {
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionCancelled();
}

bool StateController::IsLightAvailable() { return _aviabilityHandler->IsLightAvailable(); }
bool StateController::IsPathAvailable() { return _aviabilityHandler->IsPathAvailable(); }

bool StateController::IsInteractable() {
    auto* target = StateAs<IInteractableTarget>();
    return target != nullptr && target->IsInteractable();
}

bool StateController::IsAvailable() { return _aviabilityHandler->IsAvailable(); }

bool StateController::IsInteractableOrWorking() {
    auto* target = StateAs<IInteractableTarget>();
    return target != nullptr && target->IsInteractableOrWorking();
}

platform::engine::SceneObject* StateController::GetGameObject() {
    if (IsBeingDestroyed()) return nullptr;
    return &gameObject();
}

bool StateController::IsProvideCustomPipeline() {
    auto* target = StateAs<IInteractableTarget>();
    return target != nullptr && target->IsProvideCustomPipeline();
}

void StateController::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                              bool isPrimaryMode) {
    if (auto* target = StateAs<IInteractableTarget>()) {
        target->ProvisionCustomPipeline(aiController, task, aiFacade, isPrimaryMode);
    }
}

bool StateController::IsProvideCustomPostPipeline() {
    auto* target = StateAs<IInteractableTarget>();
    return target != nullptr && target->IsProvideCustomPostPipeline();
}

void StateController::ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                  bool isPrimaryMode) {
    if (auto* target = StateAs<IInteractableTarget>()) {
        target->ProvisionCustomPostPipeline(aiController, task, aiFacade, isPrimaryMode);
    }
}

// A state without IHammerBonusProvider does not block the bonus. Only a provider that answers
// false does, and otherwise path availability decides.
bool StateController::IsAvailableBonus() {
    auto* provider = StateAs<IHammerBonusProvider>();
    if (provider != nullptr && !provider->IsAvailableBonus()) return false;
    return _aviabilityHandler->IsPathAvailable();
}

void StateController::SetApplyingBonus(bool flag) {
    if (auto* provider = StateAs<IHammerBonusProvider>()) provider->SetApplyingBonus(flag);
}

bool StateController::CanBeFireworkRocketTarget() {
    // Without a sub-level manager the sub-level check is skipped. With one, the target must lie on
    // the sub-level that is being shown.
    if (_subLevelManager != nullptr && GetSubLevelType() != ShownSubLevel()) return false;
    // An object with a visual state machine or without a waypoint is ruled out whatever its state
    // would answer.
    if (!_aviabilityHandler->IsLightAvailable() || !IsInteractable() || _fsm != nullptr || _wayPoint == nullptr) {
        return false;
    }
    auto* provider = StateAs<IFireworksStrikeProvider>();
    return provider != nullptr && provider->CanBeFireworkRocketTarget() && gameObject().activeSelf();
}

Vector3 StateController::GetTapResourceSpawnPosition() {
    if (auto* provider = StateAs<IFireworksStrikeProvider>()) return provider->GetTapResourceSpawnPosition();
    return transform().position();
}

// The state hears of the hit in any case, but its progress changes only if CancelTask succeeds, so
// a task that could not be cancelled keeps the state it was working on.
void StateController::OnFireworkRocketHit() {
    if (auto* provider = StateAs<IFireworksStrikeProvider>()) provider->OnFireworkRocketHit();
    if (!CancelTask()) return;
    auto* base = StateAs<BaseState>();
    // States that ask for it are carried through several steps by one hit. Otherwise the single
    // attempt at the end of the method is made.
    if (base != nullptr && base->ToLastStateAfterFireworkRocketHit()) {
        // The walk keeps its own index whatever the steps do to the current state.
        for (std::size_t i = static_cast<std::size_t>(std::max(_currentState, 0)); i < States.size(); ++i) {
            IState* state = States[i];
            auto* strike = dynamic_cast<IFireworksStrikeProvider*>(state);
            auto* target = dynamic_cast<IInteractableTarget*>(state);
            // The test looks at the state under the walk's index, while the call below works on
            // the controller's current state. Both start at the same index.
            if (strike != nullptr && strike->CanBeFireworkRocketTarget() && target != nullptr &&
                target->IsInteractable()) {
                // When the state accepts the change, this runs the same finish steps as ordinary
                // work, signals included.
                TryChangeStateAfterFireworkRocketHit();
            } else if (dynamic_cast<AnimationAfterInteractState*>(state) != nullptr) {
                // An animation state that follows an interaction is stepped over, so the walk can
                // go on to the next strikeable state.
                NextState();
            } else {
                // The first state that is neither strikeable nor such an animation ends the walk,
                // and later states are not examined.
                break;
            }
        }
        return;
    }
    TryChangeStateAfterFireworkRocketHit();
}

// The start is announced before the state is asked to change. The finish, with a multiplier of 1,
// follows only if the state reports success.
bool StateController::TryChangeStateAfterFireworkRocketHit() {
    OnInteractionStarted();
    auto* provider = StateAs<IFireworksStrikeProvider>();
    if (provider != nullptr && provider->TryChangeStateAfterFireworkRocketHit()) {
        OnInteractionFinished(1);
        return true;
    }
    return false;
}

Vector3 StateController::GetEventItemSpawnPosition() {
    if (auto* provider = StateAs<IEventItemProvider>()) return provider->GetEventItemSpawnPosition();
    return transform().position();
}

void StateController::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IBoosterProvider*>(state)) provider->AppliedBooster(settings);
    }
}

// AppliedBooster reaches the whole list, but this reads the current state only. Null means that
// the state does not take boosters, which differs from an empty list.
const std::vector<meta::BoosterSceneHandler::Settings>* StateController::GetAppliedBoosters() {
    auto* provider = StateAs<IBoosterProvider>();
    return provider != nullptr ? provider->GetAppliedBoosters() : nullptr;
}

void StateController::AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) {
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IBonusProvider*>(state)) provider->AppliedBonus(bonusType, stacks);
    }
}

void StateController::RemoveBonus(core::BonusType bonusType) {
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IBonusProvider*>(state)) provider->RemoveBonus(bonusType);
    }
}

EWorkerType StateController::GetWorkerType() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->WorkerType : EWorkerType{};
}

EHandleType StateController::GetHandleType() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->HandleType : EHandleType::Tap;
}

std::int32_t StateController::GetWorkerCount() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->WorkerCount : 0;
}

ResourceStacks StateController::GetRequireResourceStack() { return ReadRequireResourceStack(); }

// Takes the current state's cost and lowers it by matching discounts. A cost of 5 of type A and 2
// of type B with a discount of 3 on A gives 2 and 2. Discounts on types missing from the cost have
// no effect.
const ResourceStacks& StateController::ReadRequireResourceStack() {
    const ResourceStacks& cost = ReadCostResources();
    auto* discount = StateAs<IAdditionalResourcesProvider>();
    // Without a discount the state's own list is returned and nothing is copied, so the result
    // does not always refer to _readRequire.
    if (discount == nullptr || !discount->IsDiscountResources()) return cost;
    const ResourceStacks discounts = discount->GetDiscountResources();
    // The buffer is refilled from the full cost on each call. Subtracting from the previous result
    // would apply the discount again with every read.
    _readRequire = cost;
    for (ResourceStack& stack : _readRequire) {
        for (const ResourceStack& off : discounts) {
            if (off.ResourceType == stack.ResourceType) {
                stack.ResourceCount -= off.ResourceCount;
                // Only the first discount entry of a type counts, so a second entry for the same
                // type is ignored.
                break;
            }
        }
    }
    return _readRequire;
}

void StateController::RecalculateSubLevel() {
    if (_subLevelManager != nullptr) SetSubLevelType(_subLevelManager->GetSubLevelTypeForObject(transform().position()));
}

// A state without ITaskStateProvider gets true here and in IsCheckPathToTarget, but false from the
// two custom ability queries below. Keep this in mind before making the null checks uniform.
bool StateController::IsAllWorkersAtOnce() {
    auto* provider = StateAs<ITaskStateProvider>();
    return provider == nullptr || provider->IsAllWorkersAtOnce();
}

ECancelCommandType StateController::GetCancelType() {
    auto* provider = StateAs<ITaskStateProvider>();
    return provider != nullptr ? provider->GetCancelType() : ECancelCommandType::Task;
}

bool StateController::IsCheckPathToTarget() {
    auto* provider = StateAs<ITaskStateProvider>();
    return provider == nullptr || provider->IsCheckPathToTarget();
}

bool StateController::IsCheckCustomAbilityCreateTask() {
    auto* provider = StateAs<ITaskStateProvider>();
    return provider != nullptr && provider->IsCheckCustomAbilityCreateTask();
}

bool StateController::CheckCustomAbilityCreateTask() {
    auto* provider = StateAs<ITaskStateProvider>();
    return provider != nullptr && provider->CheckCustomAbilityCreateTask();
}

void StateController::AttachToPath() {
    if (_wayPoint != nullptr) _pathGraph->ToggleGameObjectAttachment(_wayPoint, &gameObject(), true);
}

void StateController::DetachFromPath() {
    if (_wayPoint == nullptr) return;
    // The signal is fired before the graph is changed, so listeners run while the object is still
    // attached to its waypoint.
    _signalBus->Fire(InteractableDeattachedSignal{this});
    _pathGraph->ToggleGameObjectAttachment(_wayPoint, &gameObject(), false);
}

// Both helpers work on _wayPoint, so the old point must be released before the field is
// overwritten. Passing null leaves the object off the path, and a move between two points also
// fires the detach signal.
void StateController::SetWayPoint(WayPoint* point) {
    DetachFromPath();
    _wayPoint = point;
    AttachToPath();
}

ResourceStacks StateController::GetProvidedResources() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

ResourceStacks StateController::GetProvidedResourcesForDeadlockManager() {
    ResourceStacks provided;
    GetProvidedResourcesForDeadlockManager(provided);
    return provided;
}

// The caller's list is replaced, not added to. It is cleared when there are no balance settings,
// so that contents from an earlier call do not remain.
void StateController::GetProvidedResourcesForDeadlockManager(ResourceStacks& out) {
    auto balance = GetBalanceSettings();
    if (balance != nullptr) {
        out = balance->Give;
    } else {
        out.clear();
    }
}

// Goes through ReadRequireResourceStack, so discounts are already taken off. GetCostResources
// gives the cost as the state reports it.
ResourceStacks StateController::GetConsumedResources() {
    ResourceStacks consumed;
    GetConsumedResources(consumed);
    return consumed;
}

ResourceStacks StateController::GetCostResources() {
    auto* provider = StateAs<Game::Interfaces::IResourceProvider>();
    return provider != nullptr ? provider->GetCostResources() : ResourceStacks{};
}

const ResourceStacks& StateController::ReadCostResources() {
    // The empty list is static because the method returns a reference, and a local one would be
    // gone by the time the caller read it.
    static const ResourceStacks kNoCost;
    auto* provider = StateAs<Game::Interfaces::IResourceProvider>();
    return provider != nullptr ? provider->ReadCostResources() : kNoCost;
}

std::shared_ptr<DropResources> StateController::GetDropResources() {
    auto* provider = StateAs<Game::Interfaces::IResourceProvider>();
    return provider != nullptr ? provider->GetDropResources() : nullptr;
}

namespace {

// The Cost (or Give) of every interactable state that has balance settings.
ResourceStacks CollectOverStates(const std::vector<IState*>& states, bool cost) {
    ResourceStacks result;
    for (IState* state : states) {
        auto* target = dynamic_cast<IInteractableTarget*>(state);
        if (target == nullptr || !target->IsInteractable()) continue;
        auto* provider = dynamic_cast<IBalanceSettingsProvider*>(state);
        if (provider == nullptr) continue;
        // This shared pointer must stay in scope until the insert below, since the stacks are read
        // by reference from the settings it holds.
        auto balance = provider->GetBalanceSettings();
        if (balance == nullptr) continue;
        const ResourceStacks& stacks = cost ? balance->Cost : balance->Give;
        // Entries are appended without being merged: two states that each cost 2 of one type give
        // two entries of 2, not one of 4. Callers that need totals must add them up.
        result.insert(result.end(), stacks.begin(), stacks.end());
    }
    return result;
}

}  // namespace

// Reads the Cost of the balance settings directly, so the discounts of ReadRequireResourceStack
// are not included.
ResourceStacks StateController::GetAllConsumedResources() { return CollectOverStates(States, true); }
ResourceStacks StateController::GetAllProvidedResources() { return CollectOverStates(States, false); }

// Asks every state that is a resource provider, whether or not it is interactable now, unlike
// GetAllProvidedResources. Entries of the same type are not merged here either.
ResourceStacks StateController::GetProvidedResourcesForAttention() {
    ResourceStacks result;
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<Game::Interfaces::IResourceProvider*>(state)) {
            const ResourceStacks stacks = provider->GetProvidedResources();
            result.insert(result.end(), stacks.begin(), stacks.end());
        }
    }
    return result;
}

ResourceStacks StateController::GetGiveResources() {
    auto* provider = StateAs<IWinProvider>();
    return provider != nullptr ? provider->GetGiveResources() : ResourceStacks{};
}

bool StateController::IsInteractaion() {
    auto* base = StateAs<BaseState>();
    return base != nullptr && base->IsInteractaion();
}

void StateController::NotifyStartTask() {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyStartTask();
}
void StateController::NotifyPathBlocked() {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyPathBlocked();
}
void StateController::NotifyCanProvideResources(bool softMode) {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyCanProvideResources(softMode);
}
void StateController::NotifyFailedTask(ETaskFailedReason reason) {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyFailedTask(reason);
    SendFsmEvent("TASK_FAILED");
    // A lack of resources sends this event in addition to the general one above, so a visual state
    // machine can react to either.
    if (IsNotEnoughResources(reason)) SendFsmEvent("TASK_FAILED_BY_RESOURCES");
}
void StateController::NotifyHighlightGoal() {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyHighlightGoal();
}
void StateController::NotifyHighlightEntity() {
    if (auto* provider = StateAs<IPlayerNotifyController>()) provider->NotifyHighlightEntity();
}
const HighlightSettings* StateController::GetHighlightSettings() {
    auto* provider = StateAs<IPlayerNotifyController>();
    return provider != nullptr ? provider->GetHighlightSettings() : nullptr;
}

bool StateController::IsShowingHint() {
    auto* provider = StateAs<ui::IHintProvider>();
    return provider != nullptr && provider->IsShowingHint();
}
void StateController::OnHintShown(ui::UIHint* hint) {
    if (auto* provider = StateAs<ui::IHintProvider>()) provider->OnHintShown(hint);
}
Vector3 StateController::GetHintPosition(EHintPositionType side) {
    if (auto* provider = StateAs<ui::IHintProvider>()) return provider->GetHintPosition(side);
    return transform().position();
}
const OutlineSettings* StateController::GetOutlineSettings() {
    auto* provider = StateAs<IOutlineProvider>();
    return provider != nullptr ? provider->GetOutlineSettings() : nullptr;
}
Vector3 StateController::GetOutlinePosition() {
    if (auto* provider = StateAs<IOutlineProvider>()) return provider->GetOutlinePosition();
    return transform().position();
}
bool StateController::IsShowingOutline() {
    auto* provider = StateAs<IOutlineProvider>();
    return provider != nullptr && provider->IsShowingOutline();
}
bool StateController::IsCheckPath() {
    auto* provider = StateAs<IOutlineProvider>();
    return provider != nullptr && provider->IsCheckPath();
}
std::shared_ptr<const BalanceSettings> StateController::GetBalanceSettings() {
    auto* provider = StateAs<IBalanceSettingsProvider>();
    return provider != nullptr ? provider->GetBalanceSettings() : nullptr;
}
Vector3 StateController::GetFXPosition() {
    if (auto* provider = StateAs<IFXSettingsProvider>()) return provider->GetFXPosition();
    return transform().position();
}
Vector3 StateController::GetProgressBarPosition() {
    if (auto* provider = StateAs<IProgressBarSettingsProvider>()) return provider->GetProgressBarPosition();
    return transform().position();
}
Vector3 StateController::GetRoundProgressBarPosition() {
    if (auto* provider = StateAs<IProgressBarSettingsProvider>()) return provider->GetRoundProgressBarPosition();
    return transform().position();
}
Vector3 StateController::GetTaskMarkerPosition() {
    if (auto* provider = StateAs<ITaskMarkerPositionProvider>()) return provider->GetTaskMarkerPosition();
    return transform().position();
}
Vector3 StateController::GetCancelButtonPosition() {
    if (auto* provider = StateAs<ITaskMarkerPositionProvider>()) return provider->GetCancelButtonPosition();
    return transform().position();
}
Vector3 StateController::GetGoalAttentionPosition() {
    if (auto* provider = StateAs<IGoalAttentionSettingsProvider>()) return provider->GetGoalAttentionPosition();
    return transform().position();
}
Vector3 StateController::GetHammerBonusIconPosition() {
    if (auto* provider = StateAs<IHammerBonusProvider>()) return provider->GetHammerBonusIconPosition();
    return transform().position();
}
EHintPositionType StateController::GetHintTutorialPosition() {
    auto* provider = StateAs<IHintTutorialProvider>();
    return provider != nullptr ? provider->GetHintTutorialPosition() : EHintPositionType::Down;
}
platform::engine::Bounds StateController::GetBounds() {
    if (auto* provider = StateAs<IBounds>()) return provider->GetBounds();
    return platform::engine::Bounds(transform().position(), Vector3(1, 1, 1));
}

platform::engine::SceneObject* StateController::GetInputGameObject() {
    auto* base = StateAs<BaseState>();
    // Two cases lead to the controller's own object: the current state is not a BaseState, or it
    // is one but names no input object. The result is therefore never null.
    platform::engine::SceneObject* object = base != nullptr ? base->GetInputGameObject() : nullptr;
    return object != nullptr ? object : &gameObject();
}

app::EInputType StateController::GetInputType() {
    auto* base = StateAs<BaseState>();
    return base != nullptr ? base->GetInputType() : app::EInputType::Simple;
}

void StateController::SetSpeedMultiplier(float multiplier) {
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IRecoveryBonusProvider*>(state)) provider->SetSpeedMultiplier(multiplier);
    }
}

// Every provider is called, even after one has answered. The result is that of the last provider
// in the list, so true followed by false gives false, and a list without providers gives false.
bool StateController::TrySetSpeedMultiplier(float multiplier) {
    bool answer = false;
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IRecoveryBonusProvider*>(state)) {
            answer = provider->TrySetSpeedMultiplier(multiplier);
        }
    }
    return answer;
}

// Only the current state is lit, and the flag is set even if that state has no light effect.
// EnterCurrent does not repeat this light for later states, as it does the restorable one.
void StateController::StartLighting() {
    if (auto* provider = StateAs<IBonusEffectProvider>()) provider->StartLighting();
    _isLight = true;
}

void StateController::StopLighting() {
    // The whole list is covered because the state that was lit may no longer be the current one.
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IBonusEffectProvider*>(state)) provider->StopLighting();
    }
    _isLight = false;
}

void StateController::StartLightRestorable() {
    if (auto* provider = StateAs<IBonusEffectProvider>()) provider->StartLightRestorable();
    _isLightRestorable = true;
}

void StateController::StopLightRestorable() {
    for (IState* state : States) {
        if (auto* provider = dynamic_cast<IBonusEffectProvider*>(state)) provider->StopLightRestorable();
    }
    // Clearing the flag is what keeps EnterCurrent from starting the effect again on the next
    // state.
    _isLightRestorable = false;
}

// The object goes through its farewell steps before Destroy is called: the visual state machine is
// told, the path is released, and then the destroyed signal lets listeners drop it.
void StateController::SafeDestroy() {
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    DetachFromPath();
    // The task manager ends this target's tasks here, while it still exists.
    if (_signalBus != nullptr) _signalBus->Fire(InteractableDestroyedSignal{this});
    if (auto* base = StateAs<BaseState>()) {
        // The object exists until the end of the frame, so the state is marked as not interactable
        // for the time that remains.
        base->Interactable = false;
    } else {
        // With the waypoint cleared, later calls to AttachToPath or DetachFromPath do nothing.
        _wayPoint = nullptr;
    }
    platform::engine::Object::Destroy(&gameObject());
}

void StateController::SendFsmEvent(std::string_view eventName) {
    // Many objects have no visual state machine, so callers may send events without checking for
    // one.
    if (_fsm != nullptr) _fsm->SendEvent(eventName);
}

void StateController::UpdateAviability() { _aviabilityHandler->UpdateAviability(); }

void StateController::UpdateOutline() { _signalBus->TryFire(fx::OutlineUpdatedSignal{this}); }

void StateController::OnDestroyed() {
    // Undoes the registration made at the end of Construct, before the base class does its own
    // teardown.
    UnregisterFromSubLevels();
    MapEntity::OnDestroyed();
}

}  // namespace level
