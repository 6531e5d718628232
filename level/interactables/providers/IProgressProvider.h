#pragma once
// A state that reports how far its running work is: 0 at the start, 1 when done.

namespace level {

class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    virtual float GetCurrentProgress() = 0;
};

}  // namespace level
