#pragma once
// The interactable on the level map: a map entity with an ordered array of
// states, exactly one of them current (only its object is active). Tasks
// target it, workers finish their work at it, and it answers the queries of
// tasks, HUD, goals, bonuses and the deadlock detector by asking its current
// state (a state that lacks an interface gets the default answer).
//
// Protocol: the interactable's sub-container injects Construct (waypoint,
// states, start index, sub-level registration) and calls Initialize (states
// initialised, start state entered, InteractableCreatedSignal and
// StateChangedSignal). Every frame Tick ticks the current state in Gameplay
// (any game state with IsIgnoreGameState) while not paused, else gives it
// PauseTick. NextState, SetState and the finish of a work drive the states;
// leaving the last state through NextState destroys the object at the end of
// the frame. Signals go on the object's own bus; the level-declared ones
// pass on to the level bus. Named events go to the object's visual state
// machine when it has one.

#include "level/interactables/controller/IPathController.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IBonusEffectProvider.h"
#include "level/interactables/providers/IBonusProvider.h"
#include "level/interactables/providers/IBoosterProvider.h"
#include "level/interactables/providers/IBounds.h"
#include "level/interactables/providers/IEventItemProvider.h"
#include "level/interactables/providers/IFXSettingsProvider.h"
#include "level/interactables/providers/IFireworksStrikeProvider.h"
#include "level/interactables/providers/IGoalAttentionSettingsProvider.h"
#include "level/interactables/providers/IHammerBonusProvider.h"
#include "level/interactables/providers/IHintTutorialProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/IProgressBarSettingsProvider.h"
#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/providers/IResourceAttentionProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/providers/ISubLevelProvider.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/providers/IUpdateStateIconProvider.h"
#include "level/interactables/providers/IWinProvider.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "app/input/EInputType.h"
#include "ui/hud/hints/IHintProvider.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::fsm {
class StateMachineComponent;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class AviabilityHandler;
class IPathGraph;
class IState;
class TaskManager;
class WayPoint;

