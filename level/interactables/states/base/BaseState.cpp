#include "level/interactables/states/base/BaseState.h"

#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/ai/DropResources.h"
#include "meta/economy/BonusSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <stdexcept>

namespace level {
namespace {

using platform::engine::Vector3;

ResourceStacks ReadStacks(const nlohmann::json& fields, const char* name) {
    ResourceStacks stacks;
    auto it = fields.find(name);
    if (it == fields.end()) return stacks;
    if (!it->is_array()) throw std::invalid_argument(std::string("field \"") + name + "\" must be an array");
    for (const auto& entry : *it) {
        ResourceStack stack;
        stack.ResourceType = static_cast<EResourceType>(
            platform::json::Optional<int>(entry, "ResourceType", static_cast<int>(stack.ResourceType), name));
        stack.ResourceCount = platform::json::Optional<std::int32_t>(entry, "ResourceCount", stack.ResourceCount, name);
        stacks.push_back(stack);
    }
    return stacks;
}

std::shared_ptr<const BalanceSettings> ReadBalance(const nlohmann::json& fields) {
    auto balance = std::make_shared<BalanceSettings>();
    constexpr std::string_view where = "BalanceSettings";
    balance->Cost = ReadStacks(fields, "Cost");
    balance->Give = ReadStacks(fields, "Give");
    balance->FloatParam0 = platform::json::Optional<float>(fields, "FloatParam0", balance->FloatParam0, where);
    balance->InteractionTime =
        platform::json::Optional<float>(fields, "InteractionTime", balance->InteractionTime, where);
    balance->InteractionType = static_cast<EInteractionType>(platform::json::Optional<int>(
        fields, "InteractionType", static_cast<int>(balance->InteractionType), where));
    balance->MoveType = static_cast<EMoveType>(
        platform::json::Optional<int>(fields, "MoveType", static_cast<int>(balance->MoveType), where));
    balance->MoveTypeBefore = static_cast<EMoveType>(
        platform::json::Optional<int>(fields, "MoveTypeBefore", static_cast<int>(balance->MoveTypeBefore), where));
    balance->WorkerCount = platform::json::Optional<std::int32_t>(fields, "WorkerCount", balance->WorkerCount, where);
    balance->WorkerType = static_cast<EWorkerType>(
        platform::json::Optional<int>(fields, "WorkerType", static_cast<int>(balance->WorkerType), where));
    balance->HandleType = static_cast<EHandleType>(
        platform::json::Optional<int>(fields, "HandleType", static_cast<int>(balance->HandleType), where));
    return balance;
}

}  // namespace

void BaseState::Construct(platform::di::Lazy<IStateController> stateController, AviabilityHandler* aviabilityHandler,
                          platform::di::Lazy<IPathController> pathController, platform::signals::SignalBus& signalBus,
                          platform::di::Lazy<ISubLevelProvider> levelProvider, MaterialAnimator* materialAnimator,
                          save::ISaveManager* saveManager, ResourceManager* resourceManager) {
    _resourceManager = resourceManager;
    _stateController = stateController;
    _aviabilityHandler = aviabilityHandler;
    _pathController = pathController;
    _signalBus = &signalBus;
    _levelProvider = levelProvider;
    _materialAnimator = materialAnimator;
    save::ISaveStorage* storage = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    if (storage != nullptr) {
        // Group A uses the default record; the others the group-B one when there is one.
        UseDefaultBalanceSettings =
            storage->GetLevelGroup() == core::GameLevelGroup::A || BalanceSettingsGroupB == nullptr;
        _isReturnHome = storage->GetIsReturnHome();
    }
    _appliedBoosters.clear();
}

void BaseState::Awake() {
    _renderer = GetComponentInChildren<platform::engine::Renderer>();
    _animator = GetComponentInChildren<platform::anim::SkeletonAnimation>();
}

void BaseState::ReadFields(const nlohmann::json& fields) {
    constexpr std::string_view where = "BaseState";
    Interactable = platform::json::Optional<bool>(fields, "Interactable", Interactable, where);
    IsHammerBonusAviable = platform::json::Optional<bool>(fields, "IsHammerBonusAviable", IsHammerBonusAviable, where);
    CanBeRocketTarget = platform::json::Optional<bool>(fields, "CanBeRocketTarget", CanBeRocketTarget, where);
    ToLastStateAfterRocketHit =
        platform::json::Optional<bool>(fields, "ToLastStateAfterRocketHit", ToLastStateAfterRocketHit, where);
    if (auto it = fields.find("BalanceSettings"); it != fields.end() && it->is_object()) BalanceSettings = ReadBalance(*it);
    if (auto it = fields.find("BalanceSettingsGroupB"); it != fields.end() && it->is_object()) {
        BalanceSettingsGroupB = ReadBalance(*it);
    }
    if (auto it = fields.find("PathSettings"); it != fields.end()) {
        PathSettings.Attached = platform::json::Optional<bool>(*it, "Attached", PathSettings.Attached, "PathSettings");
    }
}

void BaseState::Init() {
    _initializePosition = transform().position();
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
    _isIgnoreOnFinishedFX = false;
}

void BaseState::Exit() {
    gameObject().SetActive(false);
    if (AppearanceSettings.ResetAnimationOnExit && _animator != nullptr) _animator->Initialize(true);
}

platform::engine::SceneObject* BaseState::GetGameObject() {
    if (IsBeingDestroyed()) return nullptr;
    return &gameObject();
}

Vector3 BaseState::GetPosition() {
    if (_initializePosition == Vector3()) return transform().position();
    return _initializePosition;
}

std::shared_ptr<const level::BalanceSettings> BaseState::GetBalanceSettings() {
    return UseDefaultBalanceSettings ? BalanceSettings : BalanceSettingsGroupB;
}

void BaseState::OnInteractionStarted() {
    _isInteractaion = true;
    if (_signalBus != nullptr) _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
}

void BaseState::OnInteractionProcessed(std::string_view eventName) { (void)eventName; }

void BaseState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    _isInteractaion = false;
    // In return-home mode the worker carries the yield home (GetDropResources).
    if (_isReturnHome) return;
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return;
    ResourceStacks drop;
    for (const ResourceStack& stack : balance->Give) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) drop.push_back(stack.Copy());
    }
    DropResources(GetPosition(), drop);
}

