#pragma once
// Switches the autoplay bot's restart on and off (AutoplayRestart with the
// new state) and shows the state: grey while on, white while off. No caption.

#include "ui/menu/buttons/dev/UIDevButton.h"

namespace devtools {
class BotSystem;
}
namespace platform::ui {
class Image;
}

namespace ui {

class UIDevAutoRestartButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIDevAutoRestartButton";
    using InjectBase = UIDevButton;
    void Construct(devtools::BotSystem*) { UpdateUI(); }

    void Initialize() override { UpdateUI(); }
    void UpdateUI();
    bool IsClicked() const { return _isClicked; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _image;
    bool _isClicked = false;
};

}  // namespace ui
