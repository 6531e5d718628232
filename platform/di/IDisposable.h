#pragma once
// Called once by the container that built the object when its context is torn
// down (scene unloaded, owning object destroyed, container destroyed), in
// reverse order of creation, before the container frees anything.
// Only objects bound under this interface take part (BindInterfacesTo lists
// it). An exception thrown here is logged with the object's type name and the
// others still run.

namespace platform::di {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;

protected:
    IDisposable() = default;
    IDisposable(const IDisposable&) = default;
    IDisposable& operator=(const IDisposable&) = default;
};

}  // namespace platform::di
