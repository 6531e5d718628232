/*
 * Makes an effect's material on demand, and disables the effect at start when it cannot run.
 */
#include "app/cameras/ImageEffectBase.h"

namespace app {

ImageEffectBase::~ImageEffectBase() = default;

// The copy shares the shader but not the material; it makes its own on first use.
ImageEffectBase::ImageEffectBase(const ImageEffectBase& other) : Behaviour(other), shader(other.shader) {}

platform::engine::Material* ImageEffectBase::material() {
    if (m_Material == nullptr && shader != nullptr) m_Material = std::make_unique<platform::engine::Material>(shader->name);
    return m_Material.get();
}

void ImageEffectBase::Start() {
    if (!platform::render::Shaders::supportsImageEffects() || shader == nullptr || !shader->isSupported) {
        SetEnabled(false);
    }
}

void ImageEffectBase::OnDisable() { m_Material.reset(); }

}  // namespace app