class StateController : public MapEntity,
                        public ITaskTarget,
                        public ITaskStateProvider,
                        public IInteractableTarget,
                        public IStateController,
                        public IPathController,
                        public Game::Interfaces::IResourceProvider,
                        public IResourceConsumer,
                        public IPlayerNotifyController,
                        public IGoalTarget,
                        public IFXSettingsProvider,
                        public IResourceAttentionProvider,
                        public IBounds,
                        public ui::IHintProvider,
                        public IBalanceSettingsProvider,
                        public IProgressBarSettingsProvider,
                        public ITaskMarkerPositionProvider,
                        public IRecoveryBonusProvider,
                        public IBonusEffectProvider,
                        public IUpdateStateIconProvider,
                        public IHammerBonusProvider,
                        public IFireworksStrikeProvider,
                        public IPathBlockedProvider,
                        public IGoalAttentionSettingsProvider,
                        public IOutlineProvider,
                        public IBoosterProvider,
                        public IBonusProvider,
                        public IWinProvider,
                        public IHintTutorialProvider,
                        public ISubLevelProvider,
                        public IEventItemProvider {
public:
    using InjectBase = MapEntity;

    // Designer fields.
    int StartState = 0;
    std::vector<IState*> States;
    bool IsItemEventTargetObject = false;
    std::string AchievementTag;
    bool IsIgnoreDeactiveOnSubLevel = false;
    bool IsIgnoreGameState = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Construct(std::vector<IState*> states, IPathGraph& pathGraph, app::GamePauseManager& gamePauseManager,
                   SubLevelManager& subLevelManager, AviabilityHandler& aviabilityHandler,
                   platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                   TaskManager* taskManager);
    void Initialize() override;

    IState* CurrentState() const;

    // Steps (virtual slots 2-6).
    void NextState() override;
    void SetState(int stateIndex) override;
    void ToEndState() override;
    bool IsLastState() override;
    bool IsPreLastState() override;

    // IInteractableTarget
    void OnInteractionStarted() override;
    void OnInteractionProcessed(std::string_view eventName) override;
    void OnInteractionFinished(int multiplier) override;
    bool IsLightAvailable() override;
    bool IsInteractable() override;
    bool IsAvailable() override;
    bool IsAvailableForDeadlockManager() override { return IsAvailable(); }
    bool IsInteractableOrWorking() override;
    bool IsInteractableOrWorkingForDeadlockManager() override { return IsInteractableOrWorking(); }
    // The own object; nullptr once it is being destroyed.
    platform::engine::SceneObject* GetGameObject() override;
    bool IsProvideCustomPipeline() override;
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    bool IsProvideCustomPostPipeline() override;
    void ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                     bool isPrimaryMode) override;
    void OnInteractionCancelled() override;

    // IGoalTarget
    bool IsCountGoals() override { return true; }
    std::string GetGoalTag() override { return GoalTag; }
    // IHammerBonusProvider
    bool IsAvailableBonus() override;
    void ApplyHammerBonus(float multiplier) override;
    void SetApplyingBonus(bool flag) override;
    platform::engine::Vector3 GetHammerBonusIconPosition() override;
    // True when no task is held for this target, else whether cancelling it worked.
    virtual bool CancelTask();
    // IFireworksStrikeProvider
    bool CanBeFireworkRocketTarget() override;
    platform::engine::Vector3 GetTapResourceSpawnPosition() override;
    void OnFireworkRocketHit() override;
    bool TryChangeStateAfterFireworkRocketHit() override;
    platform::engine::Vector3 GetEventItemSpawnPosition() override;
    // Boosters and bonuses go to every state that takes them, in array order.
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    const std::vector<meta::BoosterSceneHandler::Settings>* GetAppliedBoosters() override;
    void AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(core::BonusType bonusType) override;

    // ITaskTarget
    EWorkerType GetWorkerType() override;
    EHandleType GetHandleType() override;
    ESubLevelType GetSubLevelType() override { return MapEntity::GetSubLevelType(); }
    ESubLevelType GetInitSubLevelType() override { return MapEntity::GetInitSubLevelType(); }
    std::int32_t GetWorkerCount() override;
    ResourceStacks GetRequireResourceStack() override;
    // The same list read in place: valid until the next read or state change.
    const ResourceStacks& ReadRequireResourceStack();
    bool IsInputAvailable() override { return _isInputAvailable; }
    std::string GetAchievementTag() override { return AchievementTag; }
    void RecalculateSubLevel() override;

    // ITaskStateProvider
    bool IsAllWorkersAtOnce() override;
    ECancelCommandType GetCancelType() override;
    bool IsCheckPathToTarget() override;
    bool IsCheckCustomAbilityCreateTask() override;
    bool CheckCustomAbilityCreateTask() override;

    // IStateController
    IState* GetCurrentState() override { return CurrentState(); }
    const std::vector<IState*>& GetStates() override { return States; }
    int GetCurrentStateIndex() const { return _currentState; }
    int GetStatesCount() const { return static_cast<int>(States.size()); }
    bool IsSpotState() override;
    IState* GetPreviousState(IState* relative) override;

    // IPathController
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(WayPoint* point) override { return point == _wayPoint; }
    std::vector<WayPoint*> GetWayPoints() override { return {_wayPoint}; }
    void SetWayPoint(WayPoint* point) override;
    WayPoint* GetWayPoint() const { return _wayPoint; }

    // Resources
    ResourceStacks GetProvidedResources() override;
    ResourceStacks GetCostResources() override;
    const ResourceStacks& ReadCostResources() override;
    std::shared_ptr<DropResources> GetDropResources() override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() override;
    void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) override;
    ResourceStacks GetConsumedResources() override;
    void GetConsumedResources(ResourceStacks& out) override { out = ReadRequireResourceStack(); }
    ResourceStacks GetAllConsumedResources() override;
    virtual ResourceStacks GetAllProvidedResources();
    ResourceStacks GetProvidedResourcesForAttention() override;
    ResourceStacks GetGiveResources() override;

    virtual bool IsInteractaion();
    bool IsPathAvailable();

    // IPlayerNotifyController
    void NotifyStartTask() override;
    void NotifyPathBlocked() override;
    void NotifyCanProvideResources(bool softMode) override;
    void NotifyFailedTask(ETaskFailedReason reason) override;
    void NotifyHighlightGoal() override;
    void NotifyHighlightEntity() override;
    const HighlightSettings* GetHighlightSettings() override;

    // Hints, outline, anchors
    bool IsShowingHint() override;
    void OnHintShown(ui::UIHint* hint) override;
    platform::engine::Vector3 GetHintPosition(EHintPositionType side) override;
    const OutlineSettings* GetOutlineSettings() override;
    platform::engine::Vector3 GetOutlinePosition() override;
    bool IsShowingOutline() override;
    bool IsCheckPath() override;
    std::shared_ptr<const BalanceSettings> GetBalanceSettings() override;
    platform::engine::Vector3 GetFXPosition() override;
    platform::engine::Vector3 GetProgressBarPosition() override;
    platform::engine::Vector3 GetRoundProgressBarPosition() override;
    platform::engine::Vector3 GetTaskMarkerPosition() override;
    platform::engine::Vector3 GetCancelButtonPosition() override;
    platform::engine::Vector3 GetGoalAttentionPosition() override;
    EHintPositionType GetHintTutorialPosition() override;
    platform::engine::Bounds GetBounds() override;
    // Input: the current state's answers, else the own object and Simple.
    platform::engine::SceneObject* GetInputGameObject();
    app::EInputType GetInputType();

    bool IsPathWillUnblocked() override { return false; }
    bool IsPathWillBeUnlockedDuringGameplay() override { return false; }

    // Speed and light bonuses
    void SetSpeedMultiplier(float multiplier) override;
    bool TrySetSpeedMultiplier(float multiplier) override;
    void StartLighting() override;
    void StopLighting() override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;
    bool IsLight() override { return _isLight; }
    bool IsLightRestorable() override { return _isLightRestorable; }

    void SafeDestroy();
    void SendFsmEvent(std::string_view eventName);
    bool IsFSMExists() const { return _fsm != nullptr; }
    void InputToggle(bool flag) { _isInputAvailable = flag; }
    void UpdateAviability();
    void UpdateOutline();
    AviabilityHandler& GetAviabilityHandler() const { return *_aviabilityHandler; }
    platform::signals::SignalBus& GetSignalBus() const { return *_signalBus; }

