#pragma once
// Where a camera draws: the screen, or a render texture. The target lives in
// this component on the camera's object (added by SetTargetTexture), so the
// engine's camera stays as it is. CameraRenderer::Render of a camera with a
// created target gives the target's size and stores the picture in it; the
// desktop window does not draw such a camera on the screen.

#include "platform/engine/objects/Component.h"

#include <memory>

namespace platform::engine {
class Camera;
}

namespace platform::render {

class RenderTexture;

class CameraTarget : public engine::Component {
public:
    // nullptr draws to the screen again.
    static void SetTargetTexture(engine::Camera& camera, std::shared_ptr<RenderTexture> texture);
    // nullptr: the screen.
    static std::shared_ptr<RenderTexture> TargetTexture(const engine::Camera& camera);

    const std::shared_ptr<RenderTexture>& texture() const { return _texture; }

private:
    std::shared_ptr<RenderTexture> _texture;
};

}  // namespace platform::render
