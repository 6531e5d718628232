#pragma once
// A material as data: a shader name and the parameters it declares. A
// property exists (HasProperty) once the designer data or a Set call gave it.
// Renderers share a material until Renderer::material() makes their own copy.

#include "platform/engine/render/MaterialPropertyBlock.h"

#include <string>
#include <utility>

namespace platform::engine {

class Material : private MaterialPropertyBlock {
public:
    explicit Material(std::string shader = "Sprites/Default", std::string name = {})
        : _shader(std::move(shader)), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    // The parameters, as a property block keeps them (a material has no Clear).
    using MaterialPropertyBlock::GetColor;
    using MaterialPropertyBlock::GetFloat;
    using MaterialPropertyBlock::GetTexture;
    using MaterialPropertyBlock::GetVector;
    using MaterialPropertyBlock::HasProperty;
    using MaterialPropertyBlock::properties;
    using MaterialPropertyBlock::SetColor;
    using MaterialPropertyBlock::SetFloat;
    using MaterialPropertyBlock::SetTexture;
    using MaterialPropertyBlock::SetVector;

private:
    std::string _shader;
    std::string _name;
};

}  // namespace platform::engine
