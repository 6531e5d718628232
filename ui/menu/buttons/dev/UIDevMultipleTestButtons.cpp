/*
 * Asks the manager for its running tests once, in Construct, so a test that starts later gets no
 * button here.
 */
#include "ui/menu/buttons/dev/UIDevMultipleTestButtons.h"

#include "online/remote/abtests/ABTestManager.h"

namespace ui {

void UIDevMultipleTestButtons::Construct(UIDevMultipleTestButton::Factory& factory, online::ABTestManager& abTestManager) {
    _abTestManager = &abTestManager;
    for (const auto& test : abTestManager.GetRunningMultipleTests()) _buttons.push_back(factory.Create(test->GetId()));
}

}  // namespace ui
