#pragma once
// A menu button that opens the clans page of the bottom tabs. While no
// clans page is registered with the tabs manager (the shipped menu has
// none) the click logs why and does nothing.

#include "ui/menu/tabs/UIButton.h"

#include <string_view>

namespace ui {

class UIButtonAskInClans : public UIButton {
public:
    static constexpr std::string_view ClassName = "UIButtonAskInClans";

protected:
    void OnButtonClick() override;
};

}  // namespace ui
