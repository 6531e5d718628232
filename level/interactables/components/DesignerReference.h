#pragma once
// Designer references between objects, as scene documents write them: a
// path from the top object of the component's hierarchy ("Sign" or
// "House/Sign"), or that top object's own name for itself. Empty: unset.

#include <string_view>

namespace platform::engine {
class Component;
class SceneObject;
}  // namespace platform::engine

namespace level {

class DesignerReference {
public:
    // nullptr for an empty path or one that names nothing.
    static platform::engine::SceneObject* Resolve(const platform::engine::Component& from, std::string_view path);
};

}  // namespace level