void BaseState::DropResources(const Vector3& position, const ResourceStacks& resources) {
    (void)position;
    if (resources.empty() || _resourceManager == nullptr) return;
    _resourceManager->Push(resources);
    if (_isAdditionalResources) _resourceManager->Push(_additionalResourceStacks);
}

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

void BaseState::OnInteractionCancelled() { _isInteractaion = false; }

ResourceStacks BaseState::GetProvidedResources() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

ResourceStacks BaseState::GetCostResources() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->Cost : ResourceStacks{};
}

std::shared_ptr<level::DropResources> BaseState::GetDropResources() {
    auto drop = std::make_shared<level::DropResources>();
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return drop;
    drop->ResourceStacks = CopyStacks(balance->Give);
    if (_isAdditionalResources) {
        for (ResourceStack& stack : drop->ResourceStacks) {
            for (const ResourceStack& extra : _additionalResourceStacks) {
                if (extra.ResourceType == stack.ResourceType) {
                    stack.ResourceCount += extra.ResourceCount;
                    break;
                }
            }
        }
    }
    drop->AdditionalResources = _isAdditionalResources;
    return drop;
}

void BaseState::NotifyHighlightGoal() {
    if (_materialAnimator != nullptr) _materialAnimator->PunchHighlight();
}

void BaseState::NotifyHighlightEntity() {
    if (_materialAnimator != nullptr) _materialAnimator->PunchHighlight();
}

platform::engine::Bounds BaseState::GetBounds() {
    if (_renderer != nullptr) return _renderer->bounds();
    return platform::engine::Bounds(GetPosition(), Vector3(1, 1, 1));
}

Vector3 BaseState::GetHintPosition(EHintPositionType side) { return GetPosition() + HintSettings.GetPosition(side); }
Vector3 BaseState::GetFXPosition() { return GetPosition() + FXSettings.Position; }
Vector3 BaseState::GetProgressBarPosition() { return GetPosition() + ProgressBarSettings.Position; }
Vector3 BaseState::GetRoundProgressBarPosition() { return GetPosition() + ProgressBarSettings.PositionRoundBar; }
Vector3 BaseState::GetTaskMarkerPosition() { return GetPosition() + TaskMarkerSettings.Position; }
Vector3 BaseState::GetCancelButtonPosition() { return GetPosition() + TaskMarkerSettings.CancelButtonPosition; }
Vector3 BaseState::GetHammerBonusIconPosition() { return GetPosition() + HammerBonusSettings.Position; }
Vector3 BaseState::GetTapResourceSpawnPosition() { return GetPosition() + TapResourceSpawnPosition; }
Vector3 BaseState::GetGoalAttentionPosition() { return GetPosition() + GoalAttentionSettings.Position; }
Vector3 BaseState::GetOutlinePosition() { return GetPosition() + OutlineSettings.Position; }
Vector3 BaseState::GetEventItemSpawnPosition() { return GetPosition() + EventItemSpawnPosition; }

bool BaseState::IsAvailableBonus() { return IsHammerBonusAviable && IsInteractable(); }

void BaseState::ApplyHammerBonus(float multiplier) {
    (void)multiplier;
    _isIgnoreOnFinishedFX = true;
}

bool BaseState::CanBeFireworkRocketTarget() { return CanBeRocketTarget && IsInteractable(); }

void BaseState::OnFireworkRocketHit() { _isIgnoreOnFinishedFX = true; }

bool BaseState::TryChangeStateAfterFireworkRocketHit() { return IsInteractable(); }

bool BaseState::IsShowingOutline() { return IsInteractable(); }

void BaseState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    _appliedBoosters.push_back(settings);
    if (settings.BoosterType == core::BoosterType::SuperWorker) _isSuperWorkerApplied = true;
}

void BaseState::AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) {
    (void)stacks;
    if (bonusType == core::BonusType::SuperWorker) _isSuperWorkerApplied = true;
}

void BaseState::RemoveBonus(core::BonusType bonusType) {
    if (bonusType == core::BonusType::SuperWorker) _isSuperWorkerApplied = false;
}

ResourceStacks BaseState::GetGiveResources() {
    if (!GetCostResources().empty()) return {};
    return GetProvidedResources();
}

void BaseState::StartJolting() {
    if (_joltingSequence.IsPlaying()) return;
    auto& own = transform();
    _joltingSequence = platform::tween::Tween::Sequence()
                           .Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, 7), 0.08f))
                           .Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, 0), 0.08f))
                           .Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, -7), 0.08f))
                           .Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, 0), 0.08f))
                           .SetLoops(-1);
}

void BaseState::StopJolting() {
    if (!_joltingSequence.IsPlaying()) return;
    _joltingSequence.Kill();
    platform::tween::DOLocalRotate(transform(), Vector3(0, 0, 0), 0.1f);
}

}  // namespace level
