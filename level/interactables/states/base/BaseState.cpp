/*
 * Gives an interactable state its default behaviour: what it costs and yields, how it looks and
 * sounds while worked on, and how boosters change its numbers. Construct stores the services and
 * picks one of two balance records, which costs, yields, hints and drops then read through
 * GetBalanceSettings. Enter and Exit bracket the time the object is active and share one handle to
 * the idle loop. In between, OnInteractionStarted, OnInteractionProcessed and
 * OnInteractionFinished or OnInteractionCancelled drive the working flag, the beat animation and
 * the drop. AppliedBooster and AppliedBonus keep discount and extra stacks apart, and these are
 * merged into copies on demand, so the shared balance record stays untouched.
 */
#include "level/interactables/states/base/BaseState.h"

#include "app/scenes/SceneManager.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationWaitInteractHandler.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/ai/DropResources.h"
#include "meta/economy/BonusSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/hud/hints/UIHint.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <stdexcept>
#include <utility>

namespace level {

using platform::engine::Vector3;

// The lazy references are only stored here, not resolved, while the balance check and the
// component lookups run at once. The step that reads the save comes before the balance check
// because it decides which record that check sees.
void BaseState::Construct(platform::di::Lazy<IStateController> stateController, AviabilityHandler* aviabilityHandler,
                          platform::di::Lazy<IPathController> pathController, platform::signals::SignalBus& signalBus,
                          platform::di::Lazy<ISubLevelProvider> levelProvider, MaterialAnimator* materialAnimator,
                          save::ISaveManager* saveManager, ResourceManager* resourceManager,
                          fx::AudioManager* audioManager, fx::FXPlayer* fxPlayer,
                          fx::FXDropResourcesManager* fxDropResourcesManager,
                          fx::FXFloatingResourcesManager* fxFloatingResourcesManager, app::SceneManager* sceneManager) {
    _resourceManager = resourceManager;
    _stateController = stateController;
    _aviabilityHandler = aviabilityHandler;
    _pathController = pathController;
    _signalBus = &signalBus;
    _levelProvider = levelProvider;
    _materialAnimator = materialAnimator;
    _audioManager = audioManager;
    _fxPlayer = fxPlayer;
    _fxDropResourcesManager = fxDropResourcesManager;
    _fxFloatingResourcesManager = fxFloatingResourcesManager;
    save::ISaveStorage* storage = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    // Without an active storage the earlier values stand. With the field defaults that means the
    // default balance record and return-home mode, in which OnInteractionFinished drops nothing
    // itself.
    if (storage != nullptr) {
        // Group A uses the default record; the others the group-B one when there is one.
        UseDefaultBalanceSettings =
            storage->GetLevelGroup() == core::GameLevelGroup::A || BalanceSettingsGroupB == nullptr;
        _isReturnHome = storage->GetIsReturnHome();
    }
    // The record tested is the chosen one. Group A with only a group-B record throws, while
    // another group with only the default record passes, because the choice above falls back to
    // the default. A state that is not Interactable may go without a record, so users of
    // GetBalanceSettings have to expect null.
    if (sceneManager != nullptr && sceneManager->IsInitialized() && GetBalanceSettings() == nullptr && Interactable) {
        throw std::runtime_error("Can't construct object, because balance settings is null: " +
                                 core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    _renderer = GetComponentInChildren<platform::engine::Renderer>();
    _animator = GetComponentInChildren<platform::anim::SkeletonAnimation>();
    _skAnimationWaitInteractHandler = GetComponent<SkeletonAnimationWaitInteractHandler>();
    _animators.clear();
    // The full list is filled only under this flag and stays empty otherwise; Jump walks it under
    // the same flag.
    if (AppearanceSettings.UseAllAnimationsForInteract) {
        _animators = GetComponentsInChildren<platform::anim::SkeletonAnimation>();
    }
    _appliedBoosters.clear();
}

// Repeats two of the lookups from Construct, so the renderer and animator are also found on a
// state that was not injected.
void BaseState::Awake() {
    _renderer = GetComponentInChildren<platform::engine::Renderer>();
    _animator = GetComponentInChildren<platform::anim::SkeletonAnimation>();
}

// Covers an object destroyed while its state is current: Exit has not run then, and the idle loop
// would play on without an owner.
void BaseState::OnDestroy() {
    if (_audioManager != nullptr && _idleAudio != nullptr) _audioManager->Stop(_idleAudio);
    _idleAudio = nullptr;
}

// Each string is paired with the member of the same name. UseDefaultBalanceSettings is left out
// because it is derived from the save in Construct.
void BaseState::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TaskMarkerSettings", TaskMarkerSettings);
    fields.Field("AudioSettings", AudioSettings);
    fields.Field("BalanceSettings", BalanceSettings);
    fields.Field("BalanceSettingsGroupB", BalanceSettingsGroupB);
    fields.Field("FXSettings", FXSettings);
    fields.Field("HintSettings", HintSettings);
    fields.Field("PathSettings", PathSettings);
    fields.Field("ProgressBarSettings", ProgressBarSettings);
    fields.Field("HammerBonusSettings", HammerBonusSettings);
    fields.Field("GoalAttentionSettings", GoalAttentionSettings);
    fields.Field("OutlineSettings", OutlineSettings);
    fields.Field("HighlightSettings", HighlightSettings);
    fields.Field("AppearanceSettings", AppearanceSettings);
    fields.Field("HintTutorialSettings", HintTutorialSettings);
    fields.Field("Interactable", Interactable);
    fields.Field("IsHammerBonusAviable", IsHammerBonusAviable);
    fields.Field("CanBeRocketTarget", CanBeRocketTarget);
    fields.Field("ToLastStateAfterRocketHit", ToLastStateAfterRocketHit);
    fields.Field("TapResourceSpawnPosition", TapResourceSpawnPosition);
    fields.Field("EventItemSpawnPosition", EventItemSpawnPosition);
}

void BaseState::Init() {
    // Taken once, so the anchors built on GetPosition hold still while tweens such as the hop move
    // the transform.
    _initializePosition = transform().position();
    // Construct sets the bus from a reference, so a non-null bus doubles as the sign that
    // injection has happened and the lazy references have been assigned.
    if (_signalBus != nullptr) _levelProvider->RecalculateSubLevel();
}

void BaseState::Enter() {
    if (_signalBus != nullptr) {
        _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
        _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
    }
    gameObject().SetActive(true);
    if (_signalBus != nullptr) {
        if (PathSettings.Attached) {
            _pathController->AttachToPath();
        } else {
            _pathController->DetachFromPath();
        }
    }
    // A bonus hit in an earlier visit may have set this flag; left set, it would suppress the
    // finish effect of the new visit too.
    _isIgnoreOnFinishedFX = false;
    if (_audioManager == nullptr) return;
    // A loop left from an earlier visit would otherwise keep playing beside the new one.
    if (_idleAudio != nullptr) _audioManager->Stop(_idleAudio);
    _idleAudio = nullptr;
    auto enter = PlayOnce(AudioSettings.OnEnter);
    // PlayOnce answers null when the enter clip is empty, and there is then nothing to queue
    // behind, so the idle loop starts at once. Either way the handle is kept for Exit to stop.
    if (enter != nullptr) {
        _idleAudio = _audioManager->PlayAfterPlayableAudio(enter, AudioSettings.Idle, fx::AudioManager::EPlayMode::Loop,
                                                           -1.0f, false, fx::AudioManager::EMixer::Sound, true);
    } else {
        _idleAudio = _audioManager->Play(AudioSettings.Idle, fx::AudioManager::EPlayMode::Loop, -1.0f, false,
                                         fx::AudioManager::EMixer::Sound, true);
    }
}

void BaseState::Exit() {
    // Skipped when a hammer or rocket effect has already been shown in this visit, so the two do
    // not play on top of each other.
    if (!_isIgnoreOnFinishedFX) PlayFX(FXSettings.OnFinished, GetFXPosition(), 2.0f);
    if (_audioManager != nullptr && _idleAudio != nullptr) _audioManager->Stop(_idleAudio);
    _idleAudio = nullptr;
    gameObject().SetActive(false);
    if (AppearanceSettings.ResetAnimationOnExit && _animator != nullptr) _animator->Initialize(true);
}

// Callers must be ready for null, which is the answer while the object is being torn down.
platform::engine::SceneObject* BaseState::GetGameObject() {
    if (IsBeingDestroyed()) return nullptr;
    return &gameObject();
}

Vector3 BaseState::GetPosition() {
    if (_initializePosition == Vector3()) return transform().position();
    return _initializePosition;
}

// May answer null. The caller receives shared ownership, so the record stays alive while it is
// being read even if the state's field is replaced.
std::shared_ptr<const level::BalanceSettings> BaseState::GetBalanceSettings() {
    return UseDefaultBalanceSettings ? BalanceSettings : BalanceSettingsGroupB;
}

ESubLevelType BaseState::GetCurrentSubLevel() { return _levelProvider->GetSubLevelType(); }

fx::PlayableAudio* BaseState::PlayOnce(const std::string& clip) {
    if (_audioManager == nullptr || clip.empty()) return nullptr;
    return _audioManager->Play(clip, fx::AudioManager::EPlayMode::Single, -1.0f, false, fx::AudioManager::EMixer::Sound,
                               true);
}

void BaseState::PlayFX(const std::string& effectTemplate, const Vector3& position, float timeout) {
    if (_fxPlayer == nullptr || effectTemplate.empty()) return;
    _fxPlayer->Play(effectTemplate, position, timeout);
}

void BaseState::OnInteractionStarted() {
    // Set before the signal goes out, so a listener that asks IsAvailableBonus in response already
    // gets false.
    _isInteractaion = true;
    if (_signalBus != nullptr) _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    if (_isSuperWorkerApplied) {
        PlayFX(FXSettings.OnSuperStarted, GetFXPosition(), -1.0f);
    } else {
        auto balance = GetBalanceSettings();
        // The plain effect is tied to the length of the work: an InteractionTime of 3 is passed on
        // as a timeout of 3. Without a balance record, -1 is passed, as for the super worker's
        // effect.
        PlayFX(FXSettings.OnStarted, GetFXPosition(), balance != nullptr ? balance->InteractionTime : -1.0f);
    }
    PlayOnce(AudioSettings.StartInteraction);
}

void BaseState::OnInteractionProcessed(std::string_view eventName) {
    (void)eventName;
    Jump();
    // No fallback to the plain effect: a super worker's beat without its own effect shows none.
    const std::string& effect = _isSuperWorkerApplied ? FXSettings.OnSuperProcessed : FXSettings.OnProcessed;
    // The effect sits 2 units lower on the z axis than the anchor: an anchor at (1, 2, 0) gives
    // (1, 2, -2).
    PlayFX(effect, GetFXPosition() - Vector3(0, 0, 2), -1.0f);
}

// The multiplier has no influence here; the amounts come straight from the balance record. The
// working flag is cleared before the early returns, so it is reset in return-home mode and without
// a record as well.
void BaseState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    _isInteractaion = false;
    PlayOnce(AudioSettings.Finish);
    // In return-home mode the worker carries the yield home (GetDropResources).
    if (_isReturnHome) return;
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return;
    ResourceStacks drop;
    // Meta resources are kept out of the level drop. If Give holds nothing else, the list stays
    // empty and DropResources returns without doing anything.
    for (const ResourceStack& stack : balance->Give) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) drop.push_back(stack.Copy());
    }
    DropResources(GetPosition(), drop);
}

