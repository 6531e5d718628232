#include "apps/game/GameInstallers.h"

#include "apps/game/GameStateLog.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/pause/BackButtonHandlerInstaller.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/config/ConfigurationManagerInstaller.h"
#include "app/context/ContextLeakDetectionSystemInstaller.h"
#include "app/transitions/FadeManagerInstaller.h"
#include "app/access/GameAccessManagerInstaller.h"
#include "app/context/GameContextLeakDetectionInstaller.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/input/InputManagerInstaller.h"
#include "app/flow/LevelFlowStandInsInstaller.h"
#include "app/transitions/LocalUIGlobalCanvas.h"
#include "app/text/LocalizationSystemInstaller.h"
#include "app/context/MenuContextLeakDetectionInstaller.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "app/access/StubManagerInstaller.h"
#include "app/input/SwipeInputManagerInstaller.h"
#include "app/transitions/TransitionManagerInstaller.h"
#include "app/version/UpdateMessageManagerInstaller.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/logging/LogSystemInstaller.h"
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
