#pragma once
// Base of the full-screen image effects of the main camera. A derived effect
// finds its shader when it is created and registers with the main camera's
// view (CameraEffectView), which hands it the camera image to render into
// the output. When the effect starts it switches itself off if the platform
// runs no image effects or its shader is missing or unsupported. Its
// material is made from the shader on first use and dropped when the effect
// is disabled.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Shader.h"

#include <memory>

namespace app {

class ImageEffectBase : public platform::engine::Behaviour {
public:
    ~ImageEffectBase() override;

    virtual void OnRenderImage(const platform::render::RenderImage& source,
                               platform::render::RenderImage& destination) = 0;

    // The shader found when the effect was created; nullptr when missing.
    const platform::render::Shader* shader = nullptr;
    // Made on first use; nullptr without a shader.
    platform::engine::Material* material();
    bool hasMaterial() const { return m_Material != nullptr; }

protected:
    ImageEffectBase() = default;
    ImageEffectBase(const ImageEffectBase& other);

    void Start() override;
    void OnDisable() override;

private:
    std::unique_ptr<platform::engine::Material> m_Material;
};

}  // namespace app
