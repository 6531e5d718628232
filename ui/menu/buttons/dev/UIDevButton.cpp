/*
 * Wires a developer button at injection and then keeps two things current: the caption, on a
 * language change, and the visibility, on a developer mode change. Clicks pass through Press,
 * which checks _isDev before it calls the subclass's OnButtonClick. OnLocalize and Initialize are
 * virtual, so a subclass can replace either one and keep the wiring.
 */
#include "ui/menu/buttons/dev/UIDevButton.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

namespace ui {

void UIDevButton::Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                            core::ILocalizationSystem* localizationSystem) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    if (platform::ui::Button* button = _button.Get()) {
        _clicks.push_back(button->onClick().Add([this] { Press(); }));
        // The sound is a callback of its own, so calling Press directly plays none.
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(ListenIfDeclared<devtools::DevModeChangedSignal>(
        _signalBus, [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal.Flag); }));
    // The flag has to be read before Initialize, which shows or hides the object by it.
    _isDev = devModeManager != nullptr && devModeManager->DevModeFlag;
    OnLocalize();
    Initialize();
}

void UIDevButton::OnDestroy() {
    // The callbacks capture this, so none may stay registered once the object is gone.
    _subscriptions.clear();
    _clicks.clear();
}

void UIDevButton::OnLocalize() {
    platform::ui::Text* text = _text.Get();
    // An empty key leaves the text component as it is.
    if (text == nullptr || _localkit.empty()) return;
    text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(_localkit) : _localkit);
}

void UIDevButton::Initialize() { gameObject().SetActive(_isDev); }

void UIDevButton::OnDevModeChanged(bool flag) {
    _isDev = flag;
    Initialize();
}

void UIDevButton::Press() {
    if (_isDev) OnButtonClick();
}

void UIDevButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_text", _text);
}

}  // namespace ui
