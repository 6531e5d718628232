#pragma once
// Children in cells of cellSize, `spacing` apart, filled row by row from
// the top left. The column count is constraintCount with FixedColumnCount,
// follows from constraintCount rows with FixedRowCount, and with Flexible is
// as many as fit the width (at least 1). The block of cells is placed in the
// padded rectangle by the child alignment.

#include "platform/engine/transform/Vector2.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace platform::ui {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    engine::Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(engine::Vector2 size) { _cellSize = size; MarkSettingsChanged(); }
    engine::Vector2 spacing() const { return _spacing; }
    void SetSpacing(engine::Vector2 spacing) { _spacing = spacing; MarkSettingsChanged(); }
    GridConstraint constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; MarkSettingsChanged(); }
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; MarkSettingsChanged(); }

    LayoutSizes Measure(int axis) const override;
    void Arrange() override;

    // The LayoutGroup fields, "cellSize", "spacing": [x, y], "constraint"
    // (name or number), "constraintCount".
    void ReadFields(const nlohmann::json& fields) override;

private:
    int Columns(int children, float width) const;

    engine::Vector2 _cellSize{100.0f, 100.0f};
    engine::Vector2 _spacing{0.0f, 0.0f};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace platform::ui
