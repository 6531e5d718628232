#pragma once
// A host and a project-wide container with the game manager's installer (its
// content asset), a fake save manager over one in-memory profile, and the
// stand-in remote-settings signals; records every state-change signal as
// "start:Old>New" and "changed:Old>New".

#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/flow/GameSignals.h"
#include "app/async/AsyncProcessorInstaller.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/CountingAdSystem.h"
#include "tests/support/ReadyBundleProvider.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/WalletInstall.h"
#include "tests/support/DeviceNetworkTime.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/packs/IBundleProvider.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "core/text/EnumInfo.h"
#include "platform/di/DiContainer.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/RecordingWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app_test {

using FakeSaveManager = test_support::ProfileSaveManager;

class GameFlowFixture : public test_support::HostFixture {
protected:
    // As a scene unloads: the services are disposed while the objects they
    // touch live, then the objects go while the services' memory lives.
    void TearDown() override {
        if (container) container->Dispose();
        DestroyScenes();
    }
    // For a test whose own TearDown does not call this one.
    ~GameFlowFixture() override {
        if (container && !container->IsDisposed()) container->Dispose();
    }

    // Installs the game manager with the neighbours its states need (the
    // routine host, the stand-in windows and level-flow services, a ready
    // bundle provider) and `more`, builds, and steps one frame so the
    // machine enters Empty.
    platform::di::DiContainer& Build(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        container = std::make_unique<platform::di::DiContainer>();
        container->Bind<save::ISaveManager>().FromInstance(saveManager);
        InstallStateNeighbours(*container, walletEconomics);
        container->DeclareSignal<online::ABTestSettingsChangedSignal>();
        container->DeclareSignal<online::LevelGroupChangedSignal>();
        container->Install<app::GameManagerInstaller>();
        if (more) more(*container);
        container->Build();
        AddCommonRecordingWindows(*container);
        auto& bus = container->Bus();
        _tokens.push_back(bus.Subscribe<app::GameStateStartChangeSignalPtr>(
            [this](const app::GameStateStartChangeSignalPtr& s) { events.push_back("start:" + Change(s->OldGameState, s->NewGameState)); }));
        _tokens.push_back(bus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) { events.push_back("changed:" + Change(s->OldGameState, s->NewGameState)); }));
        Step();
        return *container;
    }

    // What the states need besides the game manager's own bindings.
    static void InstallStateNeighbours(platform::di::DiContainer& c,
                                       meta::Economics economics = test_support::TestEconomics()) {
        c.Install<app::AsyncProcessorInstaller>();
        c.Install<ui::WindowManagerInstaller>();
        c.Install<app::LevelFlowSignalsInstaller>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        test_support::InstallAnalyticsWire(c);
        c.Bind<meta::IAdSystem, test_support::CountingAdSystem>().To<test_support::CountingAdSystem>().AsSingle();
        test_support::InstallFakeBoosters(c);
        test_support::InstallWallet(c, true, std::move(economics));
        c.Bind<online::INetworkTimeManager>().To<test_support::DeviceNetworkTime>().AsSingle();
        c.Bind<online::IBundleProvider>().To<test_support::ReadyBundleProvider>().AsSingle();
    }

    // Recording windows for the loading screens, the dialog and the briefing (which
    // the game-over flow offers again) of the common manager:
    // this host has no window templates.
    static void AddCommonRecordingWindows(platform::di::DiContainer& c) {
        auto& windows = c.Resolve<ui::WindowManager>();
        for (const char* window : {"LoadingLevelWindow", "InfinityLoadingWindow", "GenericDialogWindow", "BriefingWindow"}) {
            test_support::RecordingWindowIn(windows, c.Bus(), window);
        }
    }

    app::GameManager& Game() { return container->Resolve<app::GameManager>(); }

    static std::string Change(save::GameState from, save::GameState to) {
        return core::EnumToString(from) + ">" + core::EnumToString(to);
    }

    FakeSaveManager saveManager;
    // The economy of the wallet Build installs.
    meta::Economics walletEconomics = test_support::TestEconomics();
    std::unique_ptr<platform::di::DiContainer> container;
    std::vector<std::string> events;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

}  // namespace app_test
