/*
 * Adds a checked flag to the button and keeps the mark's visibility in step with it. Both clicks
 * and code go through SetIsChecked, so flag and mark change together.
 */
#include "ui/framework/controls/UICheckbox.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void UICheckbox::Initialize() {
    UIButton2022::Initialize();
    if (_checkMark == nullptr) throw core::InvalidOperationException("[UICheckbox] Empty check mark");
    // Brings the mark in line with the flag's starting value.
    SetIsChecked(_isChecked);
}

void UICheckbox::SetIsChecked(bool value) {
    _isChecked = value;
    if (_checkMark != nullptr) _checkMark->gameObject().SetActive(value);
}

void UICheckbox::OnClick() {
    if (DropWhenBlocked("UICheckbox")) return;
    // Flipped before the callbacks run, so listeners read the new value from IsChecked. A blocked
    // click returns earlier and changes nothing.
    SetIsChecked(!_isChecked);
    PlayClickSound();
    _onClick->Invoke();
}

void UICheckbox::DescribeFields(platform::engine::FieldVisitor& fields) {
    UIButton2022::DescribeFields(fields);
    fields.Field("_checkMark", _checkMark);
    fields.Field("_isChecked", _isChecked);
}

}  // namespace ui
