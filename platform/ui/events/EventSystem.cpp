/*
 * Finds the current event system and answers pointer queries from the lists of enabled systems and
 * graphics. OnEnable and OnDisable keep a system's entry in its list. A pointer query asks the
 * input module on this object for a position and tests graphics there; RaycastAll also sorts what
 * it hits.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/DrawOrder.h"
#include "platform/ui/events/EnabledBehaviours.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::ui {

void EventSystem::OnEnable() { detail::EnabledBehaviours<EventSystem>::Add(*this); }
void EventSystem::OnDisable() { detail::EnabledBehaviours<EventSystem>::Remove(*this); }

EventSystem* EventSystem::current() {
    EventSystem* only = nullptr;
    int count = 0;
    detail::EnabledBehaviours<EventSystem>::ForEach([&](EventSystem& system) {
        if (!system.isActiveAndEnabled() || system.IsBeingDestroyed()) return true;
        only = &system;
        // Stops at the second usable system, since two are enough to know that the list cannot
        // decide: it is in enabling order, not scene order.
        return ++count < 2;
    });
    if (count < 2) return only;
    // Several: the first in the scene walk.
    for (EventSystem* system : engine::Object::FindObjectsOfType<EventSystem>()) {
        if (system->isActiveAndEnabled() && !system->IsBeingDestroyed()) return system;
    }
    return nullptr;
}

void EventSystem::DescribeFields(engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("pixelDragThreshold", _pixelDragThreshold, engine::FieldRange{0, 10000});
}

BaseInputModule* EventSystem::currentInputModule() const {
    // Asked every frame: a kept buffer, so the question allocates nothing.
    static std::vector<BaseInputModule*> modules;
    // The static buffer is shared by all event systems and still holds the previous query's
    // pointers, so it is emptied before use.
    modules.clear();
    gameObject().GetComponents(modules);
    for (BaseInputModule* module : modules) {
        if (module->isActiveAndEnabled()) return module;
    }
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(engine::Vector2 screenPosition) const {
    struct Hit {
        Graphic* graphic;
        Canvas* root;
    };
    std::vector<Hit> hits;
    // One cache serves all the hit tests of this call and goes away with it, so nothing in it
    // carries over to a later cast.
    RectTransform::FrameCache cache;
    detail::EnabledBehaviours<Graphic>::ForEach([&](Graphic& graphic) {
        // The root canvas is looked up once per hit and stored, because the sort compares it many
        // times.
        if (graphic.IsRaycastHit(screenPosition, &cache)) hits.push_back({&graphic, &graphic.canvas()->rootCanvas()});
        return true;
    });
    // Topmost first: the reverse of the draw order (canvases by sorting
    // order, then where they stand in the scene; inside one, later drawn first).
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.root->sortingOrder() != b.root->sortingOrder()) return a.root->sortingOrder() > b.root->sortingOrder();
        if (a.root != b.root) return DrawOrder::Compare(a.root->gameObject(), b.root->gameObject()) > 0;
        return DrawOrder::Compare(a.graphic->gameObject(), b.graphic->gameObject()) > 0;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) {
        results.push_back({&hit.graphic->gameObject(), hit.graphic, hit.root->sortingOrder()});
    }
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule();
    if (module == nullptr) return false;
    const std::optional<engine::Vector2> position = module->PointerPosition(pointerId);
    // Only a yes or no is needed, so this skips the list and the sort of RaycastAll.
    return position.has_value() && Graphic::AnyRaycastHit(*position);
}

}  // namespace platform::ui
