#pragma once
// An input manager for the benches: no finger down, every object allowed,
// the pointer where the bench puts it.

#include "app/input/IInputManager.h"

#include <vector>

namespace bench_pairs {

class StillInput : public app::IInputManager {
public:
    platform::engine::Vector3 GetPointerPosition() const override { return pointer; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}

    platform::engine::Vector3 pointer;
};

}  // namespace bench_pairs
