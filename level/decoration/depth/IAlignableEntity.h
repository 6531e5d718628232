#pragma once
// What AlignManager needs of a map object: its transform (world position and
// the engine's changed flag) and its virtual sorting layer as an integer.

namespace platform::engine {
class Transform;
}

namespace level {

class IAlignableEntity {
public:
    virtual ~IAlignableEntity() = default;
    virtual platform::engine::Transform& GetTransform() = 0;
    virtual int GetVirtualSortingLayer() = 0;

protected:
    IAlignableEntity() = default;
    IAlignableEntity(const IAlignableEntity&) = default;
    IAlignableEntity& operator=(const IAlignableEntity&) = default;
};

}  // namespace level
