#include "app/cameras/CameraManager.h"

#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/cameras/MainCamera.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/transform/Transform.h"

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
    if (width == _screenWidth && height == _screenHeight) return;
    _hudCamera.OnScreenSizeChanged();
    _mainCamera.OnScreenSizeChanged();
    _screenWidth = width;
    _screenHeight = height;
}

}  // namespace app
