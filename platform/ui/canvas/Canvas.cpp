#include "platform/ui/canvas/Canvas.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/host/Screen.h"

#include <stdexcept>
#include <string>

namespace platform::ui {

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (engine::SceneObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
        Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) root = canvas;
    }
    return *root;
}

engine::Rect Canvas::pixelRect() const {
    if (_renderMode == RenderMode::ScreenSpaceCamera) {
        if (engine::Camera* camera = _worldCamera.Get()) return camera->pixelRect();
    }
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void Canvas::ReadFields(const nlohmann::json& fields) {
    auto mode = fields.find("renderMode");
    if (mode != fields.end()) {
        if (mode->is_number_integer()) {
            const int value = mode->get<int>();
            if (value != 0 && value != 1) throw std::invalid_argument("field \"renderMode\": unknown mode " + std::to_string(value));
            _renderMode = static_cast<RenderMode>(value);
        } else if (mode->is_string() && mode->get<std::string>() == "ScreenSpaceOverlay") {
            _renderMode = RenderMode::ScreenSpaceOverlay;
        } else if (mode->is_string() && mode->get<std::string>() == "ScreenSpaceCamera") {
            _renderMode = RenderMode::ScreenSpaceCamera;
        } else {
            throw std::invalid_argument("field \"renderMode\": expected \"ScreenSpaceOverlay\" or \"ScreenSpaceCamera\"");
        }
    }
    engine::ReadField(fields, "sortingOrder", _sortingOrder);
}

}  // namespace platform::ui
