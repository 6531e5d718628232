/*
 * Lets a tap provider run on either of two balance records, chosen by the one flag
 * _useSecondarySet. The balance and icon getters read the flag on each call, so Switch only flips
 * it and nothing has to be copied. Construct settles once which secondary record the player's
 * level group gets.
 */
#include "level/interactables/states/providers/ResourceTapProviderStateSwitchable.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace level {

void ResourceTapProviderStateSwitchable::Construct(save::ISaveManager* saveManager) {
    save::ISaveStorage* storage = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    // Without a save manager or an active storage this stays false, so the ordinary secondary
    // record is used. Every group other than A counts as group B.
    _isGroupB = storage != nullptr && storage->GetLevelGroup() != core::GameLevelGroup::A;
}

std::shared_ptr<const level::BalanceSettings> ResourceTapProviderStateSwitchable::GetSecondaryBalanceSettings() {
    return _isGroupB && SecondaryBalanceSettingsGroupB != nullptr ? SecondaryBalanceSettingsGroupB
                                                                 : SecondaryBalanceSettings;
}

std::shared_ptr<const level::BalanceSettings> ResourceTapProviderStateSwitchable::GetBalanceSettings() {
    return _useSecondarySet ? GetSecondaryBalanceSettings() : ResourceTapProviderState::GetBalanceSettings();
}

std::string ResourceTapProviderStateSwitchable::GetOverrideIcon() {
    return _useSecondarySet ? SecondaryOverrideIcon : ResourceDropSettings.OverrideIcon;
}

// An object listed in both sets ends up in the state the second loop gives it. Null entries are
// skipped.
void ResourceTapProviderStateSwitchable::ShowSetObjects() {
    for (auto* object : FirstBalanceActivateObject) {
        if (object != nullptr) object->SetActive(!_useSecondarySet);
    }
    for (auto* object : SecondaryBalanceActivateObject) {
        if (object != nullptr) object->SetActive(_useSecondarySet);
    }
}

void ResourceTapProviderStateSwitchable::Enter() {
    ResourceTapProviderState::Enter();
    ShowSetObjects();
}

void ResourceTapProviderStateSwitchable::Switch() {
    // The flag flips before the waiting object is collected, so code that asks for the balance or
    // icon during OnInteractionFinished already gets the new set.
    _useSecondarySet = !_useSecondarySet;
    if (IsResourceDrop) {
        if (auto* object = Resource.Get()) {
            if (auto* tap = object->GetComponent<StateController>()) tap->OnInteractionFinished(1);
        }
    }
    ShowSetObjects();
}

void ResourceTapProviderStateSwitchable::DescribeFields(platform::engine::FieldVisitor& fields) {
    ResourceTapProviderState::DescribeFields(fields);
    fields.Field("SecondaryBalanceSettings", SecondaryBalanceSettings);
    fields.Field("SecondaryBalanceSettingsGroupB", SecondaryBalanceSettingsGroupB);
    fields.Field("SecondaryOverrideIcon", SecondaryOverrideIcon);
    fields.Field("FirstBalanceActivateObject", FirstBalanceActivateObject);
    fields.Field("SecondaryBalanceActivateObject", SecondaryBalanceActivateObject);
}

}  // namespace level
