#pragma once
// Hands its reward out as small tappable resource objects: one per entry,
// thrown out of the interactable in list order when its interaction
// finishes, or at once on entering (then the interactable moves on) with
// SpawnResourceOnEnterAndNextState.
//
// Protocol: the objects are made from each entry's template through the
// interactable's sub-container (SetResourcePrefab stands a template in for
// a name); an entry whose template is missing is logged with the scene path
// and drops nothing, the others still drop.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/tapdrop/TapResourceThrow.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <vector>

namespace fx {
class PlayableAudio;
}
namespace platform::di {
class DiContainer;
}

namespace level {

class DropTapResourceState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(platform::di::DiContainer& container);

    // Designer.
    std::vector<AdditionalResourceDropSettings> ResourceDropSettings;
    bool SpawnResourceOnEnterAndNextState = false;
    // The object dropped last.
    platform::engine::ObjectRef<platform::engine::SceneObject> Resource;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetResourcePrefab(const std::string& name, platform::engine::Template prefab) {
        _throw.SetPrefab(name, std::move(prefab));
    }

    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    void DropResources();
    using BaseState::DropResources;

    int GetDropResourceCount() const { return static_cast<int>(ResourceDropSettings.size()); }
    static ResourceStacks GetFullResourceStack(const std::vector<AdditionalResourceDropSettings>& list);
    using BaseState::GetProvidedResources;
    static ResourceStacks GetProvidedResources(const AdditionalResourceDropSettings& entry);
    virtual std::string GetOverrideIcon(const AdditionalResourceDropSettings& entry);
    virtual platform::engine::Vector3 GetStartResourceDropSettings(const AdditionalResourceDropSettings& entry);
    virtual platform::engine::Vector3 GetEndResourceDropSettings(const AdditionalResourceDropSettings& entry);

    bool IsShowingHint() override { return true; }
    void OnHintShown(ui::UIHint* hint) override;

protected:
    platform::engine::Transform& InteractableTransform();

    platform::di::DiContainer* _container = nullptr;
    fx::PlayableAudioRef _playableAudio;
    TapResourceThrow _throw;
};

}  // namespace level
