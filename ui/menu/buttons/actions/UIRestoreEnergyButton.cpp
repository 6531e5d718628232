/*
 * Sets the button's interactable state from the energy manager, at creation and again on each
 * change signal, and asks the manager afresh at a press to pick the sound.
 */
#include "ui/menu/buttons/actions/UIRestoreEnergyButton.h"

#include "meta/economy/IEnergyManager.h"
#include "save/NeighbourSignals.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

namespace ui {

void UIRestoreEnergyButton::OnCreated() {
    UIButton::OnCreated();
    Refresh();
    _energyChanged =
        ListenIfDeclared<save::EnergyCountChangedSignal>(_bus, [this](const save::EnergyCountChangedSignal&) { Refresh(); });
}

void UIRestoreEnergyButton::OnDestroyed() {
    UIButton::OnDestroyed();
    // The callback captures this, so the subscription must not outlive the button.
    _energyChanged = {};
}

void UIRestoreEnergyButton::Refresh() {
    // With no energy manager the button stays pressable.
    if (UIButton2022* button = Button()) button->SetInteractable(_energyManager == nullptr || !_energyManager->IsFull());
}

void UIRestoreEnergyButton::OnButtonClick() {
    const bool full = _energyManager != nullptr && _energyManager->IsFull();
    PlayMenuSound(_bus, full ? fx::AudioUIHandler::EUIAudioClip::BonusCancel : fx::AudioUIHandler::EUIAudioClip::ButtonClick);
}

}  // namespace ui