protected:
    void Tick() override;
    void OnDestroyed() override;
    // The current state as interface I, or nullptr.
    // The cross-cast is cached per interface while the current state stays
    // the same object: handlers ask it on every signal, and a sideways
    // dynamic_cast over the many interfaces of a state is slow.
    template <class I>
    I* StateAs() const {
        IState* state = CurrentState();
        if (state == nullptr) return nullptr;
        const std::size_t slot = StateCastSlot<I>();
        if (slot >= _stateCasts.size()) _stateCasts.resize(slot + 1);
        StateCast& cast = _stateCasts[slot];
        if (cast.state != state) {
            cast.state = state;
            cast.as = const_cast<void*>(static_cast<const void*>(dynamic_cast<I*>(state)));
        }
        return static_cast<I*>(cast.as);
    }
    // Enters the state at the current index: activate, Enter, restorable light.
    void EnterCurrent();
    void ExitCurrent();
    void FireStateChanged();
    // Task-system and sub-level steps (StateControllerTasks.cpp).
    void FireComicsContext();
    void RegisterWithSubLevels();
    void UnregisterFromSubLevels();
    ESubLevelType ShownSubLevel() const;
    static bool IsNotEnoughResources(ETaskFailedReason reason);

    AviabilityHandler* _aviabilityHandler = nullptr;
    int _currentState = 0;
    platform::fsm::StateMachineComponent* _fsm = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    IPathGraph* _pathGraph = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    TaskManager* _taskManager = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
    WayPoint* _wayPoint = nullptr;
    bool _isInputAvailable = true;
    bool _isLight = false;
    bool _isLightRestorable = false;
    // The discounted cost ReadRequireResourceStack answered last.
    ResourceStacks _readRequire;

    struct StateCast {
        const IState* state = nullptr;
        void* as = nullptr;
    };
    static std::size_t NextStateCastSlot();
    template <class I>
    static std::size_t StateCastSlot() {
        static const std::size_t slot = NextStateCastSlot();
        return slot;
    }
    mutable std::vector<StateCast> _stateCasts;  // by StateCastSlot
};

}  // namespace level
