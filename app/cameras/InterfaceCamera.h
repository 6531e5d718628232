#pragma once
// The interface camera service: it draws the interface canvases and converts
// between world and screen for effects, hints and the circle wipe. It shares
// position and size with the main camera (CameraManager keeps both).

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"

namespace app {

class CameraView;

class InterfaceCamera : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<CameraView&>;
    explicit InterfaceCamera(CameraView& view);

    // nullptr once the view's object is gone.
    CameraView* GetView() const;
    // Sets the camera's size to CameraAspectRatioCalculator::GetOrthoSize().
    void RecalculateOrthoSize();
    void OnScreenSizeChanged();
    void Initialize() override;

private:
    platform::engine::ObjectRef<CameraView> _cameraView;
};

}  // namespace app
