#pragma once
// A window of a class that is not built yet, as a WindowManager makes it on
// first use of the class: its class name, whether it is showing, and the
// arguments it was last shown with. It shows and hides at once. Goes once
// every window class its callers open is built.

#include "ui/windows/base/IWindow.h"

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class StandInWindow : public IWindow {
public:
    explicit StandInWindow(std::string windowClass) : _windowClass(std::move(windowClass)) {}

    const std::string& WindowClass() const { return _windowClass; }
    bool IsShowing() const override { return _isShowing; }
    const std::vector<std::any>& Args() const { return _args; }

    // Whether the back key may close this window.
    bool AllowsBackButton() const { return _allowsBackButton; }
    void SetAllowsBackButton(bool allows) { _allowsBackButton = allows; }

    // Designer flags: the level behind is blurred, the menu's or the level's
    // HUD hides while the window shows.
    bool IsBlur() const { return _isBlur; }
    void SetBlur(bool blur) { _isBlur = blur; }
    bool IsHideMenuUIOnShow() const override { return _isHideMenuUIOnShow; }
    void SetHideMenuUIOnShow(bool hide) { _isHideMenuUIOnShow = hide; }
    bool IsHideGamePlayUIOnShow() const override { return _isHideGamePlayUIOnShow; }
    void SetHideGamePlayUIOnShow(bool hide) { _isHideGamePlayUIOnShow = hide; }

    void SetShowing(bool showing, std::vector<std::any> args = {}) {
        _isShowing = showing;
        if (showing) _args = std::move(args);
    }

    void Show(std::vector<std::any> args) override { SetShowing(true, std::move(args)); }
    void Hide() override { SetShowing(false); }
    bool CanBeClosed() const override { return true; }
    bool OnBackButton() override { return _allowsBackButton; }
    bool IsBlurOnShow() const override { return _isBlur; }

private:
    std::string _windowClass;
    bool _isShowing = false;
    bool _allowsBackButton = true;
    bool _isBlur = false;
    bool _isHideMenuUIOnShow = false;
    bool _isHideGamePlayUIOnShow = false;
    std::vector<std::any> _args;
};

}  // namespace ui