namespace {

// Each stack raised (or lowered) by the count of the same type in `by`.
ResourceStacks Adjusted(const ResourceStacks& stacks, const ResourceStacks& by, int sign) {
    ResourceStacks out = CopyStacks(stacks);
    for (ResourceStack& stack : out) {
        // Types found only in `by` are not added, and the first match ends the search, so a second
        // entry of the same type in `by` is ignored. With wood 5 and stone 2, `by` wood 3 and sign
        // -1, the result is wood 2 and stone 2.
        for (const ResourceStack& other : by) {
            if (other.ResourceType == stack.ResourceType) {
                stack.ResourceCount += sign * other.ResourceCount;
                break;
            }
        }
    }
    return out;
}

// Filters booster stacks down to types the balance record really holds, since Adjusted could not
// apply the others anyway.
bool SharesType(const ResourceStack& stack, const ResourceStacks& stacks) {
    for (const ResourceStack& other : stacks) {
        if (other.ResourceType == stack.ResourceType) return true;
    }
    return false;
}

}  // namespace

// The extra yield is dropped and pushed as a separate batch with its own flag, but the rising
// numbers show one sum. With wood 5 and an extra wood 3, the stock receives 5 and then 3, while
// the floating number reads 8. The sum is built on a copy, so the extra is not pushed twice.
void BaseState::DropResources(const Vector3& position, const ResourceStacks& resources) {
    if (resources.empty()) return;
    const ResourceStacks floating =
        _isAdditionalResources ? Adjusted(resources, _additionalResourceStacks, 1) : CopyStacks(resources);
    if (_fxDropResourcesManager != nullptr) _fxDropResourcesManager->DropResources(position, resources, false, false);
    if (_resourceManager != nullptr) _resourceManager->Push(resources);
    if (_isAdditionalResources) {
        if (_fxDropResourcesManager != nullptr) {
            _fxDropResourcesManager->DropResources(position, _additionalResourceStacks, true, false);
        }
        if (_resourceManager != nullptr) _resourceManager->Push(_additionalResourceStacks);
    }
    if (_fxFloatingResourcesManager != nullptr) _fxFloatingResourcesManager->DropResources(position, floating, false);
}

