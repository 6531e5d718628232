#include "level/interactables/components/small/ReverseTransformComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/DesignerReference.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"

namespace level {

void ReverseTransformComponent::ReadFields(const nlohmann::json& fields) {
    _targetPath = platform::json::Optional<std::string>(fields, "TargetTransform", _targetPath,
                                                        "ReverseTransformComponent");
}

void ReverseTransformComponent::Awake() {
    if (TargetTransform == nullptr && !_targetPath.empty()) {
        if (auto* object = DesignerReference::Resolve(*this, _targetPath)) {
            TargetTransform = &object->transform();
        } else {
            core::LogSystem::Error("[ReverseTransformComponent] No target '" + _targetPath +
                                   "': " + core::GameObjectExtensions::GetScenePath(gameObject()));
        }
    }
    if (TargetTransform == nullptr || TargetTransform->localScale().x >= 0) return;
    auto scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

}  // namespace level
