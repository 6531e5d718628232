#pragma once
// Lets the player ask his clan for lives again at once.

#include "ui/menu/buttons/dev/UIDevButton.h"

namespace online {
class HelpManager;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIDevResetHelpTimeButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIDevResetHelpTimeButton";
    using InjectBase = UIDevButton;
    UIDevResetHelpTimeButton() : UIDevButton("ui.mainmenu.resethelptime") {}
    void Construct(save::ISaveManager* saveManager, online::HelpManager* helpManager);

protected:
    void OnButtonClick() override;

private:
    online::HelpManager* _helpManager = nullptr;
};

}  // namespace ui
