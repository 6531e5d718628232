/*
 * Chooses entries by weight and throws each one as a separate object that can be tapped. The work
 * runs in passes: all draws first, then one lookup of the worker, then the throws. Construct has
 * to supply the container, or nothing is thrown. Start point, end offset and icon are worked out
 * per entry by small methods, two of which can be overridden.
 */
#include "level/interactables/states/tapdrop/DropRandomTapResourcesState.h"

#include "core/math/WeightedRandom.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/tasks/Task.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cstdlib>

namespace level {

using platform::engine::Vector3;

DropRandomTapResourcesState::DropRandomTapResourcesState() : _currentRandom(platform::random::GlobalRandom::Fork()) {}

// The random source is held by a unique_ptr and cannot be copied, so the copy forks its own. The
// container and task manager are not carried over either: a copy needs its own Construct call
// before it can throw.
DropRandomTapResourcesState::DropRandomTapResourcesState(const DropRandomTapResourcesState& other)
    : BaseState(other),
      ResourcesDropCount(other.ResourcesDropCount),
      ResourceDropSettings(other.ResourceDropSettings),
      ResourceDropEndPositions(other.ResourceDropEndPositions),
      _currentRandom(platform::random::GlobalRandom::Fork()),
      _throw(other._throw) {}

// Defined here because the header only declares IRandomSource, and destroying the unique_ptr needs
// the full type.
DropRandomTapResourcesState::~DropRandomTapResourcesState() = default;

void DropRandomTapResourcesState::Construct(platform::di::DiContainer& container, TaskManager* taskManager) {
    _container = &container;
    _taskManager = taskManager;
}

void DropRandomTapResourcesState::SetRandom(std::unique_ptr<platform::random::IRandomSource> random) {
    // A null source is ignored and the old one kept, since DropResources dereferences it without a
    // check.
    if (random != nullptr) _currentRandom = std::move(random);
}

void DropRandomTapResourcesState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ResourcesDropCount", ResourcesDropCount);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
    fields.Field("ResourceDropEndPositions", ResourceDropEndPositions);
}

platform::engine::Transform& DropRandomTapResourcesState::InteractableTransform() {
    auto* parent = transform().parent();
    return parent != nullptr ? *parent : transform();
}

// The multiplier goes to the base finish only; the number of throws does not grow with it.
void DropRandomTapResourcesState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    DropResources();
}

Vector3 DropRandomTapResourcesState::EndOffset(int index, int count) const {
    // The list is used whole or not at all: with 2 positions and 3 drops, all three take the
    // pattern below. The index has to be from 0 to count - 1.
    if (static_cast<int>(ResourceDropEndPositions.size()) >= count) return ResourceDropEndPositions[index];
    // The pattern repeats after four, so drops 0 and 4 both land at -0.5 on x.
    switch (index % 4) {
        case 0: return {-0.5f, 0, 0};
        case 1: return {0.5f, 0, 0};
        case 2: return {0, -0.5f, 0};
        default: return {0, 0.5f, 0};
    }
}

void DropRandomTapResourcesState::DropResources() {
    PlayOnce(AudioSettings.Finish);
    // |INT_MIN| does not fit an int; it asks for every entry anyway.
    const long long asked = std::llabs(static_cast<long long>(ResourcesDropCount));
    // Capping at the list size also means each draw below still has a candidate left. A setting of
    // -3 with 2 entries gives 2, and 0 gives no drops.
    const int count = static_cast<int>(std::min<long long>(asked, static_cast<long long>(ResourceDropSettings.size())));
    std::vector<AdditionalResourceDropSettingsWeighed> candidates = ResourceDropSettings;
    std::vector<AdditionalResourceDropSettingsWeighed> chosen;
    for (int i = 0; i < count; ++i) {
        // Erasing a pick shifts the entries behind it, so the indices are rebuilt each round.
        // Drawing 2 of 3 entries chooses among 3 and then among the remaining 2, with the weights
        // of those left.
        std::vector<int> indices(candidates.size());
        for (std::size_t k = 0; k < indices.size(); ++k) indices[k] = static_cast<int>(k);
        const int pick = core::WeightedRandom::Choose(
            indices, [&candidates](int k) { return candidates[k].RandomWeight; }, *_currentRandom);
        chosen.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    if (_container == nullptr) return;
    IWorker* worker = nullptr;
    if (_taskManager != nullptr && _signalBus != nullptr) {
        // The worker stays null when the controller is no task target, has no task or the task has
        // no workers. A dropped drink then looks for the nearest worker itself.
        if (auto* target = dynamic_cast<ITaskTarget*>(&_stateController.Get())) {
            auto task = _taskManager->GetTaskForTarget(*target);
            if (task != nullptr && !task->GetAssignedWorkers().empty()) worker = task->GetAssignedWorkers().front();
        }
    }
    for (int i = 0; i < count; ++i) {
        const auto& entry = chosen[i];
        const platform::engine::Template* prefab = _throw.Prefab(entry.ResourcePrefab, gameObject());
        // A missing template skips only its own entry. The offset depends on i, so the other drops
        // keep their places and a gap remains.
        if (prefab == nullptr) continue;
        auto& dropped = TapResourceThrow::Throw(*_container, *prefab, InteractableTransform(),
                                                GetStartResourceDropSettings(entry), entry, EndOffset(i, count),
                                                GetOverrideIcon(entry), _isAdditionalResources);
        // The worker can be set only after the throw has created the object, and only if its
        // current state is a ResourceTapState.
        if (auto* tap = dropped.GetComponent<StateController>()) {
            if (auto* state = dynamic_cast<ResourceTapState*>(tap->CurrentState())) state->TargetWorker = worker;
        }
    }
}

ResourceStacks DropRandomTapResourcesState::GetProvidedResources(const AdditionalResourceDropSettings& entry) {
    return {ResourceStack(entry.Count, entry.ResourceType)};
}

std::string DropRandomTapResourcesState::GetOverrideIcon(const AdditionalResourceDropSettings& entry) {
    return entry.OverrideIcon;
}

Vector3 DropRandomTapResourcesState::GetStartResourceDropSettings(const AdditionalResourceDropSettings& entry) {
    // The entry's start offset is added in world axes, so the interactable's rotation and scale do
    // not affect it.
    return InteractableTransform().position() + entry.StartDropPosition;
}

}  // namespace level
