#pragma once
// Helpers for components' ReadFields: reading designer fields from the
// component's JSON object. Include from .cpp files only (it pulls in the full
// JSON header).
//
//   void MyComponent::ReadFields(const nlohmann::json& fields) {
//       ReadField(fields, "speed", _speed);     // absent: keeps the default
//       ReadField(fields, "offset", _offset);   // [x, y] or {"x": .., "y": ..}
//   }
//
// A present field of the wrong kind throws std::invalid_argument naming the
// field; the scene loader adds the file and the object.

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::engine {

// Vectors from [x, y(, z(, w))] or {"x", "y", "z", "w"}; colours from
// [r, g, b(, a)] or {"r", "g", "b", "a"}.
void from_json(const nlohmann::json& json, Vector2& value);
void from_json(const nlohmann::json& json, Vector3& value);
void from_json(const nlohmann::json& json, Vector4& value);
void from_json(const nlohmann::json& json, Color& value);

// True when the field was present (and read).
template <class T>
bool ReadField(const nlohmann::json& fields, std::string_view name, T& out) {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    try {
        out = it->template get<T>();
    } catch (const std::exception& error) {
        throw std::invalid_argument("field \"" + std::string(name) + "\": " + error.what());
    }
    return true;
}

}  // namespace platform::engine
