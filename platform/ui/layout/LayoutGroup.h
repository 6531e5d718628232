#pragma once
// The base of the layout groups: a behaviour that sizes and places the
// active children (with a RectTransform, not ignoring layout) of its object
// inside its rectangle less the padding. Children are anchored to the top
// left corner while a group places them. Layout runs in LateUpdate from the
// outermost group or size fitter of a chain (LayoutRebuilder.h), so a resize
// or a changed child shows in the same frame; it allocates nothing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/layout/LayoutInputs.h"

#include <cstdint>

namespace platform::ui {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

// Min, preferred and flexible size along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public engine::Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    const Padding& padding() const { return _padding; }
    void SetPadding(const Padding& padding) {
        _padding = padding;
        MarkSettingsChanged();
    }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        MarkSettingsChanged();
    }

    // The sizes the group asks for along axis 0 (width) or 1 (height).
    virtual LayoutSizes Measure(int axis) const = 0;
    // Sizes and places the children in the group's current rectangle.
    virtual void Arrange() = 0;

    // "padding": {"left", "right", "top", "bottom"} or [left, right, top,
    // bottom]; "childAlignment": a TextAnchor name or number.
    void ReadFields(const nlohmann::json& fields) override;

    // Advances whenever a setting of any group or size fitter is set: layout
    // is redone only when its inputs differ from the last pass (LayoutRebuilder.h).
    static std::uint64_t SettingsCounter();
    static void MarkSettingsChanged();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void LateUpdate() override;

    // 0, 0.5 or 1: where spare room puts the children along an axis (x: from
    // the left; y: from the top).
    float AlignmentFraction(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    }

private:
    Padding _padding;
    LayoutInputs _kept;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace platform::ui
