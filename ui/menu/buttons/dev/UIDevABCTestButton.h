#pragma once
// The developer button of one A/B/C test: moves it to its next option.

#include "platform/di/PlaceholderFactory.h"
#include "ui/menu/buttons/dev/UIDevTestButton.h"

#include <string>
#include <string_view>

namespace ui {

class UIDevABCTestButton : public UIDevTestButton {
public:
    static constexpr std::string_view ClassName = "UIDevABCTestButton";
    class Factory : public platform::di::PlaceholderFactory<UIDevABCTestButton, std::string> {};
    using InjectBase = UIDevButton;
    void Construct(std::string testId, online::ABTestManager* abTestManager) {
        Setup(std::move(testId), abTestManager);
    }

protected:
    void OnButtonClick() override;
    std::string RunningOption() const override;
};

}  // namespace ui
