#pragma once
// Binds, in a level scene's context, the stand-in level window manager (a
// LocalWindowManager, also as IWindowManager, both under the id
// "GameWindowManager") and makes it the current one of the project's
// GameWindowManagerMirror while the level lives, until the window framework
// installs its own; declares the level's ResourceChangedSignal and
// TaskCreationFailedNotEnoughResourcesSignal, which its windows listen to.

#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "ui/windows/LocalWindowManager.h"
#include "ui/windows/WindowManagerMirrors.h"

namespace ui {

class GameWindowManagerRegistration : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<GameWindowManagerMirror&, platform::di::Id<"GameWindowManager", LocalWindowManager&>>;
    GameWindowManagerRegistration(GameWindowManagerMirror& mirror, LocalWindowManager& windows)
        : _mirror(mirror), _windows(windows) {}

    void Initialize() override { _mirror.windowManager = &_windows; }
    // A newer level may have taken the mirror already.
    void Dispose() override {
        if (_mirror.windowManager == &_windows) _mirror.windowManager = nullptr;
    }

private:
    GameWindowManagerMirror& _mirror;
    LocalWindowManager& _windows;
};

class GameWindowManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.Bind<LocalWindowManager>().WithId("GameWindowManager").AsSingle();
        c.Bind<IWindowManager>().WithId("GameWindowManager").FromMethod([](platform::di::DiContainer& container) -> IWindowManager& {
            return container.Resolve<LocalWindowManager>("GameWindowManager");
        });
        c.BindInterfacesAndSelfTo<GameWindowManagerRegistration>().AsSingle().NonLazy();
    }
};

}  // namespace ui
