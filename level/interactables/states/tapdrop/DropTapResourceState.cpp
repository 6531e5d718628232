/*
 * Turns a configured list of entries into tappable objects thrown from the interactable. Enter and
 * OnInteractionFinished both lead to DropResources, which asks TapResourceThrow for each entry's
 * template and then for the throw itself. Construct has to supply the container beforehand,
 * because without it a drop plays its sound and creates nothing. The hint is built from the same
 * entry list, so it shows what a drop is set up to give.
 */
#include "level/interactables/states/tapdrop/DropTapResourceState.h"

#include "level/tasks/settings/SettingsFields.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/hud/hints/UIHint.h"

namespace level {

void DropTapResourceState::Construct(platform::di::DiContainer& container) { _container = &container; }

void DropTapResourceState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
    fields.Field("SpawnResourceOnEnterAndNextState", SpawnResourceOnEnterAndNextState);
}

platform::engine::Transform& DropTapResourceState::InteractableTransform() {
    // The parent of this state's transform serves as the origin of throws; a state without a
    // parent uses its own transform.
    auto* parent = transform().parent();
    return parent != nullptr ? *parent : transform();
}

void DropTapResourceState::Enter() {
    BaseState::Enter();
    if (!SpawnResourceOnEnterAndNextState) return;
    // The objects are thrown before the controller moves on, while this state is still the current
    // one.
    DropResources();
    _stateController->NextState();
}

void DropTapResourceState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    DropResources();
}

void DropTapResourceState::DropResources() {
    // Played once per drop, not once per entry, and also when the list is empty.
    PlayOnce(AudioSettings.Finish);
    if (_container == nullptr) return;
    // Copied: a dropped object's own set-up may reach level content that edits the list.
    const auto entries = ResourceDropSettings;
    for (const auto& entry : entries) {
        const platform::engine::Template* prefab = _throw.Prefab(entry.ResourcePrefab, gameObject());
        if (prefab == nullptr) continue;
        // The start is a finished world position, while the end stays an offset because Throw adds
        // the interactable's position itself; passing GetEndResourceDropSettings here would add it
        // twice. With the interactable at (5, 2, 0), a start offset of (0, 1, 0) and an end offset
        // of (2, 0, 0), the object starts at (5, 3, 0) and lands at (7, 2, 0).
        auto& dropped = TapResourceThrow::Throw(*_container, *prefab, InteractableTransform(),
                                                GetStartResourceDropSettings(entry), entry, entry.EndDropPosition,
                                                GetOverrideIcon(entry), _isAdditionalResources);
        Resource = &dropped;
    }
}

ResourceStacks DropTapResourceState::GetFullResourceStack(const std::vector<AdditionalResourceDropSettings>& list) {
    ResourceStacks stacks;
    // Entries are not merged by type: two entries of the same resource stay two stacks.
    for (const auto& entry : list) stacks.push_back(ResourceStack(entry.Count, entry.ResourceType));
    return stacks;
}

ResourceStacks DropTapResourceState::GetProvidedResources(const AdditionalResourceDropSettings& entry) {
    return {ResourceStack(entry.Count, entry.ResourceType)};
}

std::string DropTapResourceState::GetOverrideIcon(const AdditionalResourceDropSettings& entry) {
    return entry.OverrideIcon;
}

platform::engine::Vector3 DropTapResourceState::GetStartResourceDropSettings(const AdditionalResourceDropSettings& entry) {
    return InteractableTransform().position() + entry.StartDropPosition;
}

platform::engine::Vector3 DropTapResourceState::GetEndResourceDropSettings(const AdditionalResourceDropSettings& entry) {
    return InteractableTransform().position() + entry.EndDropPosition;
}

void DropTapResourceState::OnHintShown(ui::UIHint* hint) {
    if (hint == nullptr || GetBalanceSettings() == nullptr) return;
    ui::UIRowDefinition row;
    row.Resources = GetFullResourceStack(ResourceDropSettings);
    hint->SetType(ui::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(row).FitToScreen();
}

}  // namespace level
