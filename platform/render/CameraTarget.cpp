/*
 * Keeps a camera's render target in a component on the camera's object and copies one camera's
 * settings onto another. The copy ends by going through the same getter and setter, so both
 * cameras then share one texture rather than each having its own.
 */
#include "platform/render/CameraTarget.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/render/CameraCopy.h"
#include "platform/render/RenderTexture.h"

namespace platform::render {

void CameraTarget::SetTargetTexture(engine::Camera& camera, std::shared_ptr<RenderTexture> texture) {
    auto* target = camera.GetComponent<CameraTarget>();
    if (target == nullptr) {
        // Clearing a camera that has no target component adds none; an existing component stays
        // and only drops its texture.
        if (texture == nullptr) return;
        target = &camera.gameObject().AddComponent<CameraTarget>();
    }
    target->_texture = std::move(texture);
}

std::shared_ptr<RenderTexture> CameraTarget::TargetTexture(const engine::Camera& camera) {
    const auto* target = camera.GetComponent<CameraTarget>();
    return target != nullptr ? target->_texture : nullptr;
}

void CopyCamera(engine::Camera& to, const engine::Camera& from) {
    if (&to == &from) return;
    to.transform().SetPosition(from.transform().position());
    to.transform().SetRotation(from.transform().rotation());
    to.SetOrthographicSize(from.orthographicSize());
    to.SetAspect(from.aspect());
    to.SetNearClipPlane(from.nearClipPlane());
    to.SetFarClipPlane(from.farClipPlane());
    to.SetDepth(from.depth());
    to.SetBackgroundColor(from.backgroundColor());
    to.SetCullingMask(from.cullingMask());
    to.SetRect(from.rect());
    // A source that draws to the screen yields nullptr here, which also clears any target the
    // destination had.
    CameraTarget::SetTargetTexture(to, CameraTarget::TargetTexture(from));
}

}  // namespace platform::render
