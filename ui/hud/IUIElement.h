#pragma once
// An interface element that can block map input (InputUIBlockedSignal /
// InputUIUnblockedSignal). The input managers use only its identity.

namespace ui {

class IUIElement {
public:
    virtual ~IUIElement() = default;
};

}  // namespace ui
