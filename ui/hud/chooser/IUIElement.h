#pragma once
// An interface element that can block map input (InputUIBlockedSignal /
// InputUIUnblockedSignal). The input managers use its identity; IsShowing
// tells whether it is on screen now.

namespace ui {

class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual bool IsShowing() = 0;
};

}  // namespace ui
