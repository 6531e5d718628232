/*
 * Arranges children in equal cells, row by row. Columns turns the constraint, the child count and
 * the width into a column count; Measure derives the size to ask for from it, and Arrange the cell
 * positions. Both count children with the same filter, so skipped children take no cell. Flexible
 * heights follow from the current width, so the width has to be set before the height is measured.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::ui {

namespace {

int CountParts(const engine::SceneObject& object) {
    int count = 0;
    for (int i = 0; i < object.childCount(); ++i) {
        if (LayoutRebuilder::TakesPart(object.GetChild(i))) ++count;
    }
    return count;
}

}  // namespace

int GridLayoutGroup::Columns(int children, float width) const {
    if (_constraint == GridConstraint::FixedColumnCount) return _constraintCount;
    if (_constraint == GridConstraint::FixedRowCount) {
        // Rounds up, so that the children fit in at most constraintCount rows: 5 children in 2
        // rows need 3 columns. The count is kept at 1 or more, which makes the division valid.
        return std::max(1, (children + _constraintCount - 1) / _constraintCount);
    }
    const float inner = width - PaddingTotal(0);
    const float step = _cellSize.x + _spacing.x;
    // A cell plus spacing of zero or less can't be divided by, so the children all go in one row.
    if (!(step > 0.0f)) return std::max(1, children);
    // n cells have only n - 1 gaps, so one spacing is added before dividing: an inner width of 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // being floored to one column fewer by float error.
    return std::max(1, static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::Measure(int axis) const {
    const int children = CountParts(gameObject());
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = own != nullptr ? own->rect().width : 0.0f;
    int columns = 1;
    if (_constraint == GridConstraint::Flexible) {
        // Its width asks for one column at least and all in a row at best.
        columns = axis == 0 ? std::max(1, children) : Columns(children, width);
    } else {
        columns = Columns(children, width);
    }
    const int rows = children == 0 ? 0 : (children + columns - 1) / columns;
    // Columns beyond the child count ask for no width: 2 children under a fixed count of 4 ask for
    // two cells. With no children the width still holds one cell, while the height is the padding
    // alone.
    const int count = axis == 0 ? std::min(columns, std::max(children, 1)) : rows;
    const float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const float gap = axis == 0 ? _spacing.x : _spacing.y;
    LayoutSizes sizes;
    const float total = PaddingTotal(axis) + cell * static_cast<float>(count) +
                        gap * static_cast<float>(std::max(0, count - 1));
    sizes.preferred = total;
    // Only a Flexible grid can get narrower by wrapping, so its min width is a single cell. Three
    // cells of 100 with spacing 10 and no padding give min 100 and preferred 320.
    sizes.min = axis == 0 && _constraint == GridConstraint::Flexible ? PaddingTotal(0) + _cellSize.x : total;
    return sizes;
}

void GridLayoutGroup::Arrange() {
    engine::SceneObject& object = gameObject();
    const RectTransform* own = GetComponent<RectTransform>();
    const engine::Vector2 size = own != nullptr ? own->rect().size() : engine::Vector2{};
    const int children = CountParts(object);
    if (children == 0) return;
    // Capped at the child count so that the alignment places the cells in use, not empty columns
    // beside them.
    const int columns = std::min(Columns(children, size.x), children);
    const int rows = (children + columns - 1) / columns;
    const float blockWidth = _cellSize.x * static_cast<float>(columns) + _spacing.x * static_cast<float>(columns - 1);
    const float blockHeight = _cellSize.y * static_cast<float>(rows) + _spacing.y * static_cast<float>(rows - 1);
    // A block of 320 in 400 without padding, centred, starts at 40. The spare room may be
    // negative: a centred block of 500 starts at -50 and overflows both sides equally.
    const float startX = PaddingStart(0) + (size.x - PaddingTotal(0) - blockWidth) * AlignmentFraction(0);
    const float startY = PaddingStart(1) + (size.y - PaddingTotal(1) - blockHeight) * AlignmentFraction(1);
    int index = 0;
    for (int i = 0; i < object.childCount(); ++i) {
        engine::SceneObject& child = object.GetChild(i);
        if (!LayoutRebuilder::TakesPart(child)) continue;
        RectTransform& layout = *child.GetComponent<RectTransform>();
        // With 3 columns, index 4 lands in column 1 of row 1. The index counts placed children,
        // not child positions, so a skipped child leaves no hole.
        const int column = index % columns;
        const int row = index / columns;
        LayoutRebuilder::SetChildAlongAxis(layout, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(column),
                                           _cellSize.x);
        LayoutRebuilder::SetChildAlongAxis(layout, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(row),
                                           _cellSize.y);
        ++index;
    }
}

void GridLayoutGroup::ReadFields(const nlohmann::json& fields) {
    // The base call also moves the settings counter, which covers the fields read below.
    LayoutGroup::ReadFields(fields);
    engine::ReadField(fields, "cellSize", _cellSize);
    engine::ReadField(fields, "spacing", _spacing);
    auto constraint = fields.find("constraint");
    if (constraint != fields.end()) {
        int value = -1;
        if (constraint->is_number_integer()) value = constraint->get<int>();
        if (constraint->is_string()) {
            const std::string name = constraint->get<std::string>();
            value = name == "Flexible" ? 0 : name == "FixedColumnCount" ? 1 : name == "FixedRowCount" ? 2 : -1;
        }
        if (value < 0 || value > 2) throw std::invalid_argument("field \"constraint\": unknown constraint");
        _constraint = static_cast<GridConstraint>(value);
    }
    // Read into a copy, so a count below 1 throws without reaching the member that Columns divides
    // by.
    int count = _constraintCount;
    if (engine::ReadField(fields, "constraintCount", count)) {
        if (count < 1) throw std::invalid_argument("field \"constraintCount\": must be at least 1");
        _constraintCount = count;
    }
}

}  // namespace platform::ui
