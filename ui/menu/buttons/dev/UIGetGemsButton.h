#pragma once
// Sets the coins to the next amount of a cycle 0, 100, 1000, 10000 and
// shows the amount the press after it will set. The caption stays empty
// until the first press.

#include "ui/menu/buttons/dev/UIDevButton.h"

#include <cstdint>

namespace meta {
class ICoinManager;
}

namespace ui {

class UIGetGemsButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIGetGemsButton";
    enum class GemsChangeButtonMode : std::int32_t { Zero = 0, OneHundred = 100, OneThousand = 1000, TenThousand = 10000 };

    using InjectBase = UIDevButton;
    UIGetGemsButton() = default;
    void Construct(meta::ICoinManager* coinManager);

    void OnLocalize() override {}
    GemsChangeButtonMode Mode() const { return _buttonMode; }
    static GemsChangeButtonMode Next(GemsChangeButtonMode mode);

protected:
    void OnButtonClick() override;

private:
    meta::ICoinManager* _coinManager = nullptr;
    GemsChangeButtonMode _buttonMode = GemsChangeButtonMode::OneHundred;
    std::string _loaclkitGet = "ui.mainmenu.devgetgems";
};

}  // namespace ui
