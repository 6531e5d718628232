#pragma once

namespace devtools {

// Developer mode was switched on (true) or off (false).
struct DevModeChangedSignal {
    bool Flag = false;
};

}  // namespace devtools
