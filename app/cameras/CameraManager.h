#pragma once
// Keeps the two cameras fitted to the screen and moves them together. Each
// tick it compares the screen size with the one it saw last (0 x 0 at
// first, so the first tick always fits): on a change the interface camera,
// then the main camera, recalculate their orthographic size. A desktop's
// scroll wheel zooms the main camera (CameraView::Zoom): each step away from
// the player kWheelStep nearer, each step towards farther, between
// kMinZoom and kMaxZoom of the size fitted to the screen; a change of screen
// size fits it anew and starts from there. No wheel, no change.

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

    static constexpr float kWheelStep = 0.9f;
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 2.0f;
    static constexpr float kWheelZoomSeconds = 0.1f;

private:
    InterfaceCamera& _hudCamera;
    MainCamera& _mainCamera;
    int _screenWidth = 0;
    int _screenHeight = 0;
    float _zoom = 1.0f;        // of the fitted size
    float _fittedSize = 0.0f;  // the main camera's size after the last fit
};

}  // namespace app
