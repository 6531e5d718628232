#pragma once
// The render step of one camera, as data: the camera's image (its pixel
// size, its object's name as content), then the image handlers on the
// camera's object (IRenderImageHandler.h) one after another, each getting
// the previous output. Headless nothing is drawn; a desktop backend, and the
// tests, call this to learn what a frame would show.

#include "platform/render/RenderImage.h"

namespace platform::engine {
class Camera;
}

namespace platform::render {

class CameraRenderer {
public:
    static RenderImage Render(const engine::Camera& camera);
};

}  // namespace platform::render
