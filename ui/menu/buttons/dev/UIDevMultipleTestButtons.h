#pragma once
// The menu's list of Multiple test buttons: one button per test (every running multiple-option test),
// made when the list is injected.

#include "platform/engine/objects/Behaviour.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButton.h"

#include <string_view>
#include <vector>

namespace ui {

class UIDevMultipleTestButtons : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDevMultipleTestButtons";
    void Construct(UIDevMultipleTestButton::Factory& factory, online::ABTestManager& abTestManager);

    const std::vector<UIDevMultipleTestButton*>& Buttons() const { return _buttons; }

private:
    online::ABTestManager* _abTestManager = nullptr;
    std::vector<UIDevMultipleTestButton*> _buttons;
};

}  // namespace ui
