/*
 * Decides when a chain of layout groups and size fitters needs laying out again, and runs the
 * top-down pass that does it. LateUpdateOf works in stages: it reuses or redoes the component
 * look-ups in LayoutInputs, compares cheap flags and counters, then compares a word-by-word record
 * of the values, and calls ForceRebuildLayoutImmediate when that record differs. The pass writes
 * rect transforms itself, so the record is taken again afterwards; otherwise a chain would see its
 * own output as a change. SizesOf, TakesPart and SetChildAlongAxis answer for one object at a time
 * and keep no state.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/StructureCounter.h"
#include "platform/engine/transform/TransformWatch.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutValueCounter.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::ui {

namespace {

// Treats a disabled component like a missing one, so callers have one null test to make.
template <class T>
T* Enabled(const engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr && found->enabled() ? found : nullptr;
}

std::uint64_t g_passes = 0;

// The values the pass reads, word by word, in the order of the pass; two
// records are equal exactly when every value is (no hash to collide).
struct Digest {
    // Borrowed from the caller, so a record can be rebuilt in the same buffer; the vector must
    // outlive the Digest.
    std::vector<std::uint32_t>& words;
    void Add(const void* data, std::size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        // Packs four bytes to a word. A last piece shorter than that is padded with zero bytes: 6
        // bytes give one full word and one holding 2 bytes.
        for (std::size_t i = 0; i < size; i += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, bytes + i, std::min<std::size_t>(4, size - i));
            words.push_back(word);
        }
    }
    // Takes the raw bytes of the item, so it suits types without padding, whose stray bytes could
    // differ between equal values. Here it serves pointers and 64-bit counters.
    template <class T>
    void Add(const T& item) {
        Add(&item, sizeof item);
    }
    void Add(bool flag) { words.push_back(flag ? 1u : 0u); }
    void Add(int number) { words.push_back(static_cast<std::uint32_t>(number)); }
    void Add(float number) {
        // -0 and 0 place alike; keep their records alike too.
        if (number == 0.0f) number = 0.0f;
        // Kept as bits rather than as a float, so an unchanged NaN compares equal to itself and
        // does not ask for a new pass at each check.
        std::uint32_t word;
        std::memcpy(&word, &number, sizeof word);
        words.push_back(word);
    }
    void Add(engine::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
};

// These five vectors, ten words, are what RectTransform::Place reads of an object. Local scale is
// left out because it changes a frame's scale, not the size of the rectangle.
void AddRectValues(Digest& digest, const RectTransform& rect) {
    digest.Add(rect.anchorMin());
    digest.Add(rect.anchorMax());
    digest.Add(rect.anchoredPosition());
    digest.Add(rect.sizeDelta());
    digest.Add(rect.pivot());
}

LayoutInputs::Node LayoutNodeOf(const engine::SceneObject& object) {
    LayoutInputs::Node node;
    node.object = &object;
    node.rect = object.GetComponent<RectTransform>();
    node.element = object.GetComponent<LayoutElement>();
    node.group = object.GetComponent<LayoutGroup>();
    node.fitter = object.GetComponent<ContentSizeFitter>();
    node.canvas = object.GetComponent<Canvas>();
    if (node.canvas != nullptr) node.scaler = object.GetComponent<CanvasScaler>();
    return node;
}

// Nodes hold plain pointers; the matching refs let LayoutLookupsStand notice that one of them has
// died. Null parts get no ref, so a ref that later answers null means a lost object and not an
// absent component.
void KeepLayoutRefs(LayoutInputs::Node& node, std::vector<engine::ObjectRef<const engine::Object>>& refs) {
    const engine::Object* parts[] = {node.object, node.rect,   node.element,
                                     node.group,  node.fitter, node.canvas, node.scaler};
    for (const engine::Object* part : parts) {
        if (part != nullptr) refs.emplace_back(part);
    }
}

// Children are listed below an object with a group or fitter, enabled or
// not: enabling one changes no look-up.
void FindLayoutSubtree(const engine::SceneObject& object, std::vector<LayoutInputs::Node>& nodes,
                       std::vector<engine::ObjectRef<const engine::Object>>& refs) {
    // An index and not a reference: the recursive calls push into the same vector and may move its
    // storage.
    const std::size_t at = nodes.size();
    nodes.push_back(LayoutNodeOf(object));
    KeepLayoutRefs(nodes.back(), refs);
    if (nodes[at].group != nullptr || nodes[at].fitter != nullptr) {
        for (int i = 0; i < object.childCount(); ++i) FindLayoutSubtree(object.GetChild(i), nodes, refs);
    }
    // Nodes lie depth first, and `end` is the index past the last descendant. An object at 0 with
    // two childless children gets end 3, and they get 2 and 3, so a reader can skip a whole
    // subtree in one step.
    nodes[at].end = static_cast<std::uint32_t>(nodes.size());
}

// The node at `at` and, below an enabled group or fitter, its children;
// returns the index past them.
std::uint32_t AddLayoutNode(Digest& digest, const std::vector<LayoutInputs::Node>& nodes, std::uint32_t at) {
    const LayoutInputs::Node& node = nodes[at];
    // The address goes in first, so two children with equal values that trade places still change
    // the record.
    digest.Add(static_cast<const void*>(node.object));
    digest.Add(node.object->activeSelf());
    if (node.rect != nullptr) {
        AddRectValues(digest, *node.rect);
    } else {
        digest.Add(0);
    }
    if (node.element != nullptr && node.element->enabled()) {
        const LayoutElement& element = *node.element;
        const float values[] = {element.minWidth,     element.minHeight,     element.preferredWidth,
                                element.preferredHeight, element.flexibleWidth, element.flexibleHeight};
        digest.Add(static_cast<bool>(element.ignoreLayout));
        for (float value : values) digest.Add(value);
    } else {
        digest.Add(1);
    }
    const bool group = node.group != nullptr && node.group->enabled();
    const bool fitter = node.fitter != nullptr && node.fitter->enabled();
    digest.Add(group);
    digest.Add(fitter);
    // Children of a node without an enabled controller do not affect this chain. They may be
    // listed all the same, and returning `end` steps over them.
    if (!group && !fitter) return node.end;
    digest.Add(node.object->childCount());
    std::uint32_t next = at + 1;
    while (next < node.end) next = AddLayoutNode(digest, nodes, next);
    return node.end;
}

// Whether what `kept` found of `self` still stands: no hierarchy or
// component change since, and (when anything was freed since) all of it alive.
bool LayoutLookupsStand(LayoutInputs& kept) {
    if (!kept.found || kept.hierarchy != engine::TransformWatch::HierarchyCounter() ||
        kept.structure != engine::StructureCounter::Value()) {
        return false;
    }
    // The counters above matched, and with the same epoch nothing needs testing object by object.
    // When only the epoch moved, each ref is tested, and storing the new epoch below makes the
    // next check short again.
    if (kept.lifecycle == engine::detail::g_lifecycleEpoch) return true;
    for (const auto& ref : kept.refs) {
        if (ref.Get() == nullptr) return false;
    }
    kept.lifecycle = engine::detail::g_lifecycleEpoch;
    return true;
}

void FindLayoutAncestors(const engine::SceneObject& self, LayoutInputs& kept) {
    kept.Forget();
    kept.outermostCanvas = -1;
    for (const engine::SceneObject* o = &self; o != nullptr; o = o->parent()) {
        kept.ancestors.push_back(LayoutNodeOf(*o));
        KeepLayoutRefs(kept.ancestors.back(), kept.refs);
        // The walk goes upwards and later finds overwrite earlier ones, so the outermost canvas
        // wins: canvases at indexes 1 and 3 leave 3.
        if (kept.ancestors.back().canvas != nullptr) kept.outermostCanvas = static_cast<int>(kept.ancestors.size()) - 1;
    }
    kept.found = true;
    kept.hierarchy = engine::TransformWatch::HierarchyCounter();
    kept.structure = engine::StructureCounter::Value();
    kept.lifecycle = engine::detail::g_lifecycleEpoch;
}

// The outermost canvas's pixels and scale, as Canvas::scaleFactor answers.
void AddOutermostCanvas(Digest& digest, const LayoutInputs& kept) {
    if (kept.outermostCanvas < 0) return;
    const LayoutInputs::Node* outermost = &kept.ancestors[static_cast<std::size_t>(kept.outermostCanvas)];
    const engine::Rect pixels = outermost->canvas->pixelRect();
    digest.Add(engine::Vector2{pixels.x, pixels.y});
    digest.Add(pixels.size());
    const float scale = outermost->scaler != nullptr ? outermost->scaler->ScaleFor(pixels.size()) : 1.0f;
    // A zero, negative, infinite or NaN scale counts as 1, the same rule RectTransform.cpp applies
    // when it builds the canvas frame. The two must agree, or the record would describe another
    // rectangle than the one laid out.
    digest.Add(scale > 0.0f && std::isfinite(scale) ? scale : 1.0f);
}

// What the pass reads that no counter tells of: the object's activity, the
// outermost canvas, and per listed node its activity and which of its
// element, group and fitter are enabled (all listed nodes: a superset).
void RecordLayoutFlags(const engine::SceneObject& self, const LayoutInputs& kept, std::vector<std::uint32_t>& words) {
    words.clear();
    Digest digest{words};
    digest.Add(self.activeInHierarchy());
    AddOutermostCanvas(digest, kept);
    for (const LayoutInputs::Node& node : kept.subtree) {
        // One word per node: 1 active, 2 element, 4 group, 8 fitter. An active object with an
        // enabled element and group gives 7.
        std::uint32_t flags = node.object->activeSelf() ? 1u : 0u;
        if (node.element != nullptr && node.element->enabled()) flags |= 2u;
        if (node.group != nullptr && node.group->enabled()) flags |= 4u;
        if (node.fitter != nullptr && node.fitter->enabled()) flags |= 8u;
        words.push_back(flags);
    }
}

// Records what the pass of `self`'s chain reads (see LateUpdateOf) into `words`.
void RecordLayoutInputs(const engine::SceneObject& self, const LayoutInputs& kept, std::vector<std::uint32_t>& words) {
    words.clear();
    Digest digest{words};
    // Stands in for the settings of the groups, which are not listed one by one. The counter is
    // shared, so a setting changed in another chain also makes this record differ and costs one
    // extra pass.
    digest.Add(LayoutGroup::SettingsCounter());
    digest.Add(self.activeInHierarchy());
    // The object's rectangle follows from the rect transforms up to the
    // outermost canvas and that canvas's pixels and scale.
    for (const LayoutInputs::Node& node : kept.ancestors) {
        digest.Add(node.rect != nullptr);
        if (node.rect != nullptr) AddRectValues(digest, *node.rect);
        digest.Add(node.canvas != nullptr);
    }
    AddOutermostCanvas(digest, kept);
    // Index 0 is `self`, since FindLayoutSubtree lists an object before its children. The subtree
    // must have been found before this call.
    AddLayoutNode(digest, kept.subtree, 0);
}

}  // namespace

std::uint64_t LayoutRebuilder::PassCount() { return g_passes; }

// Every early return comes before the costlier work: an object driven by another controller pays
// for its ancestor look-up at most, and an idle chain for one round of flags.
void LayoutRebuilder::LateUpdateOf(engine::SceneObject& self, LayoutInputs& kept, bool asFitter) {
    if (!LayoutLookupsStand(kept)) FindLayoutAncestors(self, kept);
    // The list always starts with `self`, so front() exists. The reference points into `kept` and
    // must not be used after the look-up is redone further down.
    const LayoutInputs::Node& own = kept.ancestors.front();
    // An enabled group on the same object runs the same pass (fit, then place).
    if (asFitter && own.group != nullptr && own.group->enabled()) return;
    if (kept.ancestors.size() > 1) {
        const LayoutInputs::Node& parent = kept.ancestors[1];
        // The same test as IsDrivenFromAbove, answered from the kept nodes. If the two drifted
        // apart, a chain could be laid out twice or not at all.
        const bool controller = (parent.group != nullptr && parent.group->enabled()) ||
                                (parent.fitter != nullptr && parent.fitter->enabled());
        if (controller && parent.object->activeInHierarchy()) return;  // driven from above
    }
    if (!kept.subtreeFound) {
        FindLayoutSubtree(self, kept.subtree, kept.refs);
        kept.subtreeFound = true;
    }
    // Nothing counted moved since the values were last read in full, and the
    // flags are as then: the values are those of that reading.
    RecordLayoutFlags(self, kept, kept.flagScratch);
    if (kept.checked && kept.checkedFinds == kept.finds && kept.checkedValues == LayoutValueCounter::Value() &&
        kept.checkedSettings == LayoutGroup::SettingsCounter() && kept.flagScratch == kept.flags) {
        return;
    }
    // Something may have moved, perhaps in another chain, as the counters are shared. The full
    // record settles whether this chain is affected.
    RecordLayoutInputs(self, kept, kept.scratch);
    if (!kept.laidOut || kept.scratch != kept.last) {
        ForceRebuildLayoutImmediate(self);
        // The pass may itself have changed the hierarchy or components, and recording from
        // outdated nodes would read the wrong objects.
        if (!LayoutLookupsStand(kept)) {
            FindLayoutAncestors(self, kept);
            FindLayoutSubtree(self, kept.subtree, kept.refs);
            kept.subtreeFound = true;
        }
        // Taken after the pass, so `last` holds the values the pass left behind. With the earlier
        // ones, the next check would find a difference and lay out again.
        RecordLayoutInputs(self, kept, kept.last);
        RecordLayoutFlags(self, kept, kept.flagScratch);
        kept.laidOut = true;
    }
    kept.flags.swap(kept.flagScratch);
    kept.checkedFinds = kept.finds;
    // Read after the pass too, because its own rect transform writes advance this counter. An
    // earlier reading would force a needless full record at the next check.
    kept.checkedValues = LayoutValueCounter::Value();
    kept.checkedSettings = LayoutGroup::SettingsCounter();
    kept.checked = true;
}

bool LayoutRebuilder::IsLayoutController(const engine::SceneObject& object) {
    return Enabled<LayoutGroup>(object) != nullptr || Enabled<ContentSizeFitter>(object) != nullptr;
}

// Looks one level up: a parent without an enabled controller ends the chain, even when a
// grandparent has one. The descent in ForceRebuildLayoutImmediate stops at the same place.
bool LayoutRebuilder::IsDrivenFromAbove(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.parent();
    return parent != nullptr && parent->activeInHierarchy() && IsLayoutController(*parent);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(engine::SceneObject& root) {
    if (!root.activeInHierarchy()) return;
    // Nested calls below an enabled group or fitter add nothing, so a chain three controllers deep
    // counts as one pass.
    if (!IsDrivenFromAbove(root)) ++g_passes;
    // The fitter goes first because the group places children inside the rectangle it sets, and
    // children follow because their own rectangles depend on where the group put them.
    if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(root)) fitter->Fit();
    if (LayoutGroup* group = Enabled<LayoutGroup>(root)) group->Arrange();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::SceneObject& child = root.GetChild(i);
        if (IsLayoutController(child)) ForceRebuildLayoutImmediate(child);
    }
}

bool LayoutRebuilder::TakesPart(const engine::SceneObject& child) {
    if (!child.activeSelf() || child.GetComponent<RectTransform>() == nullptr) return false;
    const LayoutElement* element = Enabled<LayoutElement>(child);
    return element == nullptr || !element->ignoreLayout;
}

// Starts from the group's measure, or from the defaults without one, and lets the element replace
// single values. A negative element value means unset. With a group's min 40 and preferred 120, an
// element preferring 30 first gives 30, which the final max raises to 40.
LayoutSizes LayoutRebuilder::SizesOf(const engine::SceneObject& object, int axis) {
    LayoutSizes sizes;
    if (const LayoutGroup* group = Enabled<LayoutGroup>(object)) sizes = group->Measure(axis);
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Changes one axis and writes the other back as it was, so a group can call it once per axis in
// either order.
void LayoutRebuilder::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    engine::Vector2 anchorMin = child.anchorMin();
    engine::Vector2 anchorMax = child.anchorMax();
    engine::Vector2 anchored = child.anchoredPosition();
    engine::Vector2 sizeDelta = child.sizeDelta();
    const engine::Vector2 pivot = child.pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        // Anchored position is measured to the pivot, not the edge. Position 10, size 100 and
        // pivot 0.5 give 60, and the left edge lands at 60 - 50 = 10.
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // Rect transforms count upwards and layout positions downwards, hence the signs. Position
        // 20, size 40 and pivot 0.5 give -40, and the top edge lands at -40 + 20 = -20, 20 below
        // the parent's top.
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace platform::ui
