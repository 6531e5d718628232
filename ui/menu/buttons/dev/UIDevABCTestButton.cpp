/*
 * The toggle comes before OnLocalize, so the caption is refreshed after the test has moved; a test
 * that is not running reports an empty option.
 */
#include "ui/menu/buttons/dev/UIDevABCTestButton.h"

#include "online/remote/abtests/ABTestManager.h"

namespace ui {

void UIDevABCTestButton::OnButtonClick() {
    if (_abTestManager == nullptr) return;
    _abTestManager->ToggleABCTest(_testId);
    OnLocalize();
}

std::string UIDevABCTestButton::RunningOption() const {
    const auto test = _abTestManager->GetRunningAbcTest(_testId);
    return test != nullptr ? test->GetOptionValue() : std::string();
}

}  // namespace ui
