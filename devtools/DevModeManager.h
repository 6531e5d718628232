#pragma once
// Whether developer mode is on. Until the developer tools' manager is built
// nothing binds it, and services that take it optionally read "off".

namespace devtools {

class DevModeManager {
public:
    bool DevModeFlag = false;
};

}  // namespace devtools
