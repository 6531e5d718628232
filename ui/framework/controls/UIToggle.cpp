/*
 * Keeps an on/off flag and shows it through two backgrounds, one active at a time, and a pin that
 * tweens to the matching position. Initialize, SetIsEnabled and OnClick all end in ApplyState, so
 * setting the value already held still restarts the slide and blocks the button.
 */
#include "ui/framework/controls/UIToggle.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void UIToggle::Initialize() {
    UIButton2022::Initialize();
    if (_backgroundOff == nullptr || _backgroundOn == nullptr || _pin == nullptr) {
        throw core::InvalidOperationException("[UIToggle] Broken toggle");
    }
    _isEnabled = false;
    ApplyState(false);
}

void UIToggle::SetIsEnabled(bool value) {
    _isEnabled = value;
    ApplyState(value);
}

void UIToggle::ApplyState(bool on) {
    if (_backgroundOff != nullptr) _backgroundOff->gameObject().SetActive(!on);
    if (_backgroundOn != nullptr) _backgroundOn->gameObject().SetActive(on);
    if (_pin == nullptr) return;
    const platform::engine::Vector2 target = on ? _pinOnPosition : _pinOffPosition;
    auto* pinRect = _pin->gameObject().GetComponent<platform::ui::RectTransform>();
    if (pinRect == nullptr) return;
    // Blocked only after the pin checks above, because the end of the slide is what unblocks the
    // button.
    SetInteractable(false);
    // Ends a slide still running on this pin. Its callbacks are skipped, since its completion
    // would make the button interactable just as the new slide begins.
    platform::tween::Complete(platform::tween::TweenTarget(*pinRect), /*withCallbacks=*/false);
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOAnchorPos(*pinRect, target, kPinSlideDuration).SetEase(platform::tween::Ease::InExpo))
        .SetTarget(platform::tween::TweenTarget(*pinRect))
        .OnComplete([button = _button] {
            // The handler holds a reference to the button, not the toggle, and the button may be
            // gone when the slide ends.
            if (platform::ui::Button* b = button.Get()) b->SetInteractable(true);
        });
}

void UIToggle::OnClick() {
    if (DropWhenBlocked("UIToggle")) return;
    // The flag flips before listeners are invoked, so they read the new state from IsEnabled.
    SetIsEnabled(!_isEnabled);
    PlayClickSound();
    _onClick->Invoke();
}

void UIToggle::DescribeFields(platform::engine::FieldVisitor& fields) {
    UIButton2022::DescribeFields(fields);
    fields.Field("_backgroundOff", _backgroundOff);
    fields.Field("_backgroundOn", _backgroundOn);
    fields.Field("_pin", _pin);
    fields.Field("_pinOffPosition", _pinOffPosition);
    fields.Field("_pinOnPosition", _pinOnPosition);
}

}  // namespace ui
