#pragma once
// Throws a weighted random choice of distinct entries out of the
// interactable when its interaction finishes: |ResourcesDropCount| of them
// (all, when the list is shorter). They land on ResourceDropEndPositions
// when that list covers every drop, else left, right, below and above the
// interactable, 0.5 away, in turn. A dropped energy drink boosts the first
// worker of the interactable's task.
//
// Protocol: templates as for DropTapResourceState. The draws come from a
// source of the state's own, seeded once from the global one.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/tapdrop/TapResourceThrow.h"

#include <memory>
#include <vector>

namespace fx {
class PlayableAudio;
}
namespace platform::di {
class DiContainer;
}
namespace platform::random {
class IRandomSource;
}

namespace level {

class TaskManager;

class DropRandomTapResourcesState : public BaseState {
public:
    DropRandomTapResourcesState();
    DropRandomTapResourcesState(const DropRandomTapResourcesState& other);
    ~DropRandomTapResourcesState() override;

    using InjectBase = BaseState;
    void Construct(platform::di::DiContainer& container, TaskManager* taskManager);

    // Designer.
    int ResourcesDropCount = 2;
    std::vector<AdditionalResourceDropSettingsWeighed> ResourceDropSettings;
    std::vector<platform::engine::Vector3> ResourceDropEndPositions;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetResourcePrefab(const std::string& name, platform::engine::Template prefab) {
        _throw.SetPrefab(name, std::move(prefab));
    }
    void SetRandom(std::unique_ptr<platform::random::IRandomSource> random);

    void OnInteractionFinished(int multiplier) override;
    void DropResources();
    using BaseState::DropResources;

    using BaseState::GetProvidedResources;
    static ResourceStacks GetProvidedResources(const AdditionalResourceDropSettings& entry);
    virtual std::string GetOverrideIcon(const AdditionalResourceDropSettings& entry);
    virtual platform::engine::Vector3 GetStartResourceDropSettings(const AdditionalResourceDropSettings& entry);

    bool IsShowingHint() override { return false; }

    // The end offset of drop `index` of `count`.
    platform::engine::Vector3 EndOffset(int index, int count) const;

protected:
    platform::engine::Transform& InteractableTransform();

    std::unique_ptr<platform::random::IRandomSource> _currentRandom;
    platform::di::DiContainer* _container = nullptr;
    TaskManager* _taskManager = nullptr;
    fx::PlayableAudioRef _playableAudio;
    TapResourceThrow _throw;
};

}  // namespace level
