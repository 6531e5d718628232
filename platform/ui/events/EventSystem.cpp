#include "platform/ui/events/EventSystem.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EnabledBehaviours.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace platform::ui {

void EventSystem::OnEnable() { detail::EnabledBehaviours<EventSystem>::Add(*this); }
void EventSystem::OnDisable() { detail::EnabledBehaviours<EventSystem>::Remove(*this); }

EventSystem* EventSystem::current() {
    EventSystem* only = nullptr;
    int count = 0;
    detail::EnabledBehaviours<EventSystem>::ForEach([&](EventSystem& system) {
        if (!system.isActiveAndEnabled() || system.IsBeingDestroyed()) return true;
        only = &system;
        return ++count < 2;
    });
    if (count < 2) return only;
    // Several: the first in the scene walk.
    for (EventSystem* system : engine::Object::FindObjectsOfType<EventSystem>()) {
        if (system->isActiveAndEnabled() && !system->IsBeingDestroyed()) return system;
    }
    return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() const {
    for (BaseInputModule* module : GetComponents<BaseInputModule>()) {
        if (module->isActiveAndEnabled()) return module;
    }
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(engine::Vector2 screenPosition) const {
    struct Hit {
        Graphic* graphic;
        int sortingOrder;
        std::size_t canvasOrder;  // position of the root canvas in the walk
        std::size_t order;        // position of the graphic in the walk
    };
    if (!Graphic::AnyRaycastHit(screenPosition)) return {};
    // Walk positions of the root canvases, so canvases compare by walk order.
    std::map<const Canvas*, std::size_t> canvasOrder;
    for (Canvas* canvas : engine::Object::FindObjectsOfType<Canvas>()) {
        canvasOrder.emplace(canvas, canvasOrder.size());
    }
    std::vector<Hit> hits;
    std::size_t order = 0;
    for (Graphic* graphic : engine::Object::FindObjectsOfType<Graphic>()) {
        ++order;
        if (!graphic->IsRaycastHit(screenPosition)) continue;
        Canvas& root = graphic->canvas()->rootCanvas();
        hits.push_back({graphic, root.sortingOrder(), canvasOrder[&root], order});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.order > b.order;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) {
        results.push_back({&hit.graphic->gameObject(), hit.graphic, hit.sortingOrder});
    }
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule();
    if (module == nullptr) return false;
    const std::optional<engine::Vector2> position = module->PointerPosition(pointerId);
    return position.has_value() && !RaycastAll(*position).empty();
}

}  // namespace platform::ui
