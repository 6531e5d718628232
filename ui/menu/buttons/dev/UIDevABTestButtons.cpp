/*
 * Makes the buttons in the order GetAllTests gives the tests and hands the factory just the id,
 * not the test.
 */
#include "ui/menu/buttons/dev/UIDevABTestButtons.h"

#include "online/remote/abtests/ABTestManager.h"

namespace ui {

void UIDevABTestButtons::Construct(UIDevABTestButton::Factory& factory, online::ABTestManager& abTestManager) {
    _abTestManager = &abTestManager;
    for (const auto& test : abTestManager.GetAllTests()) _buttons.push_back(factory.Create(test->GetId()));
}

}  // namespace ui
