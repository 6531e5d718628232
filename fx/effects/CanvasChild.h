#pragma once
// The object at `path` ("UI2022/Pools/FX/DroppableItems") below the
// project-wide overlay canvas that the container reaches, made (with the
// missing objects on the way) when the canvas has none yet; nullptr (the
// container's default parent) when no overlay canvas is bound. For the
// parents of the reward effects' pools.

#include <string_view>

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class SceneObject;
}

namespace fx {

platform::engine::SceneObject* CanvasChild(platform::di::DiContainer& container, std::string_view path);

}  // namespace fx
