#pragma once
// A tap provider with two balance sets; the switch controller toggles them
// (Switch). The set in use survives re-entry; switching collects a resource
// object that still waits, and shows the objects of the set now in use.

#include "level/interactables/states/providers/ResourceTapProviderState.h"

#include <vector>

namespace save {
class ISaveManager;
}

namespace level {

class ResourceTapProviderStateSwitchable : public ResourceTapProviderState {
public:
    using InjectBase = ResourceTapProviderState;
    void Construct(save::ISaveManager* saveManager);

    bool _useSecondarySet = false;
    // Designer: the second set.
    std::shared_ptr<const level::BalanceSettings> SecondaryBalanceSettings;
    std::shared_ptr<const level::BalanceSettings> SecondaryBalanceSettingsGroupB;
    std::string SecondaryOverrideIcon;
    std::vector<platform::engine::SceneObject*> FirstBalanceActivateObject;
    std::vector<platform::engine::SceneObject*> SecondaryBalanceActivateObject;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override;
    // The second set's record for the player's level group.
    std::shared_ptr<const level::BalanceSettings> GetSecondaryBalanceSettings();
    bool IsUseSecondarySet() const { return _useSecondarySet; }
    std::string GetOverrideIcon() override;
    void Enter() override;
    void Switch();

protected:
    void ShowSetObjects();

    bool _isGroupB = false;
};

}  // namespace level
