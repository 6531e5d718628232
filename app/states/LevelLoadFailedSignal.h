#pragma once
// The level being loaded cannot be played (its data is broken); the
// level-loading state goes back to the menu instead of opening it.

#include <string>

namespace app {

struct LevelLoadFailedSignal {
    std::string Reason;
};

}  // namespace app
