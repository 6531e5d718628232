#pragma once
// The market tab of the bottom panel: it opens the premium market window on
// the common manager (no page of the pager) and reports the tab's visit.

#include "ui/menu/tabs/UITabButton.h"

#include <string_view>

namespace ui {

class UIMarketButton : public UITabButton {
public:
    static constexpr std::string_view ClassName = "UIMarketButton";
    void Initialize() override { TakeStartPosition(); }

protected:
    void OnButtonClick() override;
};

}  // namespace ui
