#pragma once
// The pointer input source bound in place of the touch manager in test mode:
// Click sets the pointer position and a press that lasts for the frame it was
// made in. It never reports the pointer over the interface; with no filters
// set it allows every object.

#include "app/input/IInputManager.h"
#include "platform/di/Inject.h"
#include "platform/engine/Time.h"

#include <utility>
#include <vector>

namespace devtools {

class TestInputManager : public app::IInputManager {
public:
    using Interfaces = platform::di::Interfaces<app::IInputManager>;

    void Click(const platform::engine::Vector3& position) {
        _position = position;
        _pressFrame = platform::engine::Time::frameCount();
    }

    platform::engine::Vector3 GetPointerPosition() const override { return _position; }
    bool IsPointerDown() const override { return _pressFrame == platform::engine::Time::frameCount(); }
    bool IsObjectAllowed(const platform::engine::SceneObject* object) const override {
        if (_filters.empty()) return true;
        if (object == nullptr) return false;
        for (const app::MapObjectRef& ref : _filters) {
            const platform::engine::SceneObject* filter = ref.Get();
            if (filter != nullptr && (object == filter || object->IsChildOf(*filter))) return true;
        }
        return false;
    }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef> objects) override { _filters = std::move(objects); }

private:
    platform::engine::Vector3 _position;
    int _pressFrame = -1;
    std::vector<app::MapObjectRef> _filters;
};

}  // namespace devtools
