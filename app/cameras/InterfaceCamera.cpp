/*
 * Fits the interface camera to the size from the aspect ratio calculator, at initialization and
 * again on a screen size change.
 */
#include "app/cameras/InterfaceCamera.h"

#include "app/cameras/CameraAspectRatioCalculator.h"
#include "app/cameras/CameraView.h"
#include "platform/engine/render/Camera.h"

namespace app {

InterfaceCamera::InterfaceCamera(CameraView& view) : _cameraView(&view) {}

CameraView* InterfaceCamera::GetView() const { return _cameraView.Get(); }

void InterfaceCamera::RecalculateOrthoSize() {
    CameraView* view = _cameraView.Get();
    // Either can be missing: the view once its object is gone, the engine camera before Awake.
    if (view == nullptr || view->GetEngineView() == nullptr) return;
    view->GetEngineView()->SetOrthographicSize(CameraAspectRatioCalculator::GetOrthoSize());
}

void InterfaceCamera::OnScreenSizeChanged() { RecalculateOrthoSize(); }

void InterfaceCamera::Initialize() { RecalculateOrthoSize(); }

}  // namespace app
