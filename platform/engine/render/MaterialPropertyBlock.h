/*
 * Forwards typed property access to one MaterialProperties store and adds no rules of its own.
 * Material inherits it privately and re-exports part of this interface, so a change to these
 * methods also changes how materials behave.
 */
#pragma once
// Per-renderer overrides of material parameters, without copying the
// material: fill a block, then Renderer::SetPropertyBlock (which copies it).

#include "platform/engine/render/MaterialProperties.h"

namespace platform::engine {

class MaterialPropertyBlock {
public:
    bool HasProperty(std::string_view property) const { return _properties.Has(property); }
    void SetFloat(std::string_view property, float value) { _properties.SetFloat(property, value); }
    void SetColor(std::string_view property, const Color& value) { _properties.SetColor(property, value); }
    void SetVector(std::string_view property, const Vector4& value) { _properties.SetVector(property, value); }
    void SetTexture(std::string_view property, std::string texture) { _properties.SetTexture(property, std::move(texture)); }
    float GetFloat(std::string_view property) const { return _properties.GetFloat(property); }
    Color GetColor(std::string_view property) const { return _properties.GetColor(property); }
    Vector4 GetVector(std::string_view property) const { return _properties.GetVector(property); }
    std::string GetTexture(std::string_view property) const { return _properties.GetTexture(property); }
    void Clear() { _properties.Clear(); }
    // Renderer::HasPropertyBlock relies on this, so assigning a cleared block to a renderer counts
    // as having none.
    bool isEmpty() const { return _properties.empty(); }
    // Gives read-only access to the whole store, which the material writer walks to save each
    // property with its kind.
    const MaterialProperties& properties() const { return _properties; }

private:
    MaterialProperties _properties;
};

}  // namespace platform::engine
