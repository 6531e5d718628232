#pragma once
// The menu's list of AB test buttons: one button per test (every defined or running two-option test),
// made when the list is injected.

#include "platform/engine/objects/Behaviour.h"
#include "ui/menu/buttons/dev/UIDevABTestButton.h"

#include <string_view>
#include <vector>

namespace ui {

class UIDevABTestButtons : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDevABTestButtons";
    void Construct(UIDevABTestButton::Factory& factory, online::ABTestManager& abTestManager);

    const std::vector<UIDevABTestButton*>& Buttons() const { return _buttons; }

private:
    online::ABTestManager* _abTestManager = nullptr;
    std::vector<UIDevABTestButton*> _buttons;
};

}  // namespace ui
