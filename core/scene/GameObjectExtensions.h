#pragma once
// The hierarchy path of a scene object, for error and autoplay log lines:
// "/Canvas/Panel/Play" for Play under Panel under the root Canvas.

#include <string>

namespace platform::engine {
class SceneObject;
}

namespace core {

class GameObjectExtensions {
public:
    static std::string GetScenePath(const platform::engine::SceneObject& obj);
};

}  // namespace core
