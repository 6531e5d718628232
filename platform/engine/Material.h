#pragma once
// A material as data: a shader name and the parameters it declares. A
// property exists (HasProperty) once the designer data or a Set call gave it.
// Renderers share a material until Renderer::material() makes their own copy.

#include "platform/engine/MaterialProperties.h"

#include <string>

namespace platform::engine {

class Material {
public:
    explicit Material(std::string shader = "Sprites/Default", std::string name = {})
        : _shader(std::move(shader)), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    bool HasProperty(std::string_view property) const { return _properties.Has(property); }
    void SetFloat(std::string_view property, float value) { _properties.SetFloat(property, value); }
    void SetColor(std::string_view property, const Color& value) { _properties.SetColor(property, value); }
    void SetVector(std::string_view property, const Vector4& value) { _properties.SetVector(property, value); }
    void SetTexture(std::string_view property, std::string texture) { _properties.SetTexture(property, std::move(texture)); }
    float GetFloat(std::string_view property) const { return _properties.GetFloat(property); }
    Color GetColor(std::string_view property) const { return _properties.GetColor(property); }
    Vector4 GetVector(std::string_view property) const { return _properties.GetVector(property); }
    std::string GetTexture(std::string_view property) const { return _properties.GetTexture(property); }
    const MaterialProperties& properties() const { return _properties; }

private:
    std::string _shader;
    std::string _name;
    MaterialProperties _properties;
};

}  // namespace platform::engine
