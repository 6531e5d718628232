#pragma once
// Opens an address outside the game (the desktop's browser). Callers check
// what they hand it: the opener opens whatever it is given.

#include <string>

namespace platform::ui {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace platform::ui
