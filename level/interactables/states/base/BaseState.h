#pragma once
// The base of every interactable state: a component on its own child object
// of the interactable, carrying the designer records of one state and a
// default answer to every query the controller forwards.
//
// Protocol: the interactable's sub-container injects it (Construct: the
// controller and its services, the effects and sound players, the scene
// manager and the save manager for the level group), then the controller
// calls Init (start position, sub-level), Enter and Exit around the time the
// state is current, Tick or PauseTick every frame, and passes on the
// interactions that workers and taps drive. Kinds override what differs and
// call the base where they need its behaviour. A kind with its own Construct
// names the base: `using InjectBase = BaseState;`.
//
// Enter starts the state's idle loop (after its enter sound); Exit stops it,
// so a state entered again never stacks a second loop.

#include "app/input/EInputType.h"
#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/controller/IPathController.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IAdditionalResourcesProvider.h"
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
#include "level/interactables/providers/IPathSettingsProvider.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/IProgressBarSettingsProvider.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/providers/ISubLevelProvider.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/providers/IWinProvider.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Sequence.h"
#include "ui/hud/hints/IHintProvider.h"

#include <memory>
#include <vector>

namespace app {
class SceneManager;
}
namespace fx {
class AudioManager;
class FXDropResourcesManager;
class FXFloatingResourcesManager;
class FXPlayer;
class PlayableAudio;
}  // namespace fx
namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class Renderer;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace level {

class AviabilityHandler;
class MaterialAnimator;
class ResourceManager;
class SkeletonAnimationWaitInteractHandler;

class BaseState : public platform::engine::Behaviour,
                  public IState,
                  public IBalanceSettingsProvider,
                  public IPathSettingsProvider,
                  public IInteractableTarget,
                  public Game::Interfaces::IResourceProvider,
                  public IPlayerNotifyController,
                  public IBounds,
                  public ui::IHintProvider,
                  public IFXSettingsProvider,
                  public IProgressBarSettingsProvider,
                  public ITaskMarkerPositionProvider,
                  public IBonusEffectProvider,
                  public IHammerBonusProvider,
                  public IFireworksStrikeProvider,
                  public IGoalAttentionSettingsProvider,
                  public IOutlineProvider,
                  public IBoosterProvider,
                  public IBonusProvider,
                  public ITaskStateProvider,
                  public IWinProvider,
                  public IHintTutorialProvider,
                  public IAdditionalResourcesProvider,
                  public IEventItemProvider {
public:
    // Designer records.
    level::TaskMarkerSettings TaskMarkerSettings;
    Game::Entities::Settings::AudioSettings AudioSettings;
    std::shared_ptr<const level::BalanceSettings> BalanceSettings;
    std::shared_ptr<const level::BalanceSettings> BalanceSettingsGroupB;
    level::FXSettings FXSettings;
    level::HintSettings HintSettings;
    level::PathSettings PathSettings;
    level::ProgressBarSettings ProgressBarSettings;
    level::HammerBonusSettings HammerBonusSettings;
    level::GoalAttentionSettings GoalAttentionSettings;
    level::OutlineSettings OutlineSettings;
    level::HighlightSettings HighlightSettings;
    level::AppearanceSettings AppearanceSettings;
    level::HintTutorialSettings HintTutorialSettings;
    // Whether the player may start work on the state; controllers switch it.
    bool Interactable = true;
    bool IsHammerBonusAviable = true;
    bool CanBeRocketTarget = false;
    bool ToLastStateAfterRocketHit = false;
    platform::engine::Vector3 TapResourceSpawnPosition;
    platform::engine::Vector3 EventItemSpawnPosition;
    // Which balance record GetBalanceSettings answers; Construct decides.
    bool UseDefaultBalanceSettings = true;

    // Fails in normal play (an initialised scene manager) for an interactable
    // state without a balance record.
    void Construct(platform::di::Lazy<IStateController> stateController, AviabilityHandler* aviabilityHandler,
                   platform::di::Lazy<IPathController> pathController, platform::signals::SignalBus& signalBus,
                   platform::di::Lazy<ISubLevelProvider> levelProvider, MaterialAnimator* materialAnimator,
                   save::ISaveManager* saveManager, ResourceManager* resourceManager, fx::AudioManager* audioManager,
                   fx::FXPlayer* fxPlayer, fx::FXDropResourcesManager* fxDropResourcesManager,
                   fx::FXFloatingResourcesManager* fxFloatingResourcesManager, app::SceneManager* sceneManager);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // IState
    void Init() override;
    void Enter() override;
    void Tick() override {}
    void Exit() override;
    platform::engine::SceneObject* GetGameObject() override;
    // The position taken by Init; the object's current one while that is the origin.
    platform::engine::Vector3 GetPosition() override;
    void PauseTick() override {}

    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override;
    level::PathSettings& GetPathSettings() override { return PathSettings; }

    // IInteractableTarget
    void OnInteractionStarted() override;
    void OnInteractionProcessed(std::string_view eventName) override;
    void OnInteractionFinished(int multiplier) override;
    bool IsLightAvailable() override;
    bool IsInteractable() override;
    bool IsAvailable() override;
    bool IsAvailableForDeadlockManager() override { return IsAvailable(); }
    bool IsInteractableOrWorking() override { return IsInteractable(); }
    bool IsInteractableOrWorkingForDeadlockManager() override { return IsInteractableOrWorking(); }
    bool IsProvideCustomPipeline() override { return false; }
    // Fails: only kinds that answer IsProvideCustomPipeline build pipelines.
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    bool IsProvideCustomPostPipeline() override { return false; }
    void ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                     bool isPrimaryMode) override;
    void OnInteractionCancelled() override;
    virtual bool IsInteractaion() { return _isInteractaion; }
    virtual bool IsPathAvailable();

    // Game::Interfaces::IResourceProvider
    ResourceStacks GetProvidedResources() override;
    ResourceStacks GetCostResources() override;
    const ResourceStacks& ReadCostResources() override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() override;
    void GetProvidedResourcesForDeadlockManager(ResourceStacks& out) override;

    // IPlayerNotifyController
    void NotifyStartTask() override { NotifyDefault(); }
    void NotifyPathBlocked() override { NotifyDefault(); }
    void NotifyCanProvideResources(bool softMode) override;
    void NotifyFailedTask(ETaskFailedReason reason) override {
        (void)reason;
        NotifyDefault();
    }
    void NotifyHighlightGoal() override;
    void NotifyHighlightEntity() override;
    const level::HighlightSettings* GetHighlightSettings() override { return &HighlightSettings; }

    platform::engine::Bounds GetBounds() override;

    // ui::IHintProvider
    bool IsShowingHint() override;
    void OnHintShown(ui::UIHint* hint) override;
    platform::engine::Vector3 GetHintPosition(EHintPositionType side) override;

    platform::engine::Vector3 GetFXPosition() override;
    platform::engine::Vector3 GetProgressBarPosition() override;
    platform::engine::Vector3 GetRoundProgressBarPosition() override;
    platform::engine::Vector3 GetTaskMarkerPosition() override;
    platform::engine::Vector3 GetCancelButtonPosition() override;

    // IBonusEffectProvider
    // Nothing here; regrowing and producing states flash.
    void StartLightRestorable() override {}
    void StopLightRestorable() override {}
    // The hammer's wobble.
    void StartLighting() override;
    void StopLighting() override;
    bool IsLight() override { return _isLight; }
    bool IsLightRestorable() override { return _isLightRestorable; }

    // IHammerBonusProvider
    bool IsAvailableBonus() override;
    void ApplyHammerBonus(float multiplier) override;
    void SetApplyingBonus(bool flag) override { _isApplyingBonus = flag; }
    platform::engine::Vector3 GetHammerBonusIconPosition() override;

    // IFireworksStrikeProvider
    bool CanBeFireworkRocketTarget() override;
    platform::engine::Vector3 GetTapResourceSpawnPosition() override;
    void OnFireworkRocketHit() override;
    bool TryChangeStateAfterFireworkRocketHit() override;
    virtual bool ToLastStateAfterFireworkRocketHit() { return ToLastStateAfterRocketHit; }

    platform::engine::Vector3 GetGoalAttentionPosition() override;

    // IOutlineProvider
    const level::OutlineSettings* GetOutlineSettings() override { return &OutlineSettings; }
    platform::engine::Vector3 GetOutlinePosition() override;
    bool IsShowingOutline() override;
    bool IsCheckPath() override { return true; }

    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    const std::vector<meta::BoosterSceneHandler::Settings>* GetAppliedBoosters() override { return &_appliedBoosters; }
    void AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(core::BonusType bonusType) override;

    // ITaskStateProvider
    bool IsAllWorkersAtOnce() override { return true; }
    ECancelCommandType GetCancelType() override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() override { return true; }
    bool IsCheckCustomAbilityCreateTask() override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }

    // IWinProvider: what the state gives, when it costs nothing.
    ResourceStacks GetGiveResources() override;
    void ToEndState() override {}

    EHintPositionType GetHintTutorialPosition() override { return HintTutorialSettings.HintPosition; }

    // IAdditionalResourcesProvider
    bool IsDiscountResources() override { return _isDiscountResources; }
    ResourceStacks GetDiscountResources() override { return _discountResourcesStack; }
    bool IsAdditionalResources() override { return _isAdditionalResources; }
    ResourceStacks GetAdditionalResources() override { return _additionalResourceStacks; }

    platform::engine::Vector3 GetEventItemSpawnPosition() override;

    // What the input managers see of the state (the controller forwards it).
    virtual app::EInputType GetInputType() { return app::EInputType::Simple; }
    // The object input on the state stands for; nullptr: the controller's own.
    virtual platform::engine::SceneObject* GetInputGameObject() { return nullptr; }

    // Drop icons and push into the level stock (and the additional yield as
    // gold), then the rising numbers; nothing for an empty list.
    virtual void DropResources(const platform::engine::Vector3& position, const ResourceStacks& resources);

    // An endless wobble of the state's own object (7, 0, -7, 0 degrees,
    // 0.08 s a step); a second start while it plays does nothing. Stop turns
    // it back to 0 over 0.1 s.
    virtual void StartJolting();
    virtual void StopJolting();

    // Small cues: Punch (scale and position), Rotate (a rotation punch), both
    // skipped while any tween runs on the object; Jump with each work beat
    // (a skeletal replay where the state has one, else JumpTween).
    virtual void Punch();
    virtual void Rotate();
    virtual void Jump();
    // A hop of 0.3 up and back; nothing while the last one still plays.
    void JumpTween();
    // The outline anchor of a mirrored object is mirrored too.
    platform::engine::Vector3 FlipOnX(const platform::engine::Vector3& offset);
    ESubLevelType GetCurrentSubLevel();

    platform::anim::SkeletonAnimation* GetAnimator() const { return _animator; }
    void SetInteractable(bool flag) { Interactable = flag; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Single play on the sound mixer, no time-out; nullptr for an absent clip.
    fx::PlayableAudio* PlayOnce(const std::string& clip);
    // The effect at the position; nothing for an absent template.
    void PlayFX(const std::string& effectTemplate, const platform::engine::Vector3& position, float timeout);
    void NotifyDefault();
    bool IsSuperWorkerApplied() const { return _isSuperWorkerApplied; }

    platform::di::Lazy<IStateController> _stateController;
    AviabilityHandler* _aviabilityHandler = nullptr;
    platform::di::Lazy<IPathController> _pathController;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::di::Lazy<ISubLevelProvider> _levelProvider;
    MaterialAnimator* _materialAnimator = nullptr;
    ResourceManager* _resourceManager = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    fx::FXPlayer* _fxPlayer = nullptr;
    fx::FXDropResourcesManager* _fxDropResourcesManager = nullptr;
    fx::FXFloatingResourcesManager* _fxFloatingResourcesManager = nullptr;
    platform::engine::Renderer* _renderer = nullptr;
    platform::anim::SkeletonAnimation* _animator = nullptr;
    std::vector<platform::anim::SkeletonAnimation*> _animators;
    // The waiting/working pair on the state's own object, when it has one.
    SkeletonAnimationWaitInteractHandler* _skAnimationWaitInteractHandler = nullptr;

    bool _isReturnHome = true;
    platform::engine::Vector3 _initializePosition;
    bool _isIgnoreOnFinishedFX = false;
    bool _isInteractaion = false;
    std::vector<meta::BoosterSceneHandler::Settings> _appliedBoosters;
    bool _isSuperWorkerApplied = false;
    bool _isDiscountResources = false;
    ResourceStacks _discountResourcesStack;
    bool _isAdditionalResources = false;
    ResourceStacks _additionalResourceStacks;
    bool _isApplyingBonus = false;
    bool _isLight = false;
    bool _isLightRestorable = false;
    platform::tween::Sequence _jumpTweenSequence;
    platform::tween::Sequence _joltingTweenSequence;
    // The idle loop Enter started (or queued behind the enter sound).
    fx::PlayableAudioRef _idleAudio;

private:
    void ReplayFromStart(platform::anim::SkeletonAnimation& animation);

    // The record ReadCostResources last answered from.
    std::shared_ptr<const level::BalanceSettings> _readCostBalance;
};

}  // namespace level
