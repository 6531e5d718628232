#pragma once
// The circle fade overlay of the interface, as the menu's swipes ask it.

namespace ui {

class CircleFadeUpperground {
public:
    virtual ~CircleFadeUpperground() = default;
    virtual bool IsShowing() const = 0;
};

}  // namespace ui
