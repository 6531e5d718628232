#pragma once
// The menu's spotlight overlay as the swipe input reads it: while it shows,
// swipes are ignored. The interface framework's CircleFadeUpperground
// answers it.

namespace app {

class ICircleFadeUpperground {
public:
    virtual ~ICircleFadeUpperground() = default;
    virtual bool IsShowing() const = 0;

protected:
    ICircleFadeUpperground() = default;
    ICircleFadeUpperground(const ICircleFadeUpperground&) = default;
    ICircleFadeUpperground& operator=(const ICircleFadeUpperground&) = default;
};

}  // namespace app
