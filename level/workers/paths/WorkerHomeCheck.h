#pragma once

namespace platform::engine {
class SceneObject;
}

namespace level {

// Whether the object carries a worker home (it never blocks a way).
bool IsWorkerHome(const platform::engine::SceneObject* object);

}  // namespace level
