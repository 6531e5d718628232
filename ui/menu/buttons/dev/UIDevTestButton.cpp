/*
 * Builds a test button's caption from its id and the option the derived kind reports, and can lock
 * the button for a moment. Setup stores the id and the manager before OnLocalize, which reads
 * both.
 */
#include "ui/menu/buttons/dev/UIDevTestButton.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/routines/Routines.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

#include <array>

namespace ui {

void UIDevTestButton::Setup(std::string testId, online::ABTestManager* abTestManager) {
    _testId = std::move(testId);
    _abTestManager = abTestManager;
    OnLocalize();
    Initialize();
}

void UIDevTestButton::OnLocalize() {
    platform::ui::Text* text = _text.Get();
    // A copy made before its test id is given has no caption yet.
    if (text == nullptr || _testId.empty()) return;
    const std::string key = _localkit + "." + _testId;
    // RunningOption is asked only when there is a manager; otherwise {0} is filled with an empty
    // string.
    const std::array<std::string, 1> args{_abTestManager != nullptr ? RunningOption() : std::string()};
    text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(key, args) : key);
}

platform::routines::Routine UIDevTestButton::TempDeactive() {
    if (platform::ui::Button* button = _button.Get()) button->SetInteractable(false);
    co_await platform::routines::WaitForSeconds(1);
    // Looked up again after the wait, since the button may be gone by then.
    if (platform::ui::Button* button = _button.Get()) button->SetInteractable(true);
}

}  // namespace ui
