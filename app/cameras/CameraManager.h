#pragma once
// Keeps the two cameras fitted to the screen and moves them together. Each
// tick it compares the screen size with the one it saw last (0 x 0 at
// first, so the first tick always fits): on a change the interface camera,
// then the main camera, recalculate their orthographic size.

#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector2.h"

namespace app {

class InterfaceCamera;
class MainCamera;

class CameraManager : public platform::di::IInitializable, public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable>;
    using Inject = platform::di::Inject<InterfaceCamera&, MainCamera&>;
    CameraManager(InterfaceCamera& hudCamera, MainCamera& mainCamera);

    // Both cameras to (x, y), each keeping its own depth.
    void SetCameraPosition(platform::engine::Vector2 position);

    void Initialize() override;
    void Tick() override;

private:
    InterfaceCamera& _hudCamera;
    MainCamera& _mainCamera;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace app
