#pragma once
// The developer button of one two-option test: flips it, or starts a defined one that does not run.

#include "platform/di/PlaceholderFactory.h"
#include "ui/menu/buttons/dev/UIDevTestButton.h"

#include <string>
#include <string_view>

namespace ui {

class UIDevABTestButton : public UIDevTestButton {
public:
    static constexpr std::string_view ClassName = "UIDevABTestButton";
    class Factory : public platform::di::PlaceholderFactory<UIDevABTestButton, std::string> {};
    using InjectBase = UIDevButton;
    void Construct(std::string testId, online::ABTestManager* abTestManager) {
        Setup(std::move(testId), abTestManager);
    }

protected:
    void OnButtonClick() override;
    std::string RunningOption() const override;
};

}  // namespace ui
