#pragma once
// Called every frame by the container that built the object, in the Host's Tick
// phase (FramePhase::Tick), ordered by binding order. An object made during a
// tick is first ticked in the next frame.
// Only objects bound under this interface take part (BindInterfacesTo lists
// it). An exception thrown here is logged with the object's type name and the
// others still run.

namespace platform::di {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;

protected:
    ITickable() = default;
    ITickable(const ITickable&) = default;
    ITickable& operator=(const ITickable&) = default;
};

}  // namespace platform::di
