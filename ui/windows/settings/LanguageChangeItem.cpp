/*
 * Keeps the selected flag and the two looks in step by routing each change through SetState.
 */
#include "ui/windows/settings/LanguageChangeItem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace ui {

void LanguageChangeItem::Initialize() {
    UIButton2022::Initialize();
    // Makes the looks match the flag, whichever objects the scene left active.
    SetState(false);
}

void LanguageChangeItem::SetState(bool active) {
    _isActive = active;
    if (auto* on = _on.Get()) on->SetActive(active);
    if (auto* off = _off.Get()) off->SetActive(!active);
}

void LanguageChangeItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    UIButton2022::DescribeFields(fields);
    fields.Field("_language", _language);
    fields.Field("_on", _on);
    fields.Field("_off", _off);
}

}  // namespace ui
