/*
 * A press fires a signal that names the line levels as the packs to clear; the field description
 * adds this button's own entry to the common ones.
 */
#include "ui/menu/buttons/dev/UIResetPacksButton.h"

#include "core/text/EnumInfo.h"
#include "online/packs/ClearAllPacksSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

CORE_ENUM_MEMBERS(ui::UIResetPacksButton::RemovalWay, One, Two)

namespace ui {

void UIResetPacksButton::OnButtonClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(online::ClearAllPacksSignal{LevelPackType::LineLevels});
}

void UIResetPacksButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    // Without this call the common button's fields would go undescribed.
    UIDevButton::DescribeFields(fields);
    fields.Field("RemovalWay", _removalWay);
}

}  // namespace ui
