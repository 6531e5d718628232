/*
 * Finds a canvas's place in its parent chain, the pixels it covers and its scale, and converts
 * points between screen and world. drawingCamera makes the central choice: the pixel rectangle and
 * both conversions follow the camera it returns, or fall back to plain screen coordinates on null.
 * Nothing is cached, so a changed parent, camera or screen size shows in the next call.
 */
#include "platform/ui/canvas/Canvas.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasScaler.h"

#include <cmath>

#include <stdexcept>
#include <string>

namespace platform::ui {

// The walk goes on to the top instead of stopping at the first match, so the last enabled canvas
// found, the outermost, wins. With none above, the result is this canvas, whatever its own enabled
// state.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (engine::SceneObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
        Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) root = canvas;
    }
    return *root;
}

engine::Camera* Canvas::drawingCamera() const {
    return _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
}

engine::Rect Canvas::pixelRect() const {
    if (engine::Camera* camera = drawingCamera()) return camera->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float Canvas::scaleFactor() const {
    // The outermost canvas scales; canvases below it follow.
    const Canvas* root = this;
    for (const engine::SceneObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    if (scaler == nullptr) return 1.0f;
    // The scaler is given the root's rectangle, not this canvas's, so every canvas below one root
    // gets the same factor.
    const float scale = scaler->ScaleFor(root->pixelRect().size());
    // Zero, negative and NaN fail the first test and infinity fails the second; all become 1, so
    // callers can divide by the result.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

engine::Vector3 Canvas::ScreenToWorldPoint(engine::Vector2 screen) const {
    if (engine::Camera* camera = drawingCamera()) return camera->ScreenToWorldPoint({screen.x, screen.y, _planeDistance});
    return {screen.x, screen.y, 0.0f};
}

engine::Vector2 Canvas::WorldToScreenPoint(const engine::Vector3& world) const {
    if (engine::Camera* camera = drawingCamera()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

void Canvas::ReadFields(const nlohmann::json& fields) {
    auto mode = fields.find("renderMode");
    if (mode != fields.end()) {
        if (mode->is_number_integer()) {
            const int value = mode->get<int>();
            // Checked before the cast, so a number such as 2 throws and the old mode stays.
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
    engine::ReadField(fields, "planeDistance", _planeDistance);
}

}  // namespace platform::ui
