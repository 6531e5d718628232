/*
 * Gives the economy tests a container they can build, destroy and build again around one saved
 * profile. Build() declares the signals, binds the fixture's own profile, state and log, lets the
 * caller add bindings, then installs the booster module and starts it. Those bound objects are
 * members, so they outlive the container, and a test can change the profile between two builds to
 * see what a load makes of it. Tests then drive the managers with signals on Bus() and with host
 * frames.
 */
#pragma once
// A project-wide economy on a headless host with a fake clock: the booster
// installer with the given asset, an in-memory profile, a settable game
// state and pause, a recorded log. Build() makes and starts the container.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/boosters/BoosterManagerInstaller.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "save/SaveSignals.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta_test {

class SettableState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// BalanceSettings.Type stays unset here; the bonus tests expect the load to fill it in. Icon keys
// come from the enum name, so Acceleration gives market_Acceleration.
inline meta::BonusSettings BonusRecord(core::BonusType type, int count, float time, float multiplier = 2,
                                       int unlockLevel = 0) {
    meta::BonusSettings settings;
    settings.PlayerSettings = {count, type, meta::BonusState::Disable};
    settings.BalanceSettings.UnlockLevel = unlockLevel;
    settings.BalanceSettings.Time = time;
    settings.BalanceSettings.Multiplier = multiplier;
    settings.BalanceSettings.MarketIcons = {"market_" + core::EnumToString(type)};
    settings.BalanceSettings.BriefingIcons = {"briefing_" + core::EnumToString(type)};
    return settings;
}

class EconomyFixture : public test_support::HostFixture {
protected:
    EconomyFixture() {
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }
    void TearDown() override {
        // The container goes first because its end still writes to the profile, and the host must
        // be there until then.
        container.reset();
        HostFixture::TearDown();
    }

    // Group A's bonuses: every type's record, the acceleration with 3 units of 10 s.
    static meta::BoosterManagerInstallerSettings DefaultAsset() {
        meta::SettingsByGroup row;
        row.Group = core::GameLevelGroup::A;
        row.BonusSettings = {BonusRecord(core::BonusType::Acceleration, 3, 10),
                             BonusRecord(core::BonusType::QuickResources, 1, 0),
                             BonusRecord(core::BonusType::FireworksStrikeBonus, 1, 0)};
        meta::BoosterManagerInstallerSettings asset;
        asset.BonusesBoostersSettings = {row};
        return asset;
    }

    void Build(meta::BoosterManagerInstallerSettings asset = DefaultAsset(),
               const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // Assigning over a live container would make the new one before the old one ends, so tests
        // that load twice reset it first.
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<app::ApplicationPauseSignal>();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<save::SaveReloadSignal>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        c.DeclareSignal<online::ABTestSettingsChangedSignal>();
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::IGameStateSource>().FromInstance(state);
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<app::GamePauseManager>().AsSingle();
        // Extra bindings go in before the installer and before Build(), so they are in place when
        // the managers are made. The bonus tests pass none, so the installer must also work
        // without a clock, cheats or analytics.
        if (more) more(c);
        c.Install<meta::BoosterManagerInstaller>(std::move(asset));
        c.Build();
    }
    platform::signals::SignalBus& Bus() { return container->Bus(); }
    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }
    void ChangeState(save::GameState to) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = state.state;
        signal->NewGameState = to;
        // The field changes before the signal fires, so a listener that asks the state source sees
        // the same state as NewGameState.
        state.state = to;
        Bus().Fire<app::GameStateChangedSignalPtr>(signal);
    }
    // Every logged line holding `part`.
    std::vector<std::string> Logged(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& line : log.Lines()) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    app_test::RecordedLog log;
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    test_support::ProfileSaveManager saves;
    SettableState state;
    // Declared last, so it is also destroyed before the members bound into it.
    std::unique_ptr<platform::di::DiContainer> container;
};

}  // namespace meta_test
