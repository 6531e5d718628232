#include "platform/render/CameraRenderer.h"

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/render/IRenderImageHandler.h"

namespace platform::render {

RenderImage CameraRenderer::Render(const engine::Camera& camera) {
    RenderImage image{camera.pixelWidth(), camera.pixelHeight(), camera.gameObject().name(), {}};
    for (engine::Component* component : camera.gameObject().GetAllComponents()) {
        auto* handler = dynamic_cast<IRenderImageHandler*>(component);
        if (handler == nullptr) continue;
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component);
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        RenderImage output;
        handler->OnRenderImage(image, output);
        image = std::move(output);
    }
    return image;
}

}  // namespace platform::render
