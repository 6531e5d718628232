#pragma once
// Advances whenever an object gains a component or a child takes another
// place among its siblings. With TransformWatch::HierarchyCounter (objects
// made, destroyed or given another parent) it tells a cache of what a walk
// of the hierarchy found (children in order, their components) that the
// walk would find the same; a destroyed component shows in its ObjectRef.

#include <cstdint>

namespace platform::engine {

class StructureCounter {
public:
    StructureCounter() = delete;
    static std::uint64_t Value();

private:
    friend class SceneObject;
    static void Advance();
};

}  // namespace platform::engine