// In this and the three queries below, a state without an availability handler has no restriction
// from that side. IsInteractable still needs the Interactable flag as well.
bool BaseState::IsLightAvailable() { return _aviabilityHandler == nullptr || _aviabilityHandler->IsLightAvailable(); }

bool BaseState::IsInteractable() {
    return Interactable && (_aviabilityHandler == nullptr || _aviabilityHandler->IsFrozenAvailable());
}

bool BaseState::IsAvailable() { return _aviabilityHandler == nullptr || _aviabilityHandler->IsAvailable(); }

bool BaseState::IsPathAvailable() { return _aviabilityHandler == nullptr || _aviabilityHandler->IsPathAvailable(); }

void BaseState::ProvisionCustomPipeline(AIController&, Task&, IAIFacade&, bool) {
    throw std::logic_error("You must implement ProvisionCustomPipeline() in derived class.");
}

void BaseState::ProvisionCustomPostPipeline(AIController&, Task&, IAIFacade&, bool) {
    throw std::logic_error("You must implement ProvisionCustomPipeline() in derived class.");
}

// Only ends the working flag: a cancelled interaction plays no finish sound and yields nothing.
void BaseState::OnInteractionCancelled() { _isInteractaion = false; }

ResourceStacks BaseState::GetProvidedResources() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

