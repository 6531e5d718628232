#pragma once
// Shader property names interned as ids, so a component looks a name up
// once (when it is made) and sets the property by id every frame without
// building a string. Ids are process-wide and stable: the same name always
// gives the same id, and an id is never reused for another name.
//
//   static const int alpha = ShaderPropertyId::PropertyToID("_Alpha");
//   image.material().SetFloat(alpha, 0.4f);

#include <string>
#include <string_view>

namespace platform::engine {

class ShaderPropertyId {
public:
    static int PropertyToID(std::string_view name);
    // The name of an id; empty for an id that PropertyToID never gave.
    static const std::string& NameOf(int id);
};

}  // namespace platform::engine
