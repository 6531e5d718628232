/*
 * Listens for scene loads and, when the menu comes back, turns the active profile's progress into
 * the number of the level just played. That number goes to the menu dialogue look-up, and a hit is
 * opened in the dialogue window. The window's callback writes the same profile key that
 * OnSceneLoaded reads beforehand, which is what stops a repeat. The subscription lasts from
 * Initialize to Dispose.
 */
#include "story/dialogues/DialogueAfterLevelHandler.h"

#include "app/flow/GameManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/dialogues/MenuDialogueSystem.h"
#include "ui/windows/managers/WindowManager.h"

namespace story {

DialogueAfterLevelHandler::DialogueAfterLevelHandler(platform::signals::SignalBus& signalBus,
                                                     MenuDialogueSystem& menuDialogueSystem,
                                                     save::ISaveManager& saveManager, ui::WindowManager& windowManager,
                                                     app::GameManager* gameManager)
    : _signalBus(signalBus),
      _menuDialogueSystem(menuDialogueSystem),
      _saveManager(saveManager),
      _windowManager(windowManager),
      _gameManager(gameManager) {}

void DialogueAfterLevelHandler::Initialize() {
    // On a bus where the signal is not declared the handler stays idle, and Dispose then resets an
    // empty token.
    if (!_signalBus.IsDeclared<app::SceneLoadedSignal>()) return;
    _sceneLoaded = _signalBus.Subscribe<app::SceneLoadedSignal>(
        [this](const app::SceneLoadedSignal& signal) { OnSceneLoaded(signal); });
}

void DialogueAfterLevelHandler::Dispose() { _sceneLoaded.Reset(); }

void DialogueAfterLevelHandler::OnSceneLoaded(const app::SceneLoadedSignal& signal) {
    if (signal.Scene != app::EScene::Menu) return;
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    const int current = profile->GetCurrentLevel();
    // With a MaxLevel of 50 a saved level of 49 still goes on and 50 stops here. Without a game
    // manager there is no upper limit.
    if (_gameManager != nullptr && current >= _gameManager->GetGameSettings().MaxLevel) return;
    const save::ELevelType type = profile->GetTypeLevel();
    int level = 0;
    // The saved level is one ahead of the level just finished, so a saved 8 looks up 7. The
    // Halloween counter is used as it stands, and other types look up level 0.
    if (type == save::ELevelType::Current) {
        level = current - 1;
    } else if (type == save::ELevelType::Halloween) {
        level = profile->GetHalloweenLevel();
    }
    std::string id;
    if (!_menuDialogueSystem.TryGetDialogue(level, MenuDialogueCondition::AfterLevel, profile->GetLevelGroup(), id,
                                            type)) {
        return;
    }
    const std::string key = id + "_done";
    if (profile->Has(key)) return;
    DialogueWindow::WindowParams params;
    params.Id = id;
    // The callback holds the manager and its own copy of the key, not the profile pointer, because
    // the dialogue ends long after this method returns. The storage is asked for again then, and
    // nothing is written if there is none.
    save::ISaveManager* saves = &_saveManager;
    params.Callback = [saves, key] {
        if (save::ISaveStorage* active = saves->GetActiveStorage()) active->Set<bool>(key, true);
    };
    _windowManager.Show<DialogueWindow>({std::any(std::move(params))});
}

}  // namespace story
