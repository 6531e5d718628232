/*
 * Keeps one value per name in an ordered map whose variant records the kind of value stored. The
 * typed setters and getters all pass through the private Set and Get templates, so the rules for
 * replacing a value and for a mismatched kind live in one place.
 */
#pragma once
// Shader parameters by name: floats, colours, 4-vectors and texture names.
// The store behind Material and MaterialPropertyBlock.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform::engine {

class MaterialProperties {
public:
    using Value = std::variant<float, Color, Vector4, std::string>;

    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, const Vector4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::string textureName) { Set(name, std::move(textureName)); }
    // The stored value, or the type's default (0, clear, zero, empty) when
    // the property is missing or of another kind.
    float GetFloat(std::string_view name) const { return Get<float>(name, 0.0f); }
    Color GetColor(std::string_view name) const { return Get<Color>(name, Color::clear()); }
    Vector4 GetVector(std::string_view name) const { return Get<Vector4>(name, Vector4{}); }
    std::string GetTexture(std::string_view name) const { return Get<std::string>(name, std::string()); }
    // Removing a name that is not stored does nothing.
    void Remove(std::string_view name) {
        auto it = _values.find(name);
        if (it != _values.end()) _values.erase(it);
    }
    void Clear() { _values.clear(); }
    bool empty() const { return _values.empty(); }
    const std::map<std::string, Value, std::less<>>& values() const { return _values; }

private:
    // Replaces the value whatever kind it had: SetFloat on a name that held a colour makes later
    // GetColor calls return the clear colour. The key string is built only for a new name.
    template <class T>
    void Set(std::string_view name, T value) {
        auto it = _values.find(name);
        if (it == _values.end()) {
            _values.emplace(std::string(name), std::move(value));
        } else {
            it->second = std::move(value);
        }
    }
    // A kind mismatch is not converted or reported, so a caller that must tell a stored 0 from a
    // missing property has to ask Has first, which ignores the kind.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        auto it = _values.find(name);
        if (it == _values.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value != nullptr ? *value : fallback;
    }
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string. Iteration runs in name order.
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace platform::engine
