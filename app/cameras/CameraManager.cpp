/*
 * Moves the main and HUD cameras together and turns the mouse wheel into a zoom of the main one.
 * Tick handles a changed screen size before the wheel, because the zoom is relative to the size
 * fitted to the current screen.
 */
#include "app/cameras/CameraManager.h"

#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/cameras/MainCamera.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
void MoveKeepingDepth(CameraView* view, platform::engine::Vector2 position) {
    if (view == nullptr) return;
    platform::engine::Transform& transform = view->transform();
    transform.SetPosition({position.x, position.y, transform.position().z});
}
}  // namespace

CameraManager::CameraManager(InterfaceCamera& hudCamera, MainCamera& mainCamera)
    : _hudCamera(hudCamera), _mainCamera(mainCamera) {}

void CameraManager::SetCameraPosition(platform::engine::Vector2 position) {
    MoveKeepingDepth(_mainCamera.GetEffectView(), position);
    MoveKeepingDepth(_hudCamera.GetView(), position);
}

void CameraManager::Initialize() {}

void CameraManager::Tick() {
    const int width = platform::engine::Screen::width();
    const int height = platform::engine::Screen::height();
    if (width != _screenWidth || height != _screenHeight) {
        _hudCamera.OnScreenSizeChanged();
        _mainCamera.OnScreenSizeChanged();
        _screenWidth = width;
        _screenHeight = height;
        _zoom = 1.0f;
        const platform::engine::Camera* camera = _mainCamera.GetView();
        // Read after OnScreenSizeChanged so that it holds the refitted size. Without a camera it
        // is 0, which blocks the zoom below until the screen size changes again.
        _fittedSize = camera != nullptr ? camera->orthographicSize() : 0.0f;
    }
    const float steps = platform::engine::Input::mouseScrollDelta().y;
    if (steps == 0.0f) return;
    const CameraEffectView* view = _mainCamera.GetEffectView();
    // Written as negated comparisons so that NaN is rejected along with zero, which would break
    // the division below.
    if (view == nullptr || !(view->currentOrthoSize() > 0.0f) || !(_fittedSize > 0.0f)) return;
    // Steps multiply, so two steps apply kWheelStep squared and opposite steps cancel out unless a
    // limit cut one short.
    const float zoom = std::clamp(_zoom * std::pow(kWheelStep, steps), kMinZoom, kMaxZoom);
    if (zoom == _zoom) return;
    // With a fitted size of 8, a start size of 10 and a zoom of 0.5, the factor passed is 0.5 * 8
    // / 10 = 0.4, and 0.4 of 10 is 4, half the fitted size.
    _zoom = zoom;
    // Zoom factors multiply the camera's size at its start, not the fitted one.
    _mainCamera.Zoom(_zoom * _fittedSize / view->currentOrthoSize(), kWheelZoomSeconds);
}

}  // namespace app
