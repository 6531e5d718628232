/*
 * Lets the base class set up the display, then starts a coroutine that pauses and awaits the scene
 * load.
 */
#include "app/boot/AutoLoadScene.h"

#include "core/logging/LogSystem.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"

namespace app {

void AutoLoadScene::Awake() {
    BootLoadingScreen::Awake();
    // Must follow the base Awake, which looks up the text; the pointer is null for an empty path
    // as well as a failed lookup.
    if (loadingText() == nullptr) core::LogSystem::Error("[AutoLoadScene] LoadingText is not set");
}

void AutoLoadScene::Start() { platform::routines::StartRoutine(*this, Run()); }

platform::routines::Routine AutoLoadScene::Run() {
    core::LogSystem::Info("Auto load scene: " + SceneName);
    co_await platform::routines::WaitForSeconds(0.5);
    co_await LoadFirstScene();
}

}  // namespace app
