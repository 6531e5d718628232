#pragma once
// A host and a project-wide container with the game manager's installer (its
// content asset), a fake save manager over one in-memory profile, and the
// stand-in remote-settings signals; records every state-change signal as
// "start:Old>New" and "changed:Old>New".

#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/flow/GameSignals.h"
#include "app/async/AsyncProcessorInstaller.h"
#include "app/flow/LevelFlowStandInsInstaller.h"
#include "online/packs/IBundleProvider.h"
#include "ui/windows/WindowManagerStandInInstaller.h"
#include "core/text/EnumInfo.h"
#include "online/remote/RemoteSettingsSignalsStandInInstaller.h"
#include "platform/di/DiContainer.h"
#include "save/GenericTextSaveStorage.h"
#include "save/ISaveManager.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app_test {

class FakeSaveManager final : public save::ISaveManager {
public:
    const save::SaveStorageReference& CreateStorage(std::string_view) override { return _reference; }
    const save::SaveStorageReference& CreateStorage(std::string_view, std::string_view) override { return _reference; }
    void RemoveStorage(std::string_view) override {}
    void SetActiveStorage(std::string_view) override {}
    std::vector<save::SaveStorageReference> GetAvailableStorageReferences() const override { return {_reference}; }
    save::ISaveStorage* GetActiveStorage() override { return &profile; }
    const save::SaveStorageReference* GetActiveStorageReference() const override { return &_reference; }
    save::ISaveStorage& GetCommonStorage() override { return common; }
    void Save(bool forceNow) override { saves.push_back(forceNow); }
    std::vector<std::uint8_t> GetSerializablePrefsAsBytes() override { return {}; }
    void Reload() override {}
    void AcceptSaveData(std::string_view) override {}
    std::string GetSaveChannel() const override { return {}; }
    std::string ValidateSaveData(save::ISaveStorage&) override { return {}; }
    bool IsActiveStorageRecovered() const override { return false; }
    void ClearActiveStorageRecovered() override {}

    save::GenericTextSaveStorage profile;
    save::GenericTextSaveStorage common;
    std::vector<bool> saves;

private:
    save::SaveStorageReference _reference{"Profile", "Profile.dat"};
};

class GameFlowFixture : public test_support::HostFixture {
protected:
    ~GameFlowFixture() override {
        if (container) container->Dispose();
    }

    // Installs the game manager with the neighbours its states need (the
    // routine host, the stand-in windows and level-flow services, a ready
    // bundle provider) and `more`, builds, and steps one frame so the
    // machine enters Empty.
    platform::di::DiContainer& Build(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        container = std::make_unique<platform::di::DiContainer>();
        container->Bind<save::ISaveManager>().FromInstance(saveManager);
        InstallStateNeighbours(*container);
        container->Install<online::RemoteSettingsSignalsStandInInstaller>();
        container->Install<app::GameManagerInstaller>();
        if (more) more(*container);
        container->Build();
        auto& bus = container->Bus();
        _tokens.push_back(bus.Subscribe<app::GameStateStartChangeSignalPtr>(
            [this](const app::GameStateStartChangeSignalPtr& s) { events.push_back("start:" + Change(s->OldGameState, s->NewGameState)); }));
        _tokens.push_back(bus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) { events.push_back("changed:" + Change(s->OldGameState, s->NewGameState)); }));
        Step();
        return *container;
    }

    // What the states need besides the game manager's own bindings.
    static void InstallStateNeighbours(platform::di::DiContainer& c) {
        c.Install<app::AsyncProcessorInstaller>();
        c.Install<ui::WindowManagerStandInInstaller>();
        c.Install<app::LevelFlowStandInsInstaller>();
        c.Bind<online::IBundleProvider>().To<online::LocalBundleProvider>().AsSingle();
    }

    app::GameManager& Game() { return container->Resolve<app::GameManager>(); }

    static std::string Change(save::GameState from, save::GameState to) {
        return core::EnumToString(from) + ">" + core::EnumToString(to);
    }

    FakeSaveManager saveManager;
    std::unique_ptr<platform::di::DiContainer> container;
    std::vector<std::string> events;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

}  // namespace app_test
