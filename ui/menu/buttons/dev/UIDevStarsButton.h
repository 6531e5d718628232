#pragma once
// Grants five stars and saves the profile at the end of the frame.

#include "ui/menu/buttons/dev/UIDevButton.h"

namespace meta {
class StarManager;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIDevStarsButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIDevStarsButton";
    static constexpr int kStars = 5;
    using InjectBase = UIDevButton;
    UIDevStarsButton() : UIDevButton("ui.mainmenu.devgetstars") {}
    void Construct(meta::StarManager* starManager, save::ISaveManager* saveManager);

protected:
    void OnButtonClick() override;

private:
    meta::StarManager* _starManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
};

}  // namespace ui
