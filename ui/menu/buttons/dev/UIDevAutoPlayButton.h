#pragma once
// Starts the autoplay bot from the current level: first the one-level flag
// (true while the A key is held), then the start command.

#include "ui/menu/buttons/dev/UIDevButton.h"

namespace ui {

class UIDevAutoPlayButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIDevAutoPlayButton";
    using InjectBase = UIDevButton;
    UIDevAutoPlayButton() : UIDevButton("ui.mainmenu.devautoplay") {}

protected:
    void OnButtonClick() override;
};

}  // namespace ui
