#pragma once
// A page of the bottom pager as the strip lays it out: its position from the
// left (0 the leftmost) and its scene transform.

namespace platform::engine {
class Transform;
}

namespace ui {

class ITabOrderProvider {
public:
    virtual ~ITabOrderProvider() = default;
    virtual int GetOrder() const = 0;
    virtual platform::engine::Transform& GetTransform() = 0;
};

}  // namespace ui
