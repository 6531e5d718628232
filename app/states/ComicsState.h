#pragma once
// The comics. Start shows InfinityLoadingWindow and, when the scene manager
// is initialised, switches to the comic's scene: "intro", or the one a
// ComicsStateArguments record given as the first argument names (a comic
// whose scene starts itself); when the switch succeeds it marks ready, hides
// the spinner and starts the ComicsController of the loaded scene, if it has
// one. A failed switch leaves the spinner up. The comic's end changes the
// state. Nothing in the game flow enters this state yet.

#include "app/flow/GameStateEntity.h"
#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>
#include <string>

namespace app {

struct ComicsStateArguments {
    std::string Scene;
};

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
