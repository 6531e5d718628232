#pragma once
// A window as the game shell sees it (stand-in until the window framework is
// built): its class name, whether it is showing, and the arguments it was
// last shown with.

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class BaseWindow {
public:
    explicit BaseWindow(std::string windowClass) : _windowClass(std::move(windowClass)) {}
    virtual ~BaseWindow() = default;

    const std::string& WindowClass() const { return _windowClass; }
    virtual bool IsShowing() const { return _isShowing; }
    const std::vector<std::any>& Args() const { return _args; }

    // Whether the back key may close this window.
    bool AllowsBackButton() const { return _allowsBackButton; }
    void SetAllowsBackButton(bool allows) { _allowsBackButton = allows; }

    // Designer flags: the level behind is blurred, the menu's or the level's
    // HUD hides while the window shows.
    bool IsBlur() const { return _isBlur; }
    void SetBlur(bool blur) { _isBlur = blur; }
    bool IsHideMenuUIOnShow() const { return _isHideMenuUIOnShow; }
    void SetHideMenuUIOnShow(bool hide) { _isHideMenuUIOnShow = hide; }
    bool IsHideGamePlayUIOnShow() const { return _isHideGamePlayUIOnShow; }
    void SetHideGamePlayUIOnShow(bool hide) { _isHideGamePlayUIOnShow = hide; }

    void SetShowing(bool showing, std::vector<std::any> args = {}) {
        _isShowing = showing;
        if (showing) _args = std::move(args);
    }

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
