#pragma once
// What a layout group or size fitter keeps between frames to tell, without
// looking up components, whether layout of its chain must run again
// (LayoutRebuilder::LateUpdateOf): the objects and components it reads, in
// the order of the pass, found once and found again only when the hierarchy
// or the components changed (TransformWatch::HierarchyCounter,
// StructureCounter) or one of them was freed; and their values as the last
// pass read them. The values are read again only after LayoutValueCounter
// or the group settings moved, or the look-ups were found again; otherwise a
// frame reads the few flags no counter tells (activity, enabled controllers
// and elements, the outermost canvas's pixels and scale).

#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class Canvas;
class CanvasScaler;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class RectTransform;

class LayoutInputs {
public:
    LayoutInputs() = default;
    // A copy (a cloned component) belongs to another object: it starts empty.
    LayoutInputs(const LayoutInputs&) {}
    LayoutInputs& operator=(const LayoutInputs&) {
        Forget();
        laidOut = false;
        checked = false;
        return *this;
    }

    // The rest is LayoutRebuilder's to read and write.
    struct Node {
        const engine::SceneObject* object = nullptr;
        const RectTransform* rect = nullptr;
        const LayoutElement* element = nullptr;
        const LayoutGroup* group = nullptr;
        const ContentSizeFitter* fitter = nullptr;
        const Canvas* canvas = nullptr;
        const CanvasScaler* scaler = nullptr;  // of a canvas
        // Past this node's descendants in `subtree` (children are listed
        // only below an object with a group or fitter, enabled or not).
        std::uint32_t end = 0;
    };

    void Forget() {
        found = false;
        ++finds;
        subtreeFound = false;
        ancestors.clear();
        outermostCanvas = -1;
        subtree.clear();
        refs.clear();
    }

    bool found = false;
    bool subtreeFound = false;
    std::uint64_t hierarchy = 0;
    std::uint64_t structure = 0;
    std::uint64_t lifecycle = 0;
    // The object itself first, then each ancestor up to the scene root.
    std::vector<Node> ancestors;
    // The outermost canvas's place in `ancestors`, or -1 when none is above.
    int outermostCanvas = -1;
    std::vector<Node> subtree;
    // Everything above, to notice a freed one.
    std::vector<engine::ObjectRef<const engine::Object>> refs;
    // What the last pass read (see Digest in LayoutRebuilder.cpp), and the
    // frame's reading to compare with it.
    bool laidOut = false;
    std::vector<std::uint32_t> last;
    std::vector<std::uint32_t> scratch;
    // When the values were last read in full: the look-ups' serial, the
    // counters, and the flags (see RecordLayoutFlags in LayoutRebuilder.cpp).
    std::uint64_t finds = 0;
    std::uint64_t checkedFinds = 0;
    std::uint64_t checkedValues = 0;
    std::uint64_t checkedSettings = 0;
    bool checked = false;
    std::vector<std::uint32_t> flags;
    std::vector<std::uint32_t> flagScratch;
};

}  // namespace platform::ui
