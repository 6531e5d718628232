/*
 * Passes a camera's image, starting with just a size and the object's name, through the image
 * handlers on its object in component order, each one's output being the next one's input. The
 * result is returned and, if the camera has a target texture, stored there too.
 */
#include "platform/render/CameraRenderer.h"

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/IRenderImageHandler.h"
#include "platform/render/RenderTexture.h"

namespace platform::render {

RenderImage CameraRenderer::Render(const engine::Camera& camera) {
    const std::shared_ptr<RenderTexture> target = CameraTarget::TargetTexture(camera);
    // A target not yet created ends the render before any handler runs, and stays unchanged.
    if (target != nullptr && !target->isCreated()) return {};
    RenderImage image = target != nullptr
                            ? RenderImage{target->width(), target->height(), camera.gameObject().name(), {}}
                            : RenderImage{camera.pixelWidth(), camera.pixelHeight(), camera.gameObject().name(), {}};
    for (engine::Component* component : camera.gameObject().GetAllComponents()) {
        auto* handler = dynamic_cast<IRenderImageHandler*>(component);
        if (handler == nullptr) continue;
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component);
        // Handlers that are not Behaviours have no enabled state to check, so they run regardless.
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        RenderImage output;
        handler->OnRenderImage(image, output);
        image = std::move(output);
    }
    if (target != nullptr) target->SetImage(image);
    return image;
}

}  // namespace platform::render
