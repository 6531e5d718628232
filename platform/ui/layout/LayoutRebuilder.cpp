#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cstring>

namespace platform::ui {

namespace {

template <class T>
T* Enabled(const engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr && found->enabled() ? found : nullptr;
}

std::uint64_t g_passes = 0;

// FNV-1a over the bytes of each value.
struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* data, std::size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& item) {
        Add(&item, sizeof item);
    }
    void Add(float number) {
        // -0 and 0 place alike; keep their digests alike too.
        if (number == 0.0f) number = 0.0f;
        Add(&number, sizeof number);
    }
    void Add(engine::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
};

void AddObject(Digest& digest, const engine::SceneObject& object) {
    digest.Add(static_cast<const void*>(&object));
    digest.Add(object.activeSelf());
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        digest.Add(rect->anchorMin());
        digest.Add(rect->anchorMax());
        digest.Add(rect->anchoredPosition());
        digest.Add(rect->sizeDelta());
        digest.Add(rect->pivot());
    } else {
        digest.Add(0);
    }
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        const float values[] = {element->minWidth,     element->minHeight,     element->preferredWidth,
                                element->preferredHeight, element->flexibleWidth, element->flexibleHeight};
        digest.Add(element->ignoreLayout);
        for (float value : values) digest.Add(value);
    } else {
        digest.Add(1);
    }
    const bool group = Enabled<LayoutGroup>(object) != nullptr;
    const bool fitter = Enabled<ContentSizeFitter>(object) != nullptr;
    digest.Add(group);
    digest.Add(fitter);
    if (!group && !fitter) return;
    digest.Add(object.childCount());
    for (int i = 0; i < object.childCount(); ++i) AddObject(digest, object.GetChild(i));
}

}  // namespace

std::uint64_t LayoutRebuilder::PassCount() { return g_passes; }

std::uint64_t LayoutRebuilder::InputsOf(const engine::SceneObject& root) {
    Digest digest;
    digest.Add(LayoutGroup::SettingsCounter());
    digest.Add(root.activeInHierarchy());
    if (const RectTransform* rect = root.GetComponent<RectTransform>()) {
        const engine::Rect area = rect->rect();
        digest.Add(engine::Vector2{area.x, area.y});
        digest.Add(area.size());
    }
    AddObject(digest, root);
    return digest.value == 0 ? 1 : digest.value;
}

void LayoutRebuilder::RebuildIfChanged(engine::SceneObject& root, std::uint64_t& lastInputs) {
    if (InputsOf(root) == lastInputs) return;
    ForceRebuildLayoutImmediate(root);
    lastInputs = InputsOf(root);
}

bool LayoutRebuilder::IsLayoutController(const engine::SceneObject& object) {
    return Enabled<LayoutGroup>(object) != nullptr || Enabled<ContentSizeFitter>(object) != nullptr;
}

bool LayoutRebuilder::IsDrivenFromAbove(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.parent();
    return parent != nullptr && parent->activeInHierarchy() && IsLayoutController(*parent);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(engine::SceneObject& root) {
    if (!root.activeInHierarchy()) return;
    if (!IsDrivenFromAbove(root)) ++g_passes;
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

void LayoutRebuilder::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    engine::Vector2 anchorMin = child.anchorMin();
    engine::Vector2 anchorMax = child.anchorMax();
    engine::Vector2 anchored = child.anchoredPosition();
    engine::Vector2 sizeDelta = child.sizeDelta();
    const engine::Vector2 pivot = child.pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace platform::ui
