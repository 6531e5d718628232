#pragma once
// What the three A/B test buttons share: one button per test id, made by
// the menu's list of that test kind. Its caption is the key
// "ui.dev.ab_test_button.<id>" with {0} = the option the test runs (empty
// while it does not run); a press moves the test to its next option and
// rebuilds the caption. It shows itself again when first activated.
//
// Protocol: the kind's Construct takes the test id (the factory argument)
// and the manager after the common developer button's Construct, then
// rebuilds the caption and the visibility.

#include "platform/routines/Routine.h"
#include "ui/menu/buttons/dev/UIDevButton.h"

#include <string>

namespace online {
class ABTestManager;
}

namespace ui {

class UIDevTestButton : public UIDevButton {
public:
    static constexpr std::string_view kLocalkit = "ui.dev.ab_test_button";

    void OnLocalize() override;
    const std::string& TestId() const { return _testId; }
    // Leaves the button disabled for a second of game time.
    platform::routines::Routine TempDeactive();

protected:
    UIDevTestButton() : UIDevButton(std::string(kLocalkit)) {}
    void Setup(std::string testId, online::ABTestManager* abTestManager);
    // The selected option of the running test of this id; empty when none runs.
    virtual std::string RunningOption() const = 0;
    void Awake() override { Initialize(); }

    std::string _testId;
    online::ABTestManager* _abTestManager = nullptr;
};

}  // namespace ui
