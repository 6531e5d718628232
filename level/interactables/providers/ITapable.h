#pragma once
// A state that reacts to a tap itself.

namespace level {

class ITapable {
public:
    virtual ~ITapable() = default;
    virtual void Tap() = 0;
};

}  // namespace level
