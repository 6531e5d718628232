#pragma once
// The character filter of the name windows: a character the clan rules allow
// (ClansManager::IsMatchChar, one UTF-16 unit) is typed; any other is
// refused with the toast "ui.common.error.locked_char". Answers the
// character to type, or 0, as a platform::ui::InputField validator does.

namespace online {
class ClansManager;
}

namespace ui {

class WindowManager;

char32_t FilterNameCharacter(const online::ClansManager& clans, WindowManager* toasts, char32_t addedChar);

}  // namespace ui
