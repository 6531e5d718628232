#pragma once
// Called every frame by the container that built the object, in the Host's
// LateTick phase (after every tick), ordered by binding order.
// Only objects bound under this interface take part (BindInterfacesTo lists
// it). An exception thrown here is logged with the object's type name and the
// others still run.

namespace platform::di {

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;

protected:
    ILateTickable() = default;
    ILateTickable(const ILateTickable&) = default;
    ILateTickable& operator=(const ILateTickable&) = default;
};

}  // namespace platform::di
