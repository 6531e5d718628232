#pragma once
// The menu's list of ABC test buttons: one button per test (every running A/B/C test),
// made when the list is injected.

#include "platform/engine/objects/Behaviour.h"
#include "ui/menu/buttons/dev/UIDevABCTestButton.h"

#include <string_view>
#include <vector>

namespace ui {

class UIDevABCTestButtons : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDevABCTestButtons";
    void Construct(UIDevABCTestButton::Factory& factory, online::ABTestManager& abTestManager);

    const std::vector<UIDevABCTestButton*>& Buttons() const { return _buttons; }

private:
    online::ABTestManager* _abTestManager = nullptr;
    std::vector<UIDevABCTestButton*> _buttons;
};

}  // namespace ui
