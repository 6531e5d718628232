#pragma once
// Plays the dialogue DialogueId in the common dialogue window and finishes
// when it has been read or skipped (the window's callback, taken at the
// script's next frame). Without a window manager it stays unfinished.

#include "story/scripts/TutorialProviderAction.h"

#include <memory>

namespace ui {
class WindowManager;
}

namespace story {

class OpenDialogue : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnExit() override { ++_entry; }

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override { _windowManager = nullptr; }

private:
    platform::fsm::FsmString _dialogueId;
    ui::WindowManager* _windowManager = nullptr;
    int _entry = 0;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace story
