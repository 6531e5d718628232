/*
 * Switches to a comic's scene behind a spinner and finishes in the switch's callback, which may
 * run after the state is gone.
 */
#include "app/states/ComicsState.h"

#include "app/scenes/SceneManager.h"
#include "platform/engine/objects/Object.h"
#include "story/ComicsController.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace app {

void ComicsState::Start(const GameStateArgs& args) {
    std::string scene = kIntroScene;
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type, so a foreign argument, like an
        // empty name, keeps the intro.
        if (const auto* given = std::any_cast<ComicsStateArguments>(&args.front()); given != nullptr && !given->Scene.empty()) {
            scene = given->Scene;
        }
    }
    _windowManager.Show<ui::InfinityLoadingWindow>();
    if (_sceneManager == nullptr || !_sceneManager->IsInitialized()) return;
    std::weak_ptr<bool> alive = _alive;
    ui::WindowManager* windows = &_windowManager;
    _sceneManager->SwitchScene(scene, [this, alive, windows](bool success) {
        if (!success) return;
        // Writing the flag needs the state alive; the spinner is reached through its own pointer
        // and is hidden either way.
        if (!alive.expired()) _isReady = true;
        windows->Hide<ui::InfinityLoadingWindow>();
        if (auto* comics = platform::engine::Object::FindObjectOfType<story::ComicsController>()) comics->StartComics();
    });
}

}  // namespace app
