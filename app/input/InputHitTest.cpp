/*
 * Answers the questions input code asks about a pointer target: whether it passes the filters, is
 * a worker or lies beneath the interface, and how several hits rank. The functions keep no state,
 * so results depend on the arguments and the current scene.
 */
#include "app/input/InputHitTest.h"

#include "app/input/IInputProvider.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>

namespace app {

// An empty filter list yields false, so a caller for whom no filters means everything is allowed
// must test for that itself.
bool IsInsideFilters(const platform::engine::SceneObject* object, const std::vector<MapObjectRef>& filters) {
    if (object == nullptr) return false;
    for (const MapObjectRef& ref : filters) {
        const platform::engine::SceneObject* filter = ref.Get();
        if (filter == nullptr) continue;
        // Identity is tested before activity, so a filter object matches itself even while
        // inactive.
        if (object == filter) return true;
        if (object->activeInHierarchy() && object->IsChildOf(*filter)) return true;
    }
    return false;
}

bool IsWorkerObject(const platform::engine::SceneObject* object) {
    return object != nullptr && object->GetComponent<level::IWorker>() != nullptr;
}

bool IsInterfaceHit(platform::engine::Vector2 screenPosition) {
    const platform::ui::EventSystem* eventSystem = platform::ui::EventSystem::current();
    if (eventSystem == nullptr) return false;
    // NaN or infinite coordinates count as no hit and never reach the raycast.
    if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) return false;
    // Any hit will do: no need for the ordered list.
    return platform::ui::Graphic::AnyRaycastHit(screenPosition);
}

std::vector<IInputProvider*> SortedProviders(const std::vector<platform::engine::Collider2D*>& colliders,
                                             bool reverse) {
    std::vector<IInputProvider*> providers;
    for (const platform::engine::Collider2D* collider : colliders) {
        if (collider == nullptr) continue;
        if (IInputProvider* provider = collider->gameObject().GetComponent<IInputProvider>()) {
            providers.push_back(provider);
        }
    }
    // Types 2, 0a, 1, 0b become 0a, 0b, 1, 2. Reversing gives 2, 1, 0b, 0a, so equal types swap
    // their order as well.
    std::stable_sort(providers.begin(), providers.end(), [](const IInputProvider* a, const IInputProvider* b) {
        return static_cast<int>(a->GetInputType()) < static_cast<int>(b->GetInputType());
    });
    if (reverse) std::reverse(providers.begin(), providers.end());
    return providers;
}

}  // namespace app
