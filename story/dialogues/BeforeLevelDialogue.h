#pragma once
// The briefing's way to the menu dialogues: the before-level look-up of
// MenuDialogueSystem and the common manager's DialogueWindow. Bound
// project-wide with the menu dialogues.

#include "platform/di/Inject.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"

namespace app {
class GameManager;
}
namespace ui {
class WindowManager;
}

namespace story {

class MenuDialogueSystem;

class BeforeLevelDialogue final : public ui::IBeforeLevelDialogue {
public:
    using Inject = platform::di::Inject<MenuDialogueSystem&, ui::WindowManager&, app::GameManager*>;
    BeforeLevelDialogue(MenuDialogueSystem& menuDialogueSystem, ui::WindowManager& windowManager,
                        app::GameManager* gameManager)
        : _menuDialogueSystem(menuDialogueSystem), _windowManager(windowManager), _gameManager(gameManager) {}

    bool TryGetDialogue(int level, core::GameLevelGroup levelGroup, save::ELevelType levelType,
                        std::string& id) const override;
    // Without a game manager (tests) every level lies below it.
    int MaxLevel() const override;
    void ShowDialogue(const std::string& id, std::function<void()> onEnd) override;

private:
    MenuDialogueSystem& _menuDialogueSystem;
    ui::WindowManager& _windowManager;
    app::GameManager* _gameManager;
};

}  // namespace story
