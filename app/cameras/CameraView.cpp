/*
 * Sets the orthographic size of the engine camera on the same object, at once or through a tween.
 * Awake must have run first: it finds the camera and reads the base size, and until then Zoom does
 * nothing.
 */
#include "app/cameras/CameraView.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Tween.h"

namespace app {

using platform::engine::Camera;

void CameraView::Awake() {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) throw platform::engine::EngineException("CameraView on '" + name() + "' needs a Camera on its object");
    _camera = camera;
    _currentOrthoSize = camera->orthographicSize();
}

void CameraView::Zoom(float factor, float seconds) {
    Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    // Factors do not accumulate, because the base stays the awake size: from 5, Zoom(0.5) gives
    // 2.5, and a second Zoom(0.5) gives 2.5 again.
    const float size = factor * _currentOrthoSize;
    if (platform::engine::Mathf::Approximately(seconds, 0.0f)) {
        camera->SetOrthographicSize(size);
        return;
    }
    // The callbacks hold this reference instead of the raw pointer and test it on each call, since
    // the camera may go while the tween runs.
    platform::engine::ObjectRef<Camera> ref = camera;
    platform::tween::Tween::To([ref] { return ref.Get() != nullptr ? ref->orthographicSize() : 0.0f; },
                               [ref](float value) {
                                   if (Camera* c = ref.Get()) c->SetOrthographicSize(value);
                               },
                               size, seconds)
        .SetTarget(gameObject())
        .OnComplete([ref, size] {
            if (Camera* c = ref.Get()) c->SetOrthographicSize(size);
        });
}

void CameraView::FadeIn(float) {}

void CameraView::FadeOut(float) {}

Camera* CameraView::GetEngineView() const { return _camera.Get(); }

void CameraView::Dispose() {
    if (!IsBeingDestroyed()) platform::engine::Object::Destroy(&gameObject());
}

}  // namespace app
