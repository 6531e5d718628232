#pragma once
// Helpers for components that read their JSON object themselves (a
// ReadFields override; most components describe their fields instead,
// FieldVisitor.h). Include from .cpp files only (it pulls in the full JSON
// header).
//
//   void MyComponent::ReadFields(const nlohmann::json& fields) {
//       ReadField(fields, "speed", _speed);     // absent: keeps the default
//       ReadField(fields, "offset", _offset);   // [x, y] or {"x": .., "y": ..}
//   }
//
// A present field of the wrong kind throws std::invalid_argument naming the
// field; the scene loader adds the file and the object.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/engine/transform/Vector4.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::engine {

// Vectors from [x, y(, z(, w))] or {"x", "y", "z", "w"}; colours from
// [r, g, b(, a)] or {"r", "g", "b", "a"}.
void from_json(const nlohmann::json& json, Vector2& value);
void from_json(const nlohmann::json& json, Vector3& value);
void from_json(const nlohmann::json& json, Vector4& value);
void from_json(const nlohmann::json& json, Color& value);

namespace scene_json {
// The library casts any number to an arithmetic field: 2.7 becomes 2 and 1e70
// is undefined behaviour. This reads only what the field holds exactly (a
// whole number written "3.0" is 3).
template <class T>
T NumberOf(const nlohmann::json& value) {
    if (!value.is_number()) return value.template get<T>();  // the library's type error
    const auto outOfRange = [&] { return std::invalid_argument(value.dump() + " is out of range for this field"); };
    if constexpr (std::is_floating_point_v<T>) {
        // Rounds to nearest; only a number past the largest float becomes infinite.
        const T number = static_cast<T>(value.template get<double>());
        if (std::isinf(number)) throw outOfRange();
        return number;
    } else {
        if (value.is_number_unsigned()) {
            const auto number = value.template get<std::uint64_t>();
            if (number > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max())) throw outOfRange();
            return static_cast<T>(number);
        }
        std::int64_t number = 0;
        if (value.is_number_integer()) {
            number = value.template get<std::int64_t>();
        } else {
            const double real = value.template get<double>();
            if (!(real >= -0x1p63 && real < 0x1p63)) throw outOfRange();
            if (std::trunc(real) != real) throw std::invalid_argument("expected a whole number, found " + value.dump());
            number = static_cast<std::int64_t>(real);
        }
        if constexpr (std::is_signed_v<T>) {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) throw outOfRange();
        } else {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) throw outOfRange();
        }
        return static_cast<T>(number);
    }
}
}  // namespace scene_json

// True when the field was present (and read).
template <class T>
bool ReadField(const nlohmann::json& fields, std::string_view name, T& out) {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    try {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            out = scene_json::NumberOf<T>(*it);
        } else {
            out = it->template get<T>();
        }
    } catch (const std::exception& error) {
        throw std::invalid_argument("field \"" + std::string(name) + "\": " + error.what());
    }
    return true;
}

}  // namespace platform::engine
