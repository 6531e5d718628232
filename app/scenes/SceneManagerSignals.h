#pragma once
// Signals of the scene switch, declared by SceneManagerInstaller.

namespace app {

// The current scene is about to be replaced.
struct SceneUnloadSignal {};

enum class EScene : int { Menu = 0, Level = 1 };

// Fired by the menu state when the menu scene is shown.
struct SceneLoadedSignal {
    EScene Scene = EScene::Menu;
};

}  // namespace app