// Goes through the overload with the out parameter, so a kind that overrides only that one changes
// the answer of both.
ResourceStacks BaseState::GetProvidedResourcesForDeadlockManager() {
    ResourceStacks provided;
    GetProvidedResourcesForDeadlockManager(provided);
    return provided;
}

// The list is replaced, never appended to, and is emptied when there is no record. A caller can
// therefore reuse one list across states without carrying old entries along.
void BaseState::GetProvidedResourcesForDeadlockManager(ResourceStacks& out) {
    auto balance = GetBalanceSettings();
    if (balance != nullptr) {
        out = balance->Give;
    } else {
        out.clear();
    }
}

// Returns a copy, for callers that keep the list longer than the reference from ReadCostResources
// holds.
ResourceStacks BaseState::GetCostResources() { return ReadCostResources(); }

// Answers the full cost from the record. The super worker's discount is not taken off here; it is
// handed out separately by GetDiscountResources. The static empty list gives the reference
// something to point at when there is no record.
const ResourceStacks& BaseState::ReadCostResources() {
    static const ResourceStacks kNoCost;
    // Held so that the record outlives the answer even if the state swaps it.
    _readCostBalance = GetBalanceSettings();
    return _readCostBalance != nullptr ? _readCostBalance->Cost : kNoCost;
}

