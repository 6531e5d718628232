#pragma once
// Shader property names interned as ids, so a component looks a name up
// once (when it is made) and sets the property by id every frame without
// building a string. Ids are process-wide and stable: the same name always
// gives the same id, and an id is never reused for another name. A
// material's floats and vectors are set and read by id through
// MaterialById; they are the same properties as by name.
//
//   static const int alpha = ShaderPropertyId::PropertyToID("_Alpha");
//   MaterialById::SetFloat(image.material(), alpha, 0.4f);

#include "platform/engine/render/Material.h"

#include <string>
#include <string_view>

namespace platform::engine {

class ShaderPropertyId {
public:
    static int PropertyToID(std::string_view name);
    // The name of an id; empty for an id that PropertyToID never gave.
    static const std::string& NameOf(int id);
};

struct MaterialById {
    static void SetFloat(Material& material, int id, float value) {
        material.SetFloat(ShaderPropertyId::NameOf(id), value);
    }
    static void SetVector(Material& material, int id, const Vector4& value) {
        material.SetVector(ShaderPropertyId::NameOf(id), value);
    }
    static float GetFloat(const Material& material, int id) { return material.GetFloat(ShaderPropertyId::NameOf(id)); }
    static Vector4 GetVector(const Material& material, int id) {
        return material.GetVector(ShaderPropertyId::NameOf(id));
    }
};

}  // namespace platform::engine
