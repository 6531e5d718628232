/*
 * A script action that opens the dialogue window on entry and finishes from its callback.
 */
#include "story/dialogues/OpenDialogue.h"

#include "platform/di/DiContainer.h"
#include "story/dialogues/DialogueWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <nlohmann/json.hpp>

namespace story {

void OpenDialogue::ReadFields(const nlohmann::json& fields) { Read(_dialogueId, fields, "DialogueId"); }

void OpenDialogue::OnSetOption(platform::di::DiContainer& c) {
    _windowManager = c.TryResolve<ui::WindowManager>();
}

void OpenDialogue::OnEnter() {
    if (_windowManager == nullptr) return;
    DialogueWindow::WindowParams params;
    params.Id = _dialogueId.Value();
    // The entry number ties the callback to this visit: opened at entry 3, it is ignored once
    // OnExit has made it 4. The weak pointer is tested first, in case the action is gone.
    params.Callback = [this, entry = _entry, life = std::weak_ptr<char>(_life)] {
        if (!life.expired() && entry == _entry) Finish();
    };
    _windowManager->Show<DialogueWindow>({std::any(std::move(params))});
}

}  // namespace story
