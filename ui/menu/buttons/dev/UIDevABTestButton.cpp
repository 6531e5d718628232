/*
 * Flips the test by its id, then refreshes the caption; the running option is looked up on each
 * call and is empty while the test does not run.
 */
#include "ui/menu/buttons/dev/UIDevABTestButton.h"

#include "online/remote/abtests/ABTestManager.h"

namespace ui {

void UIDevABTestButton::OnButtonClick() {
    if (_abTestManager == nullptr) return;
    _abTestManager->ToggleTest(_testId);
    OnLocalize();
}

std::string UIDevABTestButton::RunningOption() const {
    const auto test = _abTestManager->GetRunningTest(_testId);
    return test != nullptr ? test->GetOptionValue() : std::string();
}

}  // namespace ui
