/*
 * Resolves the overlay canvas and walks the path down from it one name at a time, creating an
 * object where Find gives none. An empty path returns the canvas object itself.
 */
#include "fx/effects/CanvasChild.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <string>

namespace fx {

platform::engine::SceneObject* CanvasChild(platform::di::DiContainer& container, std::string_view path) {
    ui::UIGlobalCanvas* canvas = container.TryResolve<ui::UIGlobalCanvas>();
    if (canvas == nullptr) return nullptr;
    platform::engine::SceneObject* at = &canvas->gameObject();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty names, so "A//B" and "A/B/" both lead to B under A.
        if (name.empty()) continue;
        platform::engine::SceneObject* next = at->Find(name);
        if (next == nullptr) {
            next = &platform::engine::SceneObject::Create(std::string(name));
            // Attached at once, so a later call with the same path can find it instead of making a
            // second one.
            next->SetParent(at, false);
        }
        at = next;
    }
    return at;
}

}  // namespace fx