std::shared_ptr<level::DropResources> BaseState::GetDropResources() {
    // The qualified name is needed because the member function DropResources hides the type inside
    // this class.
    auto drop = std::make_shared<level::DropResources>();
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return drop;
    // The extra is already inside these amounts: Give wood 4 with an extra wood 2 yields wood 6.
    // Unlike the drop in OnInteractionFinished, meta resources stay in the list.
    drop->ResourceStacks =
        _isAdditionalResources ? Adjusted(balance->Give, _additionalResourceStacks, 1) : CopyStacks(balance->Give);
    drop->AdditionalResources = _isAdditionalResources;
    return drop;
}

// The wait handler's own cue replaces the hop when it allows one, so only one of the two runs.
void BaseState::NotifyDefault() {
    if (_skAnimationWaitInteractHandler != nullptr && _skAnimationWaitInteractHandler->IsNotifyJumpAllowed()) {
        _skAnimationWaitInteractHandler->Notify();
        return;
    }
    JumpTween();
}

void BaseState::NotifyCanProvideResources(bool softMode) {
    if (_materialAnimator != nullptr) _materialAnimator->PunchHighlight();
    if (!softMode) Rotate();
}

void BaseState::NotifyHighlightGoal() {
    if (_materialAnimator != nullptr) _materialAnimator->PunchHighlight();
}

void BaseState::NotifyHighlightEntity() {
    if (_materialAnimator != nullptr) _materialAnimator->PunchHighlight();
    Rotate();
}

// Without a renderer the answer is a box of size 1 around the start position, so callers still get
// an area to work with.
platform::engine::Bounds BaseState::GetBounds() {
    if (_renderer != nullptr) return _renderer->bounds();
    return platform::engine::Bounds(GetPosition(), Vector3(1, 1, 1));
}

bool BaseState::IsShowingHint() {
    auto balance = GetBalanceSettings();
    if (balance == nullptr || (balance->Cost.empty() && balance->Give.empty())) return false;
    return _aviabilityHandler == nullptr || _aviabilityHandler->IsFrozenAvailable();
}

void BaseState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    if (hint == nullptr || balance == nullptr) return;
    // When a state both costs and gives, both rows are added, and the hint ends up with the Give
    // type because that block runs second. The cost row shows the discounted price: wood 10 with a
    // discount of 4 reads 6.
    if (!balance->Cost.empty()) {
        hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
        ui::UIRowDefinitionNegative row;
        row.Resources = _isDiscountResources ? Adjusted(balance->Cost, _discountResourcesStack, -1)
                                             : CopyStacks(balance->Cost);
        hint->AddRow(row).FitToScreen();
    }
    if (!balance->Give.empty()) {
        hint->SetType(ui::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up));
        ui::UIRowDefinition row;
        row.Resources = _isAdditionalResources ? Adjusted(balance->Give, _additionalResourceStacks, 1)
                                               : CopyStacks(balance->Give);
        hint->AddRow(row).FitToScreen();
    }
}

Vector3 BaseState::FlipOnX(const Vector3& offset) {
    Vector3 out = offset;
    // The lossy scale includes the parents, so an object mirrored through its parent counts too.
    // With a scale of -1 on x, the offset (0.5, 1, 0) becomes (-0.5, 1, 0).
    if (transform().lossyScale().x < 0) out.x = -out.x;
    return out;
}

