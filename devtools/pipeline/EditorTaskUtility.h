#pragma once
// Background tasks of the build pipeline: the game build runs none, so the
// start does nothing (neither the routine nor the end action runs).

#include <functional>

namespace devtools {

class EditorTaskUtility {
public:
    static void StartBackgroundTask(const std::function<void()>& /*routine*/, const std::function<void()>& /*end*/) {}
};

}  // namespace devtools
