#pragma once
// Opens the coin store on its gems page through the common manager, for the
// windows whose coin purchase fell short.

#include "platform/di/Inject.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"

namespace ui {

class PremiumMarketOpener final : public IPremiumMarketOpener {
public:
    using Inject = platform::di::Inject<WindowManager&>;
    explicit PremiumMarketOpener(WindowManager& windowManager) : _windowManager(windowManager) {}

    void OpenHardGems() override {
        _windowManager.Show<PremiumMarketWindow>({PremiumMarketWindow::PremiumMarketType::HardGems});
    }

private:
    WindowManager& _windowManager;
};

}  // namespace ui
