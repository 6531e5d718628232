#pragma once
// Plays the after-level dialogue of the last level played when the menu
// scene comes back, once per profile: the boolean profile value "<id>_done"
// is set when the dialogue has been read or skipped (a dialogue left by
// quitting the app plays again at the next return to the menu). Nothing
// plays once the saved level has reached the game's maximum level.

#include "app/scenes/SceneManagerSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace app {
class GameManager;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
}

namespace story {

class MenuDialogueSystem;

class DialogueAfterLevelHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, MenuDialogueSystem&, save::ISaveManager&,
                                        ui::WindowManager&, app::GameManager*>;
    DialogueAfterLevelHandler(platform::signals::SignalBus& signalBus, MenuDialogueSystem& menuDialogueSystem,
                              save::ISaveManager& saveManager, ui::WindowManager& windowManager,
                              app::GameManager* gameManager);

    void Initialize() override;
    void Dispose() override;
    void OnSceneLoaded(const app::SceneLoadedSignal& signal);

private:
    platform::signals::SignalBus& _signalBus;
    MenuDialogueSystem& _menuDialogueSystem;
    save::ISaveManager& _saveManager;
    ui::WindowManager& _windowManager;
    app::GameManager* _gameManager;
    platform::signals::SubscriptionToken _sceneLoaded;
};

}  // namespace story
