#pragma once
// The component on a camera object that the camera services drive: it holds
// the engine camera of its object and the orthographic size the camera had
// when the component woke, the base that Zoom factors multiply. Bound by the
// camera installer as a disposable: disposing it destroys its object.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class Camera;
}

namespace app {

class CameraView : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    // Sets the size to factor x the awake size: at once when `seconds` is
    // (about) 0, else tweened from the present size over `seconds` and set
    // exactly when the tween completes.
    void Zoom(float factor, float seconds);
    // Do nothing; kept for callers of the camera contract.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // The engine camera on this object; nullptr before Awake or once it is gone.
    platform::engine::Camera* GetEngineView() const;
    float currentOrthoSize() const { return _currentOrthoSize; }

    void Dispose() override;

protected:
    void Awake() override;

private:
    platform::engine::ObjectRef<platform::engine::Camera> _camera;
    float _currentOrthoSize = 0.0f;
};

}  // namespace app