// These anchors are all offsets from GetPosition, not from the moving transform. Only the outline
// offset follows the mirroring of the object.
Vector3 BaseState::GetHintPosition(EHintPositionType side) { return GetPosition() + HintSettings.GetPosition(side); }
Vector3 BaseState::GetFXPosition() { return GetPosition() + FXSettings.Position; }
Vector3 BaseState::GetProgressBarPosition() { return GetPosition() + ProgressBarSettings.Position; }
Vector3 BaseState::GetRoundProgressBarPosition() { return GetPosition() + ProgressBarSettings.PositionRoundBar; }
Vector3 BaseState::GetTaskMarkerPosition() { return GetPosition() + TaskMarkerSettings.Position; }
Vector3 BaseState::GetCancelButtonPosition() { return GetPosition() + TaskMarkerSettings.CancelButtonPosition; }
Vector3 BaseState::GetHammerBonusIconPosition() { return GetPosition() + HammerBonusSettings.Position; }
Vector3 BaseState::GetTapResourceSpawnPosition() { return GetPosition() + TapResourceSpawnPosition; }
Vector3 BaseState::GetGoalAttentionPosition() { return GetPosition() + GoalAttentionSettings.Position; }
Vector3 BaseState::GetOutlinePosition() { return GetPosition() + FlipOnX(OutlineSettings.Position); }
Vector3 BaseState::GetEventItemSpawnPosition() { return GetPosition() + EventItemSpawnPosition; }

// The hammer is refused while work is running, while a bonus is already being applied, and for a
// state that costs nothing.
bool BaseState::IsAvailableBonus() {
    if (!IsHammerBonusAviable || IsInteractaion() || _isApplyingBonus) return false;
    auto balance = GetBalanceSettings();
    return balance != nullptr && !balance->Cost.empty();
}

void BaseState::ApplyHammerBonus(float multiplier) {
    (void)multiplier;
    // Without a bonus effect the flag must stay clear, or Exit would show neither this effect nor
    // the finish one. OnFireworkRocketHit follows the same rule.
    if (FXSettings.OnBonusApplyed.empty()) return;
    PlayFX(FXSettings.OnBonusApplyed, GetFXPosition(), 2.0f);
    _isIgnoreOnFinishedFX = true;
}

bool BaseState::CanBeFireworkRocketTarget() { return CanBeRocketTarget; }

void BaseState::OnFireworkRocketHit() {
    if (FXSettings.OnBonusApplyed.empty()) return;
    PlayFX(FXSettings.OnBonusApplyed, GetFXPosition(), 2.0f);
    _isIgnoreOnFinishedFX = true;
}

bool BaseState::TryChangeStateAfterFireworkRocketHit() { return true; }

bool BaseState::IsShowingOutline() {
    return IsInteractable() && (_aviabilityHandler == nullptr || _aviabilityHandler->IsFrozenAvailable());
}

void BaseState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    auto balance = GetBalanceSettings();
    if (settings.BoosterType == core::BoosterType::SuperWorker) {
        // Set even when the state costs nothing, because the flag also selects the super worker's
        // effects.
        _isSuperWorkerApplied = true;
        if (balance != nullptr && !balance->Cost.empty()) {
            _discountResourcesStack.clear();
            // Keeps only discounts the cost can use. For a cost of wood 5, a booster with wood 2
            // and stone 1 leaves wood 2; if nothing matches, the discount flag becomes false.
            for (const ResourceStack& stack : settings.Resources) {
                if (SharesType(stack, balance->Cost)) _discountResourcesStack.push_back(stack.Copy());
            }
            _isDiscountResources = !_discountResourcesStack.empty();
        }
    } else if (settings.BoosterType == core::BoosterType::StartPack) {
        if (balance != nullptr && !balance->Give.empty()) {
            _additionalResourceStacks.clear();
            for (const ResourceStack& stack : settings.Resources) {
                if (SharesType(stack, balance->Give)) _additionalResourceStacks.push_back(stack.Copy());
            }
            _isAdditionalResources = !_additionalResourceStacks.empty();
        }
    } else {
        // Other booster types leave no trace: they are neither recorded nor announced.
        return;
    }
    // Recording and announcing come last, so a listener that reads the discount or the extra yield
    // on the signal sees the updated stacks.
    _appliedBoosters.push_back(settings);
    if (_signalBus != nullptr) _signalBus->TryFire(AppliedBoosterSignal{settings.BoosterType});
}

