#pragma once
// How a purchase ended, for the player: success, cancelled, already in
// progress, or not possible. Each outcome shows its own content (designer
// data); OK hides the window. Every buy flow opens it with its outcome
// (OutcomeOf maps a failure reason); it grants nothing itself.

#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "ui/windows/base/BaseWindow.h"

#include <any>
#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace ui {

class UIButton2022;

class PurchaseResultWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "PurchaseResultWindow";

    enum class WindowState : int { NoConnect = 0, Cancel = 1, Success = 2, Duplicate = 3 };
    struct WindowStateDescription {
        WindowState State = WindowState::NoConnect;
        platform::engine::ObjectRef<platform::engine::SceneObject> Content;
        bool IsValid() const { return Content.Get() != nullptr; }
    };
    struct WindowParams {
        WindowState State = WindowState::NoConnect;
    };

    // The outcome shown for a purchase that failed with `reason`.
    static WindowState OutcomeOf(meta::BuyRequestFailureReason reason);

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager);

    void Initialize() override;
    void Dispose() override;
    void SetWindowState(WindowState state);
    void OnOkClick();

    bool IsWindowStateDescriptionsValid() const;
    WindowState CurrentState() const { return _currentState; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // The first argument must be a WindowParams.
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    platform::engine::ObjectRef<UIButton2022> _okButton;
    std::vector<WindowStateDescription> _windowStateDescription;
    WindowState _currentState = WindowState::NoConnect;
    platform::engine::CallbackToken _okClick;
};

}  // namespace ui
