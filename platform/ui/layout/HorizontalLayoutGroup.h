#pragma once
// Children in a row, left to right (HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform::ui
