/*
 * A plain four-float value with construction, tolerant comparison and printing, but no arithmetic
 * operators.
 */
#pragma once
// Four floats, used for shader parameters such as a sprite's bounds.

#include <ostream>

namespace platform::engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    bool operator==(const Vector4& o) const {
        float dx = x - o.x, dy = y - o.y, dz = z - o.z, dw = w - o.w;
        // The squared differences are summed over the four components, so the tolerance of about
        // 1e-5 applies to the whole vector, not to each component separately.
        return dx * dx + dy * dy + dz * dz + dw * dw < 1e-10f;
    }
    bool operator!=(const Vector4& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

}  // namespace platform::engine
