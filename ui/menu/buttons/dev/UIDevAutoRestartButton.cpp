/*
 * Keeps the restart state in the button itself, sends it with a press and then repaints. The state
 * flips before the signal is fired, so the argument is the new value: the first press sends true,
 * the second false.
 */
#include "ui/menu/buttons/dev/UIDevAutoRestartButton.h"

#include "devtools/DevModeCommandSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"

namespace ui {

void UIDevAutoRestartButton::OnButtonClick() {
    _isClicked = !_isClicked;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::AutoplayRestart, {_isClicked}});
    }
    UpdateUI();
}

void UIDevAutoRestartButton::UpdateUI() {
    if (platform::ui::Image* image = _image.Get()) {
        image->SetColor(_isClicked ? platform::engine::Color{0.8f, 0.8f, 0.8f, 1} : platform::engine::Color{1, 1, 1, 1});
    }
    // Initialize is overridden to call UpdateUI, so visibility has to be set here along with the
    // tint.
    gameObject().SetActive(_isDev);
}

void UIDevAutoRestartButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    UIDevButton::DescribeFields(fields);
    fields.Field("_image", _image);
}

}  // namespace ui
