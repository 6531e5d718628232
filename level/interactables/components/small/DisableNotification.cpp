/*
 * Answers a tap with up to two independent hints, a toast and an arrow. Either manager may be
 * null, which drops its hint and leaves the other working.
 */
#include "level/interactables/components/small/DisableNotification.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>

namespace level {

void DisableNotification::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("NotificationId", NotificationId);
    fields.Field("TargetObject", TargetObject);
}

void DisableNotification::Construct(fx::FXArrowManager* arrowManager, ui::WindowManager* windowManager) {
    _arrowManager = arrowManager;
    _windowManager = windowManager;
}

void DisableNotification::OnTap() {
    if (!NotificationId.empty() && _windowManager != nullptr) {
        _windowManager->Show<ui::FastMessageWindow>({std::any(NotificationId)});
    }
    // The target is looked up at each tap, so the arrow uses its present position and is skipped
    // when there is no object. A target at (2, 3, 0) gets the arrow at (2, 4, 0).
    if (auto* target = TargetObject.Get(); target != nullptr && _arrowManager != nullptr) {
        _arrowManager->Show(target->transform().position() + platform::engine::Vector3(0, 1, 0));
    }
}

}  // namespace level
