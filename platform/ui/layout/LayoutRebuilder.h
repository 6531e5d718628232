#pragma once
// Runs layout for a chain of layout groups and size fitters, and answers an
// object's layout sizes. The outermost object of a chain (one whose parent
// has no enabled group or fitter) rebuilds it in its LateUpdate: its fitter
// sizes it, its group places the children, then the same for each child
// that has a group or fitter. Sizes are measured on demand from the bottom
// (a nested group's preferred size is its children's), so one top-down pass
// is enough. The outermost object redoes it only when what it reads
// changed since its last pass (LateUpdateOf).

#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutInputs.h"

#include <cstdint>

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and the layout chain below it now.
    static void ForceRebuildLayoutImmediate(engine::SceneObject& root);
    // The LateUpdate of a group or fitter on `self` (`asFitter`: a fitter,
    // which leaves the pass to an enabled group on its object): unless
    // layout of `self` runs from above, lays out its chain when what the pass
    // reads differs from what `kept` holds of the last pass, and keeps it.
    // What is read: the rect transforms up to the scene root and the
    // outermost canvas's pixels and scale (the object's rectangle), every
    // setting, and per child its activity, rect transform values, layout
    // element and enabled controllers, down the chain.
    static void LateUpdateOf(engine::SceneObject& self, LayoutInputs& kept, bool asFitter);
    // Layout passes run so far (by ForceRebuildLayoutImmediate from the top).
    static std::uint64_t PassCount();
    // Whether the object has an enabled layout group or size fitter.
    static bool IsLayoutController(const engine::SceneObject& object);
    // Whether layout of `object` is run from an object above it.
    static bool IsDrivenFromAbove(const engine::SceneObject& object);
    // The object's layout sizes along axis 0 (width) or 1 (height): its
    // group's, overridden by a LayoutElement's set values; preferred is at
    // least min.
    static LayoutSizes SizesOf(const engine::SceneObject& object, int axis);
    // Whether the object takes part in its parent's group.
    static bool TakesPart(const engine::SceneObject& child);
    // Places `child` at `position` from the parent's top-left (axis 1 counts
    // down) with `size` along one axis, anchored to the top left.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
};

}  // namespace platform::ui
