#pragma once
// Project-context installer of the autoplay bot: declares BotLevelFailedSignal
// and binds the controller and BotSystem, made when the container is built.

#include "analytics/AnalyticsUserProperties.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/input/IInputManager.h"
#include "app/scenes/SceneManager.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/BotSystem.h"
#include "online/packs/UrlSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace devtools {

class BotSystemInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<BotLevelFailedSignal>();
        Container().Bind<BotController>().AsSingle();
        Container().BindInterfacesAndSelfTo<BotSystem>().AsSingle().NonLazy();
    }
};

}  // namespace devtools
