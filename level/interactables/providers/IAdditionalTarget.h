#pragma once
// A component that takes the taps of an interactable that is not interactable itself.

namespace level {

class IAdditionalTarget {
public:
    virtual ~IAdditionalTarget() = default;
    virtual void OnTap() = 0;
};

}  // namespace level
