#pragma once
// The swipe installer asset (content/settings/SwipeInputManagerInstaller.json,
// the SwipeInputManager::Settings record): declares InputSwipeSignal, binds
// the settings for SwipeInputManager only and the manager as an eager single.
// The context must bind IGameStateSource, the interface camera, the common
// window manager and the menu window-manager mirror.

#include "app/input/SwipeInputManager.h"
#include "platform/di/SettingsInstaller.h"

namespace app {

PLATFORM_JSON_RECORD_WITH_DEFAULT(SwipeInputManager::Settings, SwipeTime)

class SwipeInputManagerInstaller : public platform::di::SettingsInstaller<SwipeInputManager::Settings> {
public:
    SwipeInputManagerInstaller() : SettingsInstaller("SwipeInputManagerInstaller") {}
    explicit SwipeInputManagerInstaller(SwipeInputManager::Settings settings)
        : SettingsInstaller("SwipeInputManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
