#pragma once
// An object that a hidden drop state elsewhere blocks while its worker works,
// unblocks and steps on when the work is done.

namespace level {

class ISelectStateProvider {
public:
    virtual ~ISelectStateProvider() = default;
    virtual void Blocked() = 0;
    virtual void Unblocked() = 0;
    virtual bool IsBlocked() = 0;
    // The plain step of the state controller, whatever the object's own step does.
    virtual void NextState() = 0;
};

}  // namespace level
