#pragma once
// A tester's level choice that opens nothing yet: a press only clicks.

#include "ui/menu/buttons/dev/UIDevButton.h"

namespace ui {

class MenuWindowManager;

class UIDevSelectLevel : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIDevSelectLevel";
    using InjectBase = UIDevButton;
    UIDevSelectLevel() : UIDevButton("ui.mainmenu.devselectlevel") {}
    void Construct(MenuWindowManager*) {}

protected:
    void OnButtonClick() override {}
};

}  // namespace ui