// Has the same effect on flag and discount as the SuperWorker booster, but adds nothing to the
// applied list and fires no signal.
void BaseState::AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) {
    if (bonusType != core::BonusType::SuperWorker) return;
    _isSuperWorkerApplied = true;
    auto balance = GetBalanceSettings();
    if (balance == nullptr || balance->Cost.empty()) return;
    _discountResourcesStack.clear();
    for (const ResourceStack& stack : stacks) {
        if (SharesType(stack, balance->Cost)) _discountResourcesStack.push_back(stack.Copy());
    }
    _isDiscountResources = !_discountResourcesStack.empty();
}

// Takes back the super worker's flag and discount only; an extra yield from a StartPack booster
// remains.
void BaseState::RemoveBonus(core::BonusType bonusType) {
    if (bonusType != core::BonusType::SuperWorker) return;
    _isDiscountResources = false;
    _isSuperWorkerApplied = false;
    _discountResourcesStack.clear();
}

// A state with a cost answers an empty list, since its yield has to be paid for first. The yield
// itself comes from the virtual GetProvidedResources, so a kind that overrides that also shapes
// this answer.
ResourceStacks BaseState::GetGiveResources() {
    auto balance = GetBalanceSettings();
    if (balance == nullptr || !balance->Cost.empty()) return {};
    return GetProvidedResources();
}

void BaseState::StartLighting() {
    StartJolting();
    _isLight = true;
}

void BaseState::StopLighting() {
    StopJolting();
    _isLight = false;
}

void BaseState::StartJolting() {
    // A second sequence would overwrite the handle of the first, and StopJolting could then no
    // longer kill that endless wobble.
    if (_joltingTweenSequence.IsPlaying()) return;
    using platform::tween::RotateMode;
    auto& own = transform();
    // One round takes 4 x 0.08 = 0.32 s and ends at 0 degrees, so the endless repeat joins without
    // a jump.
    _joltingTweenSequence = platform::tween::Tween::Sequence()
                                .Append(platform::tween::DORotate(own, Vector3(0, 0, 7), 0.08f, RotateMode::Fast))
                                .Append(platform::tween::DORotate(own, Vector3(0, 0, 0), 0.08f, RotateMode::Fast))
                                .Append(platform::tween::DORotate(own, Vector3(0, 0, -7), 0.08f, RotateMode::Fast))
                                .Append(platform::tween::DORotate(own, Vector3(0, 0, 0), 0.08f, RotateMode::Fast))
                                .SetLoops(-1);
}

void BaseState::StopJolting() {
    if (!_joltingTweenSequence.IsPlaying()) return;
    // Killing the sequence leaves the object at whatever angle it had reached, so a short tween
    // brings it upright afterwards. The guard above keeps that turn from touching an object that
    // was not wobbling.
    _joltingTweenSequence.Kill();
    platform::tween::DORotate(transform(), Vector3(0, 0, 0), 0.1f, platform::tween::RotateMode::Fast);
}

void BaseState::Punch() {
    auto& own = transform();
    // A punch swings back to the values it started from, so starting one in the middle of another
    // tween could settle the object in a shifted pose. The check is made once, before both
    // punches, so the first does not block the second.
    if (platform::tween::IsTweening(own)) return;
    platform::tween::DOPunchScale(own, Vector3(0.2f, 0.2f, 0.2f), 0.5f, 10, 1.0f);
    platform::tween::DOPunchPosition(own, Vector3(0, 0.2f, 0), 0.5f, 10, 1.0f, false);
}

