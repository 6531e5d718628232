#pragma once
// Opens the coin store (the store subsystem's window) on its gems page, for
// the windows whose purchase fell short.

namespace ui {

class IPremiumMarketOpener {
public:
    virtual ~IPremiumMarketOpener() = default;
    virtual void OpenHardGems() = 0;
};

}  // namespace ui
