#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace platform::ui {

namespace {

template <class T>
T* Enabled(const engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr && found->enabled() ? found : nullptr;
}

}  // namespace

bool LayoutRebuilder::IsLayoutController(const engine::SceneObject& object) {
    return Enabled<LayoutGroup>(object) != nullptr || Enabled<ContentSizeFitter>(object) != nullptr;
}

bool LayoutRebuilder::IsDrivenFromAbove(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.parent();
    return parent != nullptr && parent->activeInHierarchy() && IsLayoutController(*parent);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(engine::SceneObject& root) {
    if (!root.activeInHierarchy()) return;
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
