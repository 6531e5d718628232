#include "platform/ui/canvas/CanvasScaler.h"

#include "platform/engine/scene/SceneJson.h"

#include <cmath>
#include <stdexcept>

namespace platform::ui {

void CanvasScaler::SetReferenceResolution(engine::Vector2 value) {
    if (!(value.x > 0.0f) || !(value.y > 0.0f) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw std::invalid_argument("CanvasScaler: the reference resolution must be above 0 on both sides");
    }
    _referenceResolution = value;
}

void CanvasScaler::ReadFields(const nlohmann::json& fields) {
    engine::Vector2 value = _referenceResolution;
    engine::ReadField(fields, "referenceResolution", value);
    try {
        SetReferenceResolution(value);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("field \"referenceResolution\": both sides must be above 0");
    }
}

}  // namespace platform::ui
