#pragma once
// Called once by the container that built the object, after every object of its
// context is built and injected (for a scene context: after the scene's objects
// woke), ordered by binding order. An object made after that pass is
// initialised as soon as it is injected.
// Only objects bound under this interface take part (BindInterfacesTo lists
// it). An exception thrown here is logged with the object's type name and the
// others still run.

namespace platform::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;

protected:
    IInitializable() = default;
    IInitializable(const IInitializable&) = default;
    IInitializable& operator=(const IInitializable&) = default;
};

}  // namespace platform::di
