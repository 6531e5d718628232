#pragma once
// Copies an image into another, through a material when one is given: the
// destination becomes the source plus that material's pass (its shader and
// the values of its properties at the time).

#include "platform/render/RenderImage.h"

namespace platform::engine {
class Material;
}

namespace platform::render {

class Graphics {
public:
    static void Blit(const RenderImage& source, RenderImage& destination, const engine::Material* material = nullptr);
};

}  // namespace platform::render
