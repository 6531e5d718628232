/*
 * Sizes the object's own rectangle on the axes that have a fit mode. The setters and ReadFields
 * store a mode and move the settings counter shared with the layout groups. LateUpdate hands the
 * object and its kept inputs to LayoutRebuilder, and Fit does the resizing from the sizes
 * LayoutRebuilder reports.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

#include <stdexcept>
#include <string>

namespace platform::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _fit[0] = mode;
    LayoutGroup::MarkSettingsChanged();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _fit[1] = mode;
    LayoutGroup::MarkSettingsChanged();
}

void ContentSizeFitter::LateUpdate() {
    LayoutRebuilder::LateUpdateOf(gameObject(), _kept, true);
}

void ContentSizeFitter::Fit() {
    RectTransform* layout = GetComponent<RectTransform>();
    if (layout == nullptr) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (_fit[axis] == FitMode::Unconstrained) continue;
        // Measured inside the loop, after the width has been set, because a height can depend on
        // it: a Flexible grid counts its columns from its rectangle's width.
        const LayoutSizes sizes = LayoutRebuilder::SizesOf(gameObject(), axis);
        const float wanted = _fit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
        // Keep the anchors: the size delta makes up the difference to the anchored span.
        const engine::Rect rect = layout->rect();
        // With a stretched width of 200, a delta of -20 and 250 wanted, the delta becomes 30.
        engine::Vector2 delta = layout->sizeDelta();
        if (axis == 0) {
            delta.x += wanted - rect.width;
        } else {
            delta.y += wanted - rect.height;
        }
        layout->SetSizeDelta(delta);
    }
}

void ContentSizeFitter::ReadFields(const nlohmann::json& fields) {
    // Marked before parsing, since a bad verticalFit throws after horizontalFit has already been
    // stored.
    LayoutGroup::MarkSettingsChanged();
    const char* const names[] = {"horizontalFit", "verticalFit"};
    for (int axis = 0; axis < 2; ++axis) {
        auto found = fields.find(names[axis]);
        if (found == fields.end()) continue;
        int value = -1;
        if (found->is_number_integer()) value = found->get<int>();
        if (found->is_string()) {
            const std::string name = found->get<std::string>();
            value = name == "Unconstrained" ? 0 : name == "MinSize" ? 1 : name == "PreferredSize" ? 2 : -1;
        }
        // An unknown name, or a value neither integer nor string, leaves -1 and is refused here
        // before the cast.
        if (value < 0 || value > 2) throw std::invalid_argument(std::string("field \"") + names[axis] + "\": unknown fit");
        _fit[axis] = static_cast<FitMode>(value);
    }
}

}  // namespace platform::ui
