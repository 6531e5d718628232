#pragma once
// The one-line toast of the chat screens, shown from promise callbacks and
// character filters: a context without the toast logs the key instead of
// failing the callback that asked for it.

#include "core/logging/LogSystem.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <exception>
#include <string>

namespace ui::chat {

inline void ShowChatToast(WindowManager* windowManager, const std::string& key) {
    if (windowManager == nullptr) return;
    try {
        windowManager->Show<FastMessageWindow>({key});
    } catch (const std::exception& error) {
        core::LogSystem::Warning("[Chat] No toast for " + key + ": " + error.what());
    }
}

}  // namespace ui::chat
