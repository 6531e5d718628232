/*
 * Yields by throwing an object into the scene: Tick counts down, DropResources creates the object
 * and sends it along an arc, and counting starts again only when that object is gone.
 * IsResourceDrop tells which half of the cycle is running; DropResources raises it and
 * RestartProvider lowers it. The stock is not filled here: the provided resources are handed to
 * the object's ResourceTap. A looping sound and a round bar accompany the countdown.
 */
#include "level/interactables/states/providers/ResourceTapProviderState.h"

#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "ui/hud/bars/producing/ProducingSignals.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

#include <exception>
#include <limits>

namespace level {

using platform::engine::Vector3;

// Only the address is kept, so the container has to outlive its use in DropResources.
void ResourceTapProviderState::Construct(platform::di::DiContainer& container) { _container = &container; }

// The parent stands for the interactable; a state without a parent uses its own position.
Vector3 ResourceTapProviderState::InteractablePosition() {
    auto* parent = transform().parent();
    return parent != nullptr ? parent->position() : transform().position();
}

Vector3 ResourceTapProviderState::GetStartResourceDropSettings() {
    return InteractablePosition() + ResourceDropSettings.StartDropPosition;
}

Vector3 ResourceTapProviderState::GetEndResourceDropSettings() {
    return InteractablePosition() + ResourceDropSettings.EndDropPosition;
}

std::string ResourceTapProviderState::GetOverrideIcon() { return ResourceDropSettings.OverrideIcon; }

// The largest float at all times, where the base returns it only while frozen.
float ResourceTapProviderState::GetLastTime() { return std::numeric_limits<float>::max(); }

void ResourceTapProviderState::Enter() {
    ResourceProviderState::Enter();
    // The base Enter has just started the producing bar. This state shows its countdown on a round
    // bar, so the other one is stopped at once.
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ProducingStopSignal{this});
}

void ResourceTapProviderState::Exit() {
    ResourceProviderState::Exit();
    // Neither the waiting sound nor the timer bar outlives the state.
    if (_audioManager != nullptr && _playableAudio != nullptr) _audioManager->Stop(_playableAudio);
    // RestartProvider starts the loop only when this is null, so a pointer left here would keep
    // the next visit silent.
    _playableAudio = nullptr;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void ResourceTapProviderState::Tick() {
    // Repeats the base's check because this Tick does not call the base.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (!IsResourceDrop) {
        _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
        if (_currentTimeout < 0) {
            if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
            DropResources();
        }
    } else if (Resource.Get() == nullptr) {
        // The dropped object no longer exists, so the next countdown may begin.
        RestartProvider();
    }
}

void ResourceTapProviderState::RestartProvider() {
    IsResourceDrop = false;
    _currentTimeout = Period();
    // A loop that is already playing is kept, so two never overlap.
    if (_audioManager != nullptr && _playableAudio == nullptr) {
        _playableAudio = _audioManager->Play(AudioSettings.Interaction, fx::AudioManager::EPlayMode::Loop, -1.0f, false,
                                             fx::AudioManager::EMixer::Sound, true);
    }
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType{}, Period(), Period(), _currentMultiplier});
    }
}

// Loads the template on first use and keeps it for later drops. The returned pointer refers to the
// kept copy, so it holds only as long as _resourcePrefab does.
const platform::engine::Template* ResourceTapProviderState::ResourcePrefab() {
    if (!_resourcePrefab && !ResourceDropSettings.ResourcePrefab.empty()) {
        try {
            _resourcePrefab = platform::engine::Template::Load(ResourceDropSettings.ResourcePrefab);
        } catch (const std::exception& error) {
            core::LogSystem::Error("[ResourceTapProviderState] Can't load resource template \"" +
                                   ResourceDropSettings.ResourcePrefab + "\" of " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()) + ": " + error.what());
            // Forgets the path after a failed load, so later calls do not try it again.
            ResourceDropSettings.ResourcePrefab.clear();
        }
    }
    return _resourcePrefab ? &*_resourcePrefab : nullptr;
}

void ResourceTapProviderState::DropResources() {
    // The waiting loop ends before the finish sound starts.
    if (_audioManager != nullptr && _playableAudio != nullptr) _audioManager->Stop(_playableAudio);
    _playableAudio = nullptr;
    PlayOnce(AudioSettings.Finish);
    const platform::engine::Template* prefab = ResourcePrefab();
    if (prefab == nullptr || _container == nullptr) {
        if (!_resourcePrefab && ResourceDropSettings.ResourcePrefab.empty()) {
            core::LogSystem::Error("[ResourceTapProviderState] No resource template on " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
        return;
    }
    auto* interactable = transform().parent();
    // Creates the object beside the interactable, under the same parent, or under none if the
    // interactable has no parent. It is detached further down, once it has been placed.
    auto* under = interactable != nullptr && interactable->parent() != nullptr ? &interactable->parent()->gameObject()
                                                                               : nullptr;
    auto& resource = _container->InstantiatePrefab(*prefab, under);
    auto& moved = resource.transform();
    moved.SetPosition(GetStartResourceDropSettings());
    moved.SetEulerAngles(Vector3(0, 0, 0));
    moved.SetParent(nullptr);
    // Tick watches this reference to learn when the object is gone.
    Resource = &resource;
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        tap->SetOverrideIcon(GetOverrideIcon());
        tap->SetResourceStack(GetProvidedResources(), _isAdditionalResources);
    }
    // The arc's top lies over the midpoint of the two offsets, raised by a quarter of that
    // midpoint's squared length. Offsets (0, 2, 0) and (2, 0, 0) give the midpoint (1, 1, 0),
    // squared length 2 and lift 0.5, so the top is (1, 1.5, 0) from the interactable. Doubling
    // both offsets makes the lift 2, four times as much.
    const Vector3 middle = (ResourceDropSettings.StartDropPosition + ResourceDropSettings.EndDropPosition) * 0.5f;
    const float lift = (middle.x * middle.x + middle.y * middle.y + middle.z * middle.z) * 0.25f;
    const Vector3 top = InteractablePosition() + middle + Vector3(0, lift, 0);
    // The object already stands at the start position, so the path lists only the top and the end.
    platform::tween::DOPath(moved, {top, GetEndResourceDropSettings()}, 0.4f, platform::tween::PathType::CatmullRom, 10);
    IsResourceDrop = true;
}

void ResourceTapProviderState::SetSpeedMultiplier(float multiplier) {
    // Same rule as in the base, but the change is sent to the round bar, the one this state shows.
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0.0f : multiplier;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

void ResourceTapProviderState::OnDestroy() {
    if (_signalBus != nullptr) _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ResourceTapProviderState::OnFrozenStateChanged);
    ResourceProviderState::OnDestroy();
}

void ResourceTapProviderState::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base fields are described first, then the drop settings this class adds.
    ResourceProviderState::DescribeFields(fields);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
}

}  // namespace level
