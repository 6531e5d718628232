#pragma once
// A row (horizontal) or a column (vertical) of children with `spacing`
// between them. With childControlWidth / Height the group sets the
// children's sizes on that axis from their layout sizes (LayoutElement, a
// nested group): between min and preferred as room allows, the rest shared
// by flexible size; childForceExpand makes every child at least flexible 1.
// Without control a child keeps its own size. Spare room is placed by the
// child alignment.

#include "platform/ui/layout/LayoutGroup.h"

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; MarkSettingsChanged(); }
    bool childControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool value) { _control[0] = value; MarkSettingsChanged(); }
    bool childControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool value) { _control[1] = value; MarkSettingsChanged(); }
    bool childForceExpandWidth() const { return _expand[0]; }
    void SetChildForceExpandWidth(bool value) { _expand[0] = value; MarkSettingsChanged(); }
    bool childForceExpandHeight() const { return _expand[1]; }
    void SetChildForceExpandHeight(bool value) { _expand[1] = value; MarkSettingsChanged(); }

    LayoutSizes Measure(int axis) const override;
    void Arrange() override;

    // The LayoutGroup fields, "spacing", "childControlWidth",
    // "childControlHeight", "childForceExpandWidth", "childForceExpandHeight".
    void ReadFields(const nlohmann::json& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    LayoutSizes ChildSizes(const engine::SceneObject& child, int axis) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _control[2] = {true, true};
    bool _expand[2] = {true, true};
};

}  // namespace platform::ui
