#include "level/interactables/components/small/DisableNotification.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/FXArrowManager.h"
#include "level/interactables/components/DesignerReference.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"
#include "ui/windows/FastMessageWindow.h"
#include "ui/windows/IWindowManager.h"

#include <any>

namespace level {

void DisableNotification::ReadFields(const nlohmann::json& fields) {
    NotificationId = platform::json::Optional<std::string>(fields, "NotificationId", NotificationId, "DisableNotification");
    _targetPath = platform::json::Optional<std::string>(fields, "TargetObject", _targetPath, "DisableNotification");
}

void DisableNotification::Awake() {
    if (!TargetObject.IsEmpty() || _targetPath.empty()) return;
    TargetObject = DesignerReference::Resolve(*this, _targetPath);
    if (TargetObject.IsEmpty()) {
        core::LogSystem::Error("[DisableNotification] No target object '" + _targetPath +
                               "': " + core::GameObjectExtensions::GetScenePath(gameObject()));
    }
}

void DisableNotification::Construct(fx::FXArrowManager* arrowManager, ui::IWindowManager* windowManager) {
    _arrowManager = arrowManager;
    _windowManager = windowManager;
}

void DisableNotification::OnTap() {
    if (!NotificationId.empty() && _windowManager != nullptr) {
        _windowManager->Show<ui::FastMessageWindow>({std::any(NotificationId)});
    }
    if (auto* target = TargetObject.Get(); target != nullptr && _arrowManager != nullptr) {
        _arrowManager->Show(target->transform().position() + platform::engine::Vector3(0, 1, 0));
    }
}

}  // namespace level
