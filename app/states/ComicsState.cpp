#include "app/states/ComicsState.h"

#include "app/scenes/SceneManager.h"
#include "platform/engine/objects/Object.h"
#include "story/ComicsController.h"
#include "ui/windows/IWindowManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"

namespace app {

void ComicsState::Start(const GameStateArgs&) {
    _windowManager.Show<ui::InfinityLoadingWindow>();
    if (_sceneManager == nullptr || !_sceneManager->IsInitialized()) return;
    std::weak_ptr<bool> alive = _alive;
    ui::IWindowManager* windows = &_windowManager;
    _sceneManager->SwitchScene(kIntroScene, [this, alive, windows](bool success) {
        if (!success) return;
        if (!alive.expired()) _isReady = true;
        windows->Hide(windows->GetWindow(ui::InfinityLoadingWindow::ClassName));
        if (auto* comics = platform::engine::Object::FindObjectOfType<story::ComicsController>()) comics->StartComics();
    });
}

}  // namespace app
