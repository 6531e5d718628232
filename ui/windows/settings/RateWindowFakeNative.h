#pragma once
// The menu's rating sheet in the look of the store's own: five stars, submit
// and cancel, then a thank-you panel. Opened by the rate manager (when the
// store's prompt is not asked for instead) and by the developer command
// "show_rate_fake_window". It never counts as showing and fires no show
// signal, so the managers' showing queries pass over it; its hide still
// fires WindowHideSignal.
//
// Submit marks the game rated: five stars hide the window, open the store
// page and thank in a dialog half a second later; fewer show the thank-you
// panel. Cancel hides without rating. The chosen stars stay from one
// showing to the next until a star is chosen again.

#include "platform/engine/render/Color.h"
#include "platform/tween/Tween.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/settings/RateWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace devtools {
class ICheatSystem;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class RateWindowFakeNative : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "RateWindowFakeNative";
    static constexpr const char* kCheatId = "show_rate_fake_window";
    static constexpr float kHiddenHeight = -900;

    enum class EState : int { Rate = 0, Thanks = 1 };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, IRateManager* rateManager,
                   platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager,
                   devtools::ICheatSystem* cheatSystem);
    void Initialize() override;
    void Dispose() override;

    void Show(std::vector<std::any> args) override;
    void Hide() override;

    void OnStarClick(int index);
    void OnSubmitClick();
    void OnCancelClick();
    void OnThanksCloseClick();

    EState State() const { return _state; }
    int Rating() const { return _rating; }
    ERateTrigger Trigger() const { return _currentParams.Trigger; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;

private:
    void ShowRatePanel();
    void ShowThanksPanel();
    void ShowStars(int filled);
    void SetSubmitLook(bool active);
    platform::tween::Tween MovePanel(platform::ui::RectTransform* panel, float height);
    std::string Text(const std::string& key) const;

    MenuWindowManager* _menu = nullptr;
    IRateManager* _rateManager = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    devtools::ICheatSystem* _cheatSystem = nullptr;

    // Designer fields.
    platform::engine::ObjectRef<UIButton2022> _submitButton;
    platform::engine::ObjectRef<platform::ui::Text> _submitText;
    platform::engine::ObjectRef<UIButton2022> _cancelButton;
    platform::engine::ObjectRef<platform::ui::Text> _cancelText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _starsContainer;
    std::string _starEmptyIcon;
    std::string _starFilledIcon;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rateTransform;
    platform::engine::ObjectRef<platform::ui::RectTransform> _thxTransform;
    platform::engine::ObjectRef<UIButton2022> _thanksCloseButton;
    platform::engine::Color _colorButtonActive{61 / 255.0f, 75 / 255.0f, 158 / 255.0f, 1};
    platform::engine::Color _colorButtonInActive{241 / 255.0f, 243 / 255.0f, 244 / 255.0f, 1};
    platform::engine::Color _colorTextInActive{160 / 255.0f, 168 / 255.0f, 174 / 255.0f, 1};
    float _showHideTime = 0.2f;
    std::string _localKitPreffyx = "ui.window.rate.native.";

    platform::ui::Image* _submitImage = nullptr;
    EState _state = EState::Rate;
    int _rating = 0;
    RateWindow::WindowParams _currentParams;
    std::vector<UIButton2022*> _starButtons;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
