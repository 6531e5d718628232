/*
 * The running tests are read once, at injection, so a test that starts later gets no button from
 * this list.
 */
#include "ui/menu/buttons/dev/UIDevABCTestButtons.h"

#include "online/remote/abtests/ABTestManager.h"

namespace ui {

void UIDevABCTestButtons::Construct(UIDevABCTestButton::Factory& factory, online::ABTestManager& abTestManager) {
    _abTestManager = &abTestManager;
    for (const auto& test : abTestManager.GetRunningABCTests()) _buttons.push_back(factory.Create(test->GetId()));
}

}  // namespace ui
