#pragma once
// A tab of the menu's bottom pages as the tabs manager drives it: made active
// when its page shows, inactive when another does. GetWindow is the page it
// registered (it throws when it registered none).

namespace ui {

class IWindow;

class ITab {
public:
    virtual ~ITab() = default;
    virtual void Active() = 0;
    virtual void Deactive() = 0;
    virtual IWindow& GetWindow() = 0;
};

}  // namespace ui
