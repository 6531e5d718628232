#pragma once
// A provider that drops a small tappable resource object out of the
// interactable instead of filling the stock: it drops one on entry, waits
// until the player has collected it (the object is gone), then counts
// FloatParam0 seconds (at its speed, only in Gameplay, stopped while frozen)
// with a round timer bar and a looping sound, and drops the next one.
//
// Protocol: the dropped object is made from ResourceDropSettings.ResourcePrefab
// (a template name, or the template set with SetResourcePrefab) through the
// interactable's sub-container; a missing or broken template logs an error
// with the state's scene path and drops nothing.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace fx {
class PlayableAudio;
}
namespace platform::di {
class DiContainer;
}

namespace level {

class ResourceTapProviderState : public ResourceProviderState {
public:
    using InjectBase = ResourceProviderState;
    void Construct(platform::di::DiContainer& container);

    // Designer.
    level::ResourceDropSettings ResourceDropSettings;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    // Run-time: a dropped object waits to be collected.
    bool IsResourceDrop = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> Resource;

    void SetResourcePrefab(platform::engine::Template prefab) { _resourcePrefab = std::move(prefab); }

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void Restart() override {}
    using ResourceProviderState::DropResources;
    void DropResources() override;
    void SetSpeedMultiplier(float multiplier) override;
    // The task system never counts this provider's yield as on its way.
    float GetLastTime() override;

    virtual platform::engine::Vector3 GetEndResourceDropSettings();
    virtual std::string GetOverrideIcon();
    virtual platform::engine::Vector3 GetStartResourceDropSettings();

    void RestartProvider();

protected:
    void OnDestroy() override;
    platform::engine::Vector3 InteractablePosition();
    const platform::engine::Template* ResourcePrefab();

    platform::di::DiContainer* _container = nullptr;
    fx::PlayableAudioRef _playableAudio;
    std::optional<platform::engine::Template> _resourcePrefab;
};

}  // namespace level
