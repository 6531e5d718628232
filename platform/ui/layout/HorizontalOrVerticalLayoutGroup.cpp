/*
 * Stacks children along one axis and aligns or stretches them across the other. ChildSizes gives
 * one child's sizes under the control and expand flags; Measure combines them into the group's own
 * request, and Arrange uses both to share out the actual rectangle. Measure's totals include
 * padding and spacing, so Arrange compares them with the full size, not the padded one. A nested
 * group's sizes come through LayoutRebuilder.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace platform::ui {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const engine::SceneObject& child, int axis) const {
    LayoutSizes sizes;
    if (_control[axis]) {
        sizes = LayoutRebuilder::SizesOf(child, axis);
    } else {
        // Without control the current size serves as both min and preferred, so the child is never
        // squeezed; its flexible size can still widen the slot it sits in.
        const engine::Vector2 size = child.GetComponent<RectTransform>()->rect().size();
        sizes.min = sizes.preferred = axis == 0 ? size.x : size.y;
    }
    // Raises a smaller flexible size to 1 but keeps a larger one, so an element asking for 3 still
    // gets three times the share of a plain child.
    if (_expand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis) const {
    // True on the stacking axis: height for a column, width for a row. Sizes add up along it,
    // while across it the largest child decides.
    const bool along = (axis == 1) == _vertical;
    LayoutSizes total;
    int count = 0;
    const engine::SceneObject& object = gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        const engine::SceneObject& child = object.GetChild(i);
        if (!LayoutRebuilder::TakesPart(child)) continue;
        const LayoutSizes sizes = ChildSizes(child, axis);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
        ++count;
    }
    if (along && count > 1) {
        total.min += _spacing * static_cast<float>(count - 1);
        total.preferred += _spacing * static_cast<float>(count - 1);
    }
    total.min += PaddingTotal(axis);
    total.preferred += PaddingTotal(axis);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    engine::SceneObject& object = gameObject();
    const engine::Vector2 size = GetComponent<RectTransform>() != nullptr ? GetComponent<RectTransform>()->rect().size()
                                                                         : engine::Vector2{};
    // Widths go first, so that children have their new width when heights are measured; a nested
    // Flexible grid's height depends on it.
    for (int axis = 0; axis < 2; ++axis) {
        const bool along = (axis == 1) == _vertical;
        const float available = axis == 0 ? size.x : size.y;
        const float inner = available - PaddingTotal(axis);
        const float fraction = AlignmentFraction(axis);
        if (!along) {
            for (int i = 0; i < object.childCount(); ++i) {
                engine::SceneObject& child = object.GetChild(i);
                if (!LayoutRebuilder::TakesPart(child)) continue;
                const LayoutSizes sizes = ChildSizes(child, axis);
                float childSize = sizes.preferred;
                if (_control[axis]) {
                    // A flexible child fills the inner size, others stop at preferred, and neither
                    // goes below min: with inner 100 and min 120 the child stays 120 and
                    // overflows. The upper bound is raised to min because std::clamp needs its
                    // bounds in order.
                    childSize = sizes.flexible > 0.0f ? std::max(inner, sizes.min) : std::clamp(inner, sizes.min, std::max(sizes.min, sizes.preferred));
                }
                LayoutRebuilder::SetChildAlongAxis(*child.GetComponent<RectTransform>(), axis,
                                                   PaddingStart(axis) + (inner - childSize) * fraction, childSize);
            }
            continue;
        }
        const LayoutSizes total = Measure(axis);
        // Between min and preferred as far as room allows; past preferred the
        // rest goes by flexible size.
        const float span = total.preferred - total.min;
        // The same fraction applies to each controlled child. With total min 100, preferred 200
        // and 150 available, t is 0.5, and a child of min 20 and preferred 60 gets 40. Without a
        // span t is 1, which avoids dividing by zero.
        const float t = span > 0.0f ? std::clamp((available - total.min) / span, 0.0f, 1.0f) : 1.0f;
        const float extra = std::max(0.0f, available - total.preferred);
        const bool sharesExtra = extra > 0.0f && total.flexible > 0.0f;
        float position = PaddingStart(axis);
        if (!sharesExtra) {
            const float used = _control[axis] ? total.min + span * t : total.preferred;
            // Only room that no flexible child takes moves the start: 300 available, 200 used and
            // centred shifts it by 50. Limited to zero, so children that overflow still begin at
            // the start padding.
            position += std::max(0.0f, available - used) * fraction;
        }
        for (int i = 0; i < object.childCount(); ++i) {
            engine::SceneObject& child = object.GetChild(i);
            if (!LayoutRebuilder::TakesPart(child)) continue;
            const LayoutSizes sizes = ChildSizes(child, axis);
            // An extra of 60 over flexible sizes 1 and 2 gives 20 and 40.
            const float share = sharesExtra ? extra * sizes.flexible / total.flexible : 0.0f;
            float childSize = sizes.preferred;
            float slot = childSize + share;
            if (_control[axis]) {
                childSize = sizes.min + (sizes.preferred - sizes.min) * t + share;
                slot = childSize;
            }
            // An uncontrolled child keeps its size and sits in its widened slot by the alignment.
            LayoutRebuilder::SetChildAlongAxis(*child.GetComponent<RectTransform>(), axis,
                                               position + (slot - childSize) * fraction, childSize);
            // Advances by the slot, not the child's size, so an uncontrolled child's share stays
            // its own instead of going to the next child.
            position += slot + _spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const nlohmann::json& fields) {
    // The base call moves the settings counter for the fields below too.
    LayoutGroup::ReadFields(fields);
    engine::ReadField(fields, "spacing", _spacing);
    engine::ReadField(fields, "childControlWidth", _control[0]);
    engine::ReadField(fields, "childControlHeight", _control[1]);
    engine::ReadField(fields, "childForceExpandWidth", _expand[0]);
    engine::ReadField(fields, "childForceExpandHeight", _expand[1]);
}

}  // namespace platform::ui
