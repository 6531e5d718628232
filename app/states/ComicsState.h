#pragma once
// The intro comics. Start shows InfinityLoadingWindow and, when the scene
// manager is initialised, switches to the scene "intro"; when the switch
// succeeds it marks ready, hides the spinner and starts the ComicsController
// of the loaded scene. A failed switch leaves the spinner up. Nothing in the
// game flow enters this state yet.

#include "app/flow/GameStateEntity.h"
#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>

namespace app {

class ComicsState : public GameStateEntity {
public:
    class Factory : public platform::di::PlaceholderFactory<ComicsState> {};

    static constexpr const char* kIntroScene = "intro";

    using Inject = platform::di::Inject<SceneManager*, ui::WindowManager&, AsyncManager&>;
    ComicsState(SceneManager* sceneManager, ui::WindowManager& windowManager, AsyncManager& asyncManager)
        : _sceneManager(sceneManager), _windowManager(windowManager), _asyncManager(asyncManager) {}
    ~ComicsState() override { *_alive = false; }

    void Start(const GameStateArgs& args) override;

private:
    SceneManager* _sceneManager;
    ui::WindowManager& _windowManager;
    AsyncManager& _asyncManager;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace app
