#pragma once

#include <functional>
#include <string>
#include <vector>

namespace level {

// Plays named clips with a skin and calls back at their end.
class IAnimationProvider {
public:
    virtual ~IAnimationProvider() = default;
    virtual void Play(std::function<void()> callback, const std::vector<std::string>& clips,
                      const std::string& skin) = 0;
};

}  // namespace level
