#include "apps/game/GameInstallers.h"

#include "apps/game/GameStateLog.h"

#include "app/AsyncProcessorInstaller.h"
#include "app/BackButtonHandlerInstaller.h"
#include "app/CameraManagerInstaller.h"
#include "app/ConfigurationManagerInstaller.h"
#include "app/ContextLeakDetectionSystemInstaller.h"
#include "app/FadeManagerInstaller.h"
#include "app/GameAccessManagerInstaller.h"
#include "app/GameContextLeakDetectionInstaller.h"
#include "app/GameManagerInstaller.h"
#include "app/InputManagerInstaller.h"
#include "app/LevelFlowStandInsInstaller.h"
#include "app/LocalUIGlobalCanvas.h"
#include "app/LocalizationSystemInstaller.h"
#include "app/MenuContextLeakDetectionInstaller.h"
#include "app/SceneManagerInstaller.h"
#include "app/StubManagerInstaller.h"
#include "app/SwipeInputManagerInstaller.h"
#include "app/TransitionManagerInstaller.h"
#include "app/UpdateMessageManagerInstaller.h"
#include "app/VersionManagerInstaller.h"
#include "core/LogSystemInstaller.h"
#include "devtools/CheatSystemInstaller.h"
#include "online/community/SupportDeviceLogStandInInstaller.h"
#include "online/packs/RemoteAssetsInstaller.h"
#include "online/remote/RemoteSettingsSignalsStandInInstaller.h"
#include "save/SaveManagerInstaller.h"
#include "ui/windows/WindowManagerStandInInstaller.h"

namespace apps::game {

platform::di::InstallerRegistry GameInstallers() {
    platform::di::InstallerRegistry installers;
    installers.Register<app::VersionManagerInstaller>("VersionManagerInstaller");
    installers.Register<online::SupportDeviceLogStandInInstaller>("SupportDeviceLogStandInInstaller");
    installers.Register<core::LogSystemInstaller>("LogSystemInstaller");
    installers.Register<save::SaveManagerInstaller>("SaveManagerInstaller");
    installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
    installers.Register<devtools::CheatSystemInstaller>("CheatSystemInstaller");
    installers.Register<app::LocalizationSystemInstaller>("LocalizationSystemInstaller");
    installers.Register<app::ConfigurationManagerInstaller>("ConfigurationManagerInstaller");
    installers.Register<online::RemoteSettingsSignalsStandInInstaller>("RemoteSettingsSignalsStandInInstaller");
    installers.Register<ui::WindowManagerStandInInstaller>("WindowManagerStandInInstaller");
    installers.Register<app::LevelFlowStandInsInstaller>("LevelFlowStandInsInstaller");
    installers.Register<GameStateLogInstaller>("GameStateLogInstaller");
    installers.Register<app::GameManagerInstaller>("GameManagerInstaller");
    installers.Register<app::BackButtonHandlerInstaller>("BackButtonHandlerInstaller");
    installers.Register<app::GameAccessManagerInstaller>("GameAccessManagerInstaller");
    installers.Register<app::ContextLeakDetectionSystemInstaller>("ContextLeakDetectionSystemInstaller");
    installers.Register<app::GameContextLeakDetectionInstaller>("GameContextLeakDetectionInstaller");
    installers.Register<app::MenuContextLeakDetectionInstaller>("MenuContextLeakDetectionInstaller");
    installers.Register<app::LocalUIGlobalCanvasInstaller>("LocalUIGlobalCanvasInstaller");
    installers.Register<app::CameraManagerInstaller>("CameraManagerInstaller");
    installers.Register<app::TransitionManagerInstaller>("TransitionManagerInstaller");
    installers.Register<app::FadeManagerInstaller>("FadeManagerInstaller");
    installers.Register<online::RemoteAssetsInstaller>("RemoteAssetsInstaller");
    installers.Register<app::SceneManagerInstaller>("SceneManagerInstaller");
    installers.Register<app::InputManagerInstaller>("InputManagerInstaller");
    installers.Register<app::SwipeInputManagerInstaller>("SwipeInputManagerInstaller");
    installers.Register<app::UpdateMessageManagerInstaller>("UpdateMessageManagerInstaller");
    installers.Register<app::StubManagerInstaller>("StubManagerInstaller");
    return installers;
}

}  // namespace apps::game
