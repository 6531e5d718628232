#pragma once
// Children in a column, top to bottom (HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform::ui
