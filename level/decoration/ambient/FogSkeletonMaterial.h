#pragma once
// Fog drawn over the skeletal animation of its object with a tint: with
// IsFog, each renderer's shared material that has "_Color" and
// "_EnableFogColor" gets a tinted copy, entered in the skeleton's material
// override map; other materials draw as before. Without IsFog nothing
// changes. (Two renderers sharing a material: the last copy wins.)

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"

#include <functional>
#include <vector>

namespace platform::engine {
class Renderer;
}

namespace level {

class FogSkeletonMaterial : public platform::engine::Behaviour {
public:
    using Renderers = std::vector<platform::engine::Renderer*>;

    bool IsFog = false;
    platform::engine::Color TintColor = platform::engine::Color::white();

    void Construct(Renderers renderers);
    void SetRenderersAction(const std::function<void(platform::engine::Renderer&)>& action);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    Renderers _renderers;
};

}  // namespace level
