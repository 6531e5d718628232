#pragma once
// The game's dialog of the common manager: a header, a description and up
// to as many coloured buttons as its layout has slots. Shown with args[0] a
// std::shared_ptr<WindowParams>, the caller's record, or a WindowParams
// value, a record of the dialog's own (anything else throws
// std::bad_any_cast, a null record std::invalid_argument; nothing is drawn).
//
// A button's ClickAction runs at once on its click, before the hide; its
// OnHideComplete runs after the hide has ended (after WindowHideSignal),
// only for the clicked button. A dialog closed otherwise (close button, back
// key, hide-all) runs no action. A button with a Timer counts down in
// whole seconds in its caption and cannot be pressed until it ends; the
// count-down changes the record shown, so a shared record shown again has
// its Timer at -1 and counts down no more.

#include "ui/windows/base/BaseWindow.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class GenericDialogWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "GenericDialogWindow";

    enum class ButtonState : int { Green = 0, Red = 1, Blue = 2 };

    struct ButtonParams {
        std::function<void()> ClickAction;
        std::string Text;
        bool LocalizeText = false;
        ButtonState State = ButtonState::Green;
        // Seconds before the button can be pressed; -1 for none.
        float Timer = -1;
        std::function<void()> OnHideComplete;
    };

    struct WindowParams {
        std::string HeaderText;
        std::string DescriptionText;
        bool LocalizeText = false;
        bool AllowCloseButton = false;
        std::vector<ButtonParams> Buttons;
    };

    // One button slot of the layout.
    struct ButtonDescription {
        platform::engine::ObjectRef<UIButton2022> Button;
        platform::engine::ObjectRef<platform::ui::Text> Text;
        platform::engine::ObjectRef<platform::ui::Image> BackGroundImage;
        bool IsValid() const;
    };
    // The look of one colour: the button's background and the caption's material.
    struct ButtonStateDescription {
        ButtonState State = ButtonState::Green;
        std::string Sprite;
        std::string TextMaterial;
        bool IsValid() const { return !Sprite.empty() && !TextMaterial.empty(); }
    };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager);

    void Initialize() override;
    void Dispose() override;
    void OnClick(int index);

    bool IsButtonDescriptionsValid() const;
    bool IsButtonStateDescriptionsValid() const;
    const WindowParams& CurrentParams() const { return *_windowParams; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    static std::shared_ptr<WindowParams> ParamsOf(const std::any& arg);
    std::string Caption(const ButtonParams& button) const;
    std::string Localized(const std::string& text, bool localize) const;

    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionText;
    std::vector<ButtonDescription> _buttonDescriptions;
    std::vector<ButtonStateDescription> _buttonStateDescriptions;
    std::shared_ptr<WindowParams> _windowParams = std::make_shared<WindowParams>();
    int _indexButtonClick = -1;
    std::vector<platform::engine::CallbackToken> _slotClicks;
};

// The same dialog on a larger layout, for long texts.
class GenericDialogBigWindow : public GenericDialogWindow {
public:
    static constexpr std::string_view ClassName = "GenericDialogBigWindow";
};

}  // namespace ui
