#pragma once
// What a holder (the drop-down list) may switch on a home-screen button.

namespace ui {

class IHomeScreenButton {
public:
    virtual ~IHomeScreenButton() = default;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

}  // namespace ui