void BaseState::Rotate() {
    auto& own = transform();
    if (platform::tween::IsTweening(own)) return;
    // A failed cue costs nothing but the cue.
    try {
        platform::tween::DOPunchRotation(own, Vector3(0, 0, 5), 0.5f, 10, 1.0f);
    } catch (const std::exception&) {
    }
}

// Rewinds the entry already on track 0 instead of setting a new animation. A looping entry is left
// alone, as it keeps moving by itself. At the end the Complete handler freezes the entry near its
// first frame with time scale 0; it stays current, so the next beat can find it and set it going
// again at 1.1.
void BaseState::ReplayFromStart(platform::anim::SkeletonAnimation& animation) {
    platform::anim::AnimationState* state = animation.animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr || entry->loop()) return;
    entry->SetTimeScale(1.1f);
    entry->SetTrackTime(0.001f);
    entry->Complete = [](platform::anim::TrackEntry& done) {
        done.SetTimeScale(0.0f);
        done.SetTrackTime(0.001f);
    };
}

namespace {

std::string CurrentAnimationName(const platform::anim::SkeletonAnimation& animation) {
    platform::anim::AnimationState* state = animation.animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    // With nothing on the track, the name set on the component is used. A name therefore does not
    // prove that an entry exists, which is why Jump checks HasCurrentEntry separately.
    return entry != nullptr ? entry->animationName() : animation.animationName();
}

bool HasCurrentEntry(const platform::anim::SkeletonAnimation& animation) {
    return animation.animationState() != nullptr && animation.animationState()->GetCurrent(0) != nullptr;
}

}  // namespace

void BaseState::Jump() {
    if (AppearanceSettings.UseAllAnimationsForInteract) {
        for (platform::anim::SkeletonAnimation* animation : _animators) {
            if (animation == nullptr) continue;
            if (!AppearanceSettings.UseAnimationForJumping || CurrentAnimationName(*animation).empty()) {
                // Several unnamed animations still give a single hop, since JumpTween ignores
                // calls while its sequence plays. The interaction sound is not played here because
                // JumpTween plays it itself.
                JumpTween();
                continue;
            }
            if (!HasCurrentEntry(*animation)) continue;
            if (_isInteractaion) PlayOnce(AudioSettings.Interaction);
            ReplayFromStart(*animation);
        }
        return;
    }
    const bool named = _animator != nullptr && !CurrentAnimationName(*_animator).empty();
    if (AppearanceSettings.UseAnimationForJumping && (named || _skAnimationWaitInteractHandler != nullptr)) {
        // Outside an interaction the movement is shown without the work sound.
        if (_isInteractaion) PlayOnce(AudioSettings.Interaction);
        if (_skAnimationWaitInteractHandler != nullptr) {
            _skAnimationWaitInteractHandler->Jump();
            return;
        }
        // Reached only without a wait handler, so the condition above must have held through
        // `named`, which guarantees that _animator is not null.
        ReplayFromStart(*_animator);
        return;
    }
    JumpTween();
}

void BaseState::JumpTween() {
    if (_jumpTweenSequence.IsPlaying()) return;
    auto& own = transform();
    // The resting height is read at the start, and the guard above makes sure the last hop is
    // over. A hop begun 0.2 up in the air would otherwise take that as its ground and leave the
    // object 0.2 too high.
    const float y = own.position().y;
    // From a height of 1 the object rises to 1.3 and returns to exactly 1, in 0.275 s altogether.
    // The sound sits in the sequence's first step, so a call skipped by the guard stays silent
    // too.
    _jumpTweenSequence = platform::tween::Tween::Sequence()
                             .AppendCallback([this] {
                                 if (_isInteractaion) PlayOnce(AudioSettings.Interaction);
                             })
                             .Append(platform::tween::DOMoveY(own, y + 0.3f, 0.125f))
                             .Append(platform::tween::DOMoveY(own, y, 0.15f));
}

}  // namespace level
