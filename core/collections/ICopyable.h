#pragma once
// The copy contract of ArrayExtensions::Copy: Copy returns a new object equal
// in content to the receiver and independent of it.

namespace core {

template <class T>
class ICopyable {
public:
    virtual ~ICopyable() = default;
    virtual T Copy() const = 0;
};

}  // namespace core
