#pragma once
// Whether an object that blocks a path will clear it.

namespace level {

class IPathBlockedProvider {
public:
    virtual ~IPathBlockedProvider() = default;
    virtual bool IsPathWillUnblocked() = 0;
    virtual bool IsPathWillBeUnlockedDuringGameplay() = 0;
};

}  // namespace level
