#include "platform/render/Graphics.h"

#include "platform/engine/render/Material.h"

namespace platform::render {

void Graphics::Blit(const RenderImage& source, RenderImage& destination, const engine::Material* material) {
    RenderImage result = source;  // source and destination may be the same image
    if (material != nullptr) result.passes.push_back({material->shader(), material->properties()});
    destination = std::move(result);
}

}  // namespace platform::render
