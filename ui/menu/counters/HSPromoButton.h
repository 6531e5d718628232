#pragma once
// The home screen's cross-promotion button: the promotion button base with
// nothing of its own.

#include "ui/menu/overlays/BasePromoButton.h"

#include <string_view>

namespace ui {

class HSPromoButton : public BasePromoButton {
public:
    static constexpr std::string_view ClassName = "HSPromoButton";
};

}  // namespace ui
