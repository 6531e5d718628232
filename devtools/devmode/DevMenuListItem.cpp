/*
 * Drives one reusable menu row that can show either of two layouts. Construct checks the layouts
 * and subscribes to language changes; each Reinitialize then stores a new callback, parameters and
 * choices and switches the layout through SetState, which ends in ShowParams. The previous and
 * next buttons change the option index inside the shared state parameters, and select reads that
 * same index when it runs the callback. Construct has to come before Reinitialize.
 */
#include "devtools/devmode/DevMenuListItem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/runtime/Exceptions.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace devtools {

// A layout needs its group and label in either kind; a switch also needs its option text and both
// arrows, a select row its button. An unknown kind is invalid.
bool DevMenuListItem::StateDescription::IsValid() const {
    if (StateTransform.Get() == nullptr || LabelText.Get() == nullptr) return false;
    switch (ItemType) {
        case ItemType::Switch:
            return OptionText.Get() != nullptr && NextButton.Get() != nullptr && PrevButton.Get() != nullptr;
        case ItemType::Select:
            return SelectButton.Get() != nullptr;
    }
    return false;
}

void DescribeFields(platform::engine::FieldVisitor& fields, DevMenuListItem::StateDescription& description) {
    fields.Field("ItemType", description.ItemType);
    fields.Field("StateTransform", description.StateTransform);
    fields.Field("LabelText", description.LabelText);
    fields.Field("SelectButton", description.SelectButton);
    fields.Field("OptionText", description.OptionText);
    fields.Field("PrevButton", description.PrevButton);
    fields.Field("NextButton", description.NextButton);
}

void DevMenuListItem::Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                                ui::WindowManager* windowManager) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _windowManager = windowManager;
    _clicks.clear();
    _buttonsConnected = false;
    for (const StateDescription& description : _stateDescriptions) {
        // Rejects an unknown kind at construction, before a row with such a layout can be spawned.
        if (description.ItemType != ItemType::Switch && description.ItemType != ItemType::Select) {
            throw core::InvalidOperationException("[DevMenuListItem] Unknown state " +
                                                  std::to_string(static_cast<int>(description.ItemType)));
        }
    }
    // No parameters have been given yet on a fresh row, so this only activates the select group;
    // ShowParams returns early.
    SetState(ItemType::Select);
    // Subscribes only when the container has declared the signal, so the row also works in a
    // context without it.
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged =
            _signalBus->Subscribe<app::LocalizationChangedSignal>([this](const app::LocalizationChangedSignal&) { OnLocalize(); });
    }
}

void DevMenuListItem::Reinitialize(PerformAction performAction, ButtonParams buttonParams,
                                   const std::vector<std::any>* args) {
    // The buttons below the row are injected after it (each makes a fresh click
    // list then), so the row listens from its first spawn on.
    if (!_buttonsConnected) ConnectButtons();
    _performAction = std::move(performAction);
    _buttonParams = std::move(buttonParams);
    _args = args;
    // Invalid parameters include a missing parent, an empty label key, a switch without options
    // and an option index outside them.
    if (!_buttonParams.IsValid()) throw core::InvalidOperationException("[DevMenuListItem] Invalid params");
    gameObject().SetParent(_buttonParams.UnderTransform, false);
    // Comes last because it writes the label and option from the _buttonParams stored above.
    SetState(_buttonParams.ItemType);
}

// Connects the select button of each layout, and the arrows of switch layouts only. Missing
// buttons are skipped, and the tokens are collected in _clicks.
void DevMenuListItem::ConnectButtons() {
    _clicks.clear();
    auto connect = [this](const platform::engine::ObjectRef<ui::UIButton2022>& ref, void (DevMenuListItem::*onClick)()) {
        if (ui::UIButton2022* button = ref.Get()) _clicks.push_back(button->onClick().Add([this, onClick] { (this->*onClick)(); }));
    };
    for (const StateDescription& description : _stateDescriptions) {
        connect(description.SelectButton, &DevMenuListItem::OnSelectClick);
        if (description.ItemType == ItemType::Switch) {
            connect(description.PrevButton, &DevMenuListItem::OnPrevClick);
            connect(description.NextButton, &DevMenuListItem::OnNextClick);
        }
    }
    _buttonsConnected = true;
}

void DevMenuListItem::SetState(ItemType itemType) {
    _itemType = itemType;
    _stateDescription = nullptr;
    for (const StateDescription& description : _stateDescriptions) {
        const bool current = description.ItemType == itemType;
        if (platform::engine::SceneObject* group = description.StateTransform.Get()) group->SetActive(current);
        // Points into _stateDescriptions, so that vector must not change while the row is in use.
        // With no matching layout the pointer stays null and nothing is written.
        if (current) _stateDescription = &description;
    }
    ShowParams();
}

