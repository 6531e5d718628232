#pragma once
// The standard dialog, opened with one WindowParams; a button without a
// ClickAction only closes it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct GenericDialogWindow {
    static constexpr std::string_view ClassName = "GenericDialogWindow";

    enum class EButtonState : int { Green = 0, Red = 1, Blue = 2 };

    struct ButtonParams {
        std::function<void()> ClickAction;
        std::string Text;
        bool LocalizeText = false;
        EButtonState State = EButtonState::Green;
        float Timer = 0;
        std::function<void()> OnHideComplete;
    };

    struct WindowParams {
        std::string HeaderText;
        std::string DescriptionText;
        bool LocalizeText = false;
        bool AllowCloseButton = false;
        std::vector<ButtonParams> Buttons;
    };
};

}  // namespace ui
