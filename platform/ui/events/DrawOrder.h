#pragma once
// The order the scene walk meets objects in, which is the order interface
// graphics are drawn in: scenes in load order with the kept-objects scene
// last, then parents before their children and siblings by index. Compared
// along the two objects' parent chains, so nothing is walked or allocated.

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class DrawOrder {
public:
    // Negative when `a` comes before `b`, 0 for the same object, positive after.
    static int Compare(const engine::SceneObject& a, const engine::SceneObject& b);
};

}  // namespace platform::ui