// Writes the stored parameters into the active layout. The parameter class has to match the row's
// kind, otherwise it throws.
void DevMenuListItem::ShowParams() {
    if (_buttonParams.StateParams == nullptr || _stateDescription == nullptr) return;
    if (_itemType == ItemType::Select) {
        auto* params = dynamic_cast<SelectStateParams*>(_buttonParams.StateParams.get());
        if (params == nullptr) {
            throw core::InvalidOperationException("[DevMenuListItem] Wrong state params type, must be SelectStateParams");
        }
        ShowLabel(params->LabelTextLocKey);
    } else if (_itemType == ItemType::Switch) {
        auto* params = dynamic_cast<SwitchStateParams*>(_buttonParams.StateParams.get());
        if (params == nullptr) {
            throw core::InvalidOperationException("[DevMenuListItem] Wrong state params type, must be SwitchStateParams");
        }
        ShowLabel(params->LabelTextLocKey);
        if (auto* option = _stateDescription->OptionText.Get()) {
            // at() throws when the index lies outside the options. Reinitialize checks the range,
            // and the arrows keep the index inside it.
            option->SetText(params->OptionsText.at(static_cast<std::size_t>(params->OptionIndex)));
        }
    }
}

// Relies on ShowParams having checked _stateDescription for null.
void DevMenuListItem::ShowLabel(const std::string& key) {
    platform::ui::Text* label = _stateDescription->LabelText.Get();
    if (label == nullptr) return;
    // A row spawned again for the same cheat keeps its text: no new string per spawn.
    if (label == _shownLabel.Get() && key == _shownLabelKey) return;
    label->SetText(Localized(key));
    _shownLabel = label;
    _shownLabelKey = key;
}

void DevMenuListItem::OnLocalize() {
    // The key is the same after a language change, so the remembered label is forgotten to make
    // ShowLabel translate it again.
    _shownLabel = {};
    ShowParams();
}

void DevMenuListItem::OnSelectClick() {
    // Without a choices list, as before the first spawn, a click does nothing and shows no toast.
    if (_args == nullptr) return;
    int index = 0;
    if (_itemType == ItemType::Switch) {
        if (auto* params = dynamic_cast<SwitchStateParams*>(_buttonParams.StateParams.get())) index = params->OptionIndex;
    }
    // A select row passes index 0. An empty callback counts as a failure and gives the error
    // toast.
    const bool done = _performAction && _performAction(index);
    Toast(done ? "ui.common.ok" : "ui.common.error");
}

void DevMenuListItem::OnPrevClick() {
    auto* params = dynamic_cast<SwitchStateParams*>(_buttonParams.StateParams.get());
    if (_args == nullptr || params == nullptr || _args->empty()) return;
    // The shorter of the two lists sets the limit, so the index is valid for both the choices and
    // their texts.
    const int count = static_cast<int>(std::min(_args->size(), params->OptionsText.size()));
    // Wraps at the start: with three options, index 0 goes to 2 and index 2 goes to 1.
    params->OptionIndex = params->OptionIndex - 1 < 0 ? count - 1 : params->OptionIndex - 1;
    ShowParams();
}

void DevMenuListItem::OnNextClick() {
    auto* params = dynamic_cast<SwitchStateParams*>(_buttonParams.StateParams.get());
    if (_args == nullptr || params == nullptr || _args->empty()) return;
    const int count = static_cast<int>(std::min(_args->size(), params->OptionsText.size()));
    // Wraps at the end: with three options, index 1 goes to 2 and index 2 goes to 0.
    params->OptionIndex = params->OptionIndex + 1 >= count ? 0 : params->OptionIndex + 1;
    ShowParams();
}

std::string DevMenuListItem::LabelShown() const {
    const auto* label = _stateDescription != nullptr ? _stateDescription->LabelText.Get() : nullptr;
    return label != nullptr ? label->text() : std::string();
}

std::string DevMenuListItem::OptionShown() const {
    if (_itemType != ItemType::Switch) return {};
    const auto* option = _stateDescription != nullptr ? _stateDescription->OptionText.Get() : nullptr;
    return option != nullptr ? option->text() : std::string();
}

// A null or empty list is invalid, and so is a list with one invalid layout.
bool DevMenuListItem::IsStateDescriptionsValid(const std::vector<StateDescription>* descriptions) {
    if (descriptions == nullptr || descriptions->empty()) return false;
    for (const StateDescription& description : *descriptions) {
        if (!description.IsValid()) return false;
    }
    return true;
}

std::string DevMenuListItem::Localized(const std::string& key) const {
    // Falls back to the key itself when there is no localization system.
    return _localizationSystem != nullptr ? _localizationSystem->_(key) : key;
}

void DevMenuListItem::Toast(const char* key) const {
    if (_windowManager != nullptr) _windowManager->Show<ui::FastMessageWindow>({std::string(key)});
}

void DevMenuListItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_stateDescriptions", _stateDescriptions);
}

}  // namespace devtools
