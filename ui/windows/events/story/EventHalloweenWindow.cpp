/*
 * Wires a story window's two buttons and gives subclasses their shared helpers. Construct
 * registers the window with the menu manager and ties both clicks to PlayClick, followed by a
 * virtual handler that subclasses may override. Closing ends in HideSelf, and SetText fills labels
 * from localization keys.
 */
#include "ui/windows/events/story/EventHalloweenWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace ui {

EventHalloweenWindowParam EventHalloweenParamOf(const std::vector<std::any>& args) {
    if (args.empty()) throw std::bad_any_cast();
    // The pointer form of any_cast yields null on another type, so the by-value case can be tried
    // first. The cast below throws bad_any_cast when neither form matches.
    if (const auto* value = std::any_cast<EventHalloweenWindowParam>(&args[0])) return *value;
    return *std::any_cast<std::shared_ptr<EventHalloweenWindowParam>>(args[0]);
}

void EventHalloweenWindow::Construct(MenuWindowManager& menuWindowManager) {
    _menuWindowManager = &menuWindowManager;
    menuWindowManager.RegisterWindow(*this);
    if (platform::ui::Button* close = _closeButton.Get()) {
        _closeClick = close->onClick().Add([this] {
            PlayClick();
            OnCloseClicked();
        });
    }
    if (platform::ui::Button* next = _continueButton.Get()) {
        _continueClick = next->onClick().Add([this] {
            PlayClick();
            OnClickContinue();
        });
    }
}

void EventHalloweenWindow::PlayClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

void EventHalloweenWindow::Dispose() { BaseWindow::Dispose(); }

void EventHalloweenWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    // The tokens taken in Construct live until here; Dispose leaves them alone.
    _continueClick = {};
    _closeClick = {};
}

void EventHalloweenWindow::OnCloseClicked() { HideSelf(); }

void EventHalloweenWindow::HideSelf() {
    // The manager hides only windows it has registered; otherwise the window hides itself through
    // its own virtual Hide.
    if (_menuWindowManager != nullptr && _menuWindowManager->IsRegistered(*this)) {
        _menuWindowManager->Hide(*this);
    } else {
        Hide();
    }
}

void EventHalloweenWindow::SetText(platform::ui::Text* text, std::string_view key) {
    // Without a localization system the raw key becomes the text. A null text is ignored.
    if (text != nullptr) text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key));
}

void EventHalloweenWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_continueText", _continueText);
    fields.Field("_headerText", _headerText);
    fields.Field("_continueButton", _continueButton);
    fields.Field("_closeButton", _closeButton);
}

}  // namespace ui
