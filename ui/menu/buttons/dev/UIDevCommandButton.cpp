/*
 * Turns a click into one signal carrying the configured Command, with showing and sending both
 * governed by the same _isDev copy. Construct takes the flag's first value from the manager, and
 * the mode signal replaces it later. The click and the subscription are each held by a token that
 * CleanUp resets.
 */
#include "ui/menu/buttons/dev/UIDevCommandButton.h"

#include "core/text/EnumInfo.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

#include <any>

CORE_ENUM_MEMBERS(devtools::DevModeCommandSignal::ECommand, Win, Lost, Bonuses, Restart, RestoreChests,
                  RescheduleNotifications, Autoplay, AutoplayLoopLevel, AutoplayRestart, HideUI, NextLevel, AddFood,
                  AddMaterials, ShowButtonBounds, AutoReset, SpeedUp, UberDevHammer)

namespace ui {

void UIDevCommandButton::Construct(platform::signals::SignalBus& signalBus, save::ISaveManager*,
                                   devtools::DevModeManager* devModeManager) {
    _signalBus = &signalBus;
    _isDev = devModeManager != nullptr && devModeManager->DevModeFlag;
    if (UIButton2022* button = Button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
    _devModeChanged = ListenIfDeclared<devtools::DevModeChangedSignal>(
        _signalBus, [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal.Flag); });
    gameObject().SetActive(_isDev);
}

void UIDevCommandButton::OnButtonClick() {
    // Hiding the object is not relied on to stop a press: a call made while the mode is off ends
    // here.
    if (!_isDev || _signalBus == nullptr) return;
    // The button as a scene component: the speed-up handler writes its label.
    _signalBus->TryFire(devtools::DevModeCommandSignal{Command, {std::any(static_cast<platform::engine::Component*>(this))}});
}

void UIDevCommandButton::OnDevModeChanged(bool flag) {
    _isDev = flag;
    // The mode signal can arrive while the object is being destroyed; its active state is then
    // left alone and the tokens are dropped early.
    if (gameObject().IsBeingDestroyed()) {
        CleanUp();
        return;
    }
    gameObject().SetActive(flag);
}

// May run twice, from OnDevModeChanged and again from OnDestroy; resetting an empty token changes
// nothing.
void UIDevCommandButton::CleanUp() {
    _click = {};
    _devModeChanged = {};
}

void UIDevCommandButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Button", Button);
    fields.Field("Command", Command);
}

}  // namespace ui
