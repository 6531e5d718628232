#pragma once
// The developer button of one multiple-option test: records the current level with no time as the last level-time record, then moves the test to its next option; shown from the developer mode manager's own flag.

#include "platform/di/PlaceholderFactory.h"
#include "ui/menu/buttons/dev/UIDevTestButton.h"

#include <string>
#include <string_view>

namespace devtools {
class DevModeManager;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIDevMultipleTestButton : public UIDevTestButton {
public:
    static constexpr std::string_view ClassName = "UIDevMultipleTestButton";
    class Factory : public platform::di::PlaceholderFactory<UIDevMultipleTestButton, std::string> {};
    using InjectBase = UIDevButton;
    void Construct(std::string testId, online::ABTestManager* abTestManager, devtools::DevModeManager* devModeManager,
                   save::ISaveManager* saveManager);

    void Initialize() override;

protected:
    void OnButtonClick() override;
    std::string RunningOption() const override;

private:
    devtools::DevModeManager* _devModeManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
};

}  // namespace ui
