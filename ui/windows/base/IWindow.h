#pragma once
// What a window manager needs of a window: show with an argument array, hide,
// whether it counts as on screen, whether the back key may pick and close it,
// and the three flags the screen around it follows while it shows.
//
// Windows live in scene objects and may go before a manager that lists them
// (a menu window registered with the common manager). Each window carries a
// life token that ends with it; managers hold windows through it and pass
// over the gone ones.

#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {

class IWindow {
public:
    virtual ~IWindow() = default;

    virtual void Show(std::vector<std::any> args) = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
    virtual bool CanBeClosed() const = 0;
    // Asked when the back key targets this window; true lets the manager hide it.
    virtual bool OnBackButton() = 0;
    virtual bool IsBlurOnShow() const = 0;
    virtual bool IsHideMenuUIOnShow() const = 0;
    virtual bool IsHideGamePlayUIOnShow() const = 0;
    // The class name this window answers for besides its own type (a test
    // double registered for a class); empty for a window found by its type.
    virtual std::string_view WindowClass() const { return {}; }

    // Expires when this window is destroyed.
    std::weak_ptr<const void> Life() const { return _life; }

protected:
    IWindow() = default;
    // A copy (an instantiated template) is a window of its own.
    IWindow(const IWindow&) : _life(std::make_shared<char>()) {}
    IWindow& operator=(const IWindow&) { return *this; }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

}  // namespace ui
