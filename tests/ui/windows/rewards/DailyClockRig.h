/*
 * Sets up the daily rewards manager on a real network clock whose server answer is scripted.
 * Install stores the answer and binds a factory; the first resolve builds the clock, initializes
 * it and then hands it to the manager. Both objects belong to the rig, and Stop, also run by the
 * destructor, takes them down in the opposite order. Without a trusted clock the server promise is
 * rejected.
 */
#pragma once
// The daily reward's manager over a scripted server clock, for the reward
// windows' and buttons' suites: a trusted clock at kNoon, or an offline one.

#include "app/flow/GameSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/backend/IServiceTimeBackend.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "save/SaveSignals.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ui_test {

class DailyClockRig {
public:
    static constexpr double kNoon = 1773144000.0;  // 2026-03-10 12:00 UTC

    ~DailyClockRig() { Stop(); }

    // The profile's record: `day` opened an hour ago (or opening in an hour when closed).
    static meta::DailyRewardsManager::Settings Record(core::EDay day, bool closed) {
        return {closed ? kNoon + 3600 : kNoon - 3600, kNoon - 86400, day,
                closed ? meta::EDailyRewardsState::Close : meta::EDailyRewardsState::Open};
    }
    // Declares the clock's signals and binds the manager, made on first use.
    void Install(platform::di::DiContainer& c, save::ISaveManager& saves, bool trusted = true, int unlockLevel = 14) {
        c.DeclareSignal<app::ApplicationPauseSignal>();
        c.DeclareSignal<online::NetworkTimeReloadedSignal>();
        c.DeclareSignal<save::SaveReloadSignal>();
        c.DeclareSignal<devtools::DevModeCommandSignal>();
        server.seconds1970 = trusted ? std::optional<double>(kNoon) : std::nullopt;
        // saves is captured by reference and used only when the manager is first resolved, so it
        // has to outlive that point.
        c.Bind<meta::DailyRewardsManager>().FromMethod([this, &saves, unlockLevel](platform::di::DiContainer& container)
                                                           -> meta::DailyRewardsManager& {
            clock = std::make_unique<online::NetworkTimeManager>(container.Bus(), nullptr, nullptr, server);
            clock->SetZoneHours(0);
            // The device clock shows kNoon in both modes, so an offline rig differs only in the
            // missing server time.
            clock->SetDeviceClock([] { return kNoon; });
            clock->Initialize();
            daily = std::make_unique<meta::DailyRewardsManager>(container.Bus(), saves, *clock, unlockLevel);
            return *daily;
        }).AsSingle();
    }
    void Stop() {
        // The manager goes before the clock it was built on. The resets make a second call, from
        // the destructor after an explicit Stop, do nothing.
        if (daily) daily->Dispose();
        if (clock) clock->Dispose();
        daily.reset();
        clock.reset();
    }

    class ServerTime final : public online::IServiceTimeBackend {
    public:
        platform::promise::Promise<std::string> GetNtpTime() override {
            if (!seconds1970) return platform::promise::Promise<std::string>::Rejected(std::runtime_error("offline"));
            // kNoon becomes 1773144000000 milliseconds, sent as a string inside three nested
            // objects.
            const auto ms = static_cast<long long>(*seconds1970 * 1000.0);
            return platform::promise::Promise<std::string>::Resolved(R"({"data":{"response":{"data":")" +
                                                                     std::to_string(ms) + R"("}}})");
        }
        std::optional<double> seconds1970;
    };

    // Declared before clock, which is built on it, so it is destroyed later.
    ServerTime server;
    std::unique_ptr<online::NetworkTimeManager> clock;
    std::unique_ptr<meta::DailyRewardsManager> daily;
};

}  // namespace ui_test
