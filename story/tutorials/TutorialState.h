#pragma once
// The kind of an in-level tutorial step (TutorialWindow::EState), on its own
// so the widgets that read it need not see the window.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace story {

enum class TutorialWindowEState : std::int32_t {
    TargetClick = 0,
    AnyClick = 1,
    Bonus = 2,
    TimeBar = 3,
    Goal = 4,
    Resource = 5,
    None = 6,
    GoalAnyClick = 7,
    TwoObjectTargetClick = 8,
    TwoObjectAnyClick = 9,
    DragAndDrop = 10,
    EmptyClick = 11,
    BonusEmptyClick = 12,
    Star = 13,
    Cancel = 14,
};

}  // namespace story

CORE_ENUM_MEMBERS(story::TutorialWindowEState, TargetClick, AnyClick, Bonus, TimeBar, Goal, Resource, None, GoalAnyClick,
                  TwoObjectTargetClick, TwoObjectAnyClick, DragAndDrop, EmptyClick, BonusEmptyClick, Star, Cancel)
