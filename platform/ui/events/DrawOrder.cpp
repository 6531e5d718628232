/*
 * Orders two scene objects by climbing their parent chains to the point where they part. Compare
 * first brings both to equal depth, then climbs in step until they share a parent, and decides by
 * sibling index, or by scene first when both are roots.
 */
#include "platform/ui/events/DrawOrder.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

#include <climits>

namespace platform::ui {

namespace {

int Depth(const engine::SceneObject& object) {
    int depth = 0;
    for (const engine::SceneObject* o = object.parent(); o != nullptr; o = o->parent()) ++depth;
    return depth;
}

int SceneRank(const engine::SceneObject& root) {
    const int handle = root.scene().handle();
    if (handle == engine::Scenes::keptObjectsScene().handle()) return INT_MAX;
    const int count = engine::Scenes::sceneCount();
    for (int i = 0; i < count; ++i) {
        if (engine::Scenes::GetSceneAt(i).handle() == handle) return i;
    }
    // A scene not found in the list sorts after the listed ones and still before the kept objects.
    return INT_MAX - 1;
}

int Sign(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int DrawOrder::Compare(const engine::SceneObject& a, const engine::SceneObject& b) {
    if (&a == &b) return 0;
    const engine::SceneObject* x = &a;
    const engine::SceneObject* y = &b;
    int dx = Depth(a);
    int dy = Depth(b);
    // Lift the deeper one; meeting the other means it is an ancestor, drawn first.
    while (dx > dy) {
        x = x->parent();
        --dx;
        if (x == y) return 1;
    }
    while (dy > dx) {
        y = y->parent();
        --dy;
        if (x == y) return -1;
    }
    // Both are now at equal depth and distinct, so the climb ends at siblings or, at the latest,
    // at two roots, whose parents are both null.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (x->parent() == nullptr) {
        // Sibling indices mean something only within one scene, so the scenes must tie before they
        // are compared.
        const int scenes = Sign(SceneRank(*x), SceneRank(*y));
        if (scenes != 0) return scenes;
    }
    return Sign(x->GetSiblingIndex(), y->GetSiblingIndex());
}

}  // namespace platform::ui
