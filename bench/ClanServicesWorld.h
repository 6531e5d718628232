#pragma once
// The device in a clan it founded on the in-process local server, with the
// clan and help services. The server clock stands still; after the founding
// the network reads as failed, so the reloads a timed call starts wait on the
// connection and the server is not loaded.

#include "FacadeWorld.h"

#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "tests/support/ClanSignals.h"

#include <chrono>
#include <optional>

namespace bench_world {

struct ClanServicesWorld : FacadeWorld {
    struct Network final : online::INetworkManager {
        bool IsNetworkAviability() const override { return true; }
    };
    // A loaded server clock that stands still.
    struct StillClock final : online::INetworkTimeManager {
        static constexpr double kNow = 3.9e9;
        std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
            return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(kNow - 2208988800.0)));
        }
        double GetTotalSeconds() const override { return kNow; }
    };

    ClanServicesWorld() {
        test_support::DeclareClanSignals(bus);
        clans.emplace(*async, bus, online::ClansManager::Settings{}, saves, up, *manager);
        help.emplace(saves, clock, nullptr, bus, nullptr, *clans);
        clans->Initialize();
        help->Initialize();
        Until([&] { return clans->_currentState() == online::EClansState::OutClan; });
        auto made = clans->CreateTeam("Bench", "en", true, 0, "");
        Until([&] { return !made.IsPending(); });
        for (int i = 0; i < 20; ++i) Frame();
        ok = clans->IsTeam();
        bus.Fire(online::NetworkErrorSignal{});
    }
    ~ClanServicesWorld() override {
        help->Dispose();
        clans->Dispose();
    }

    Network up;
    StillClock clock;
    std::optional<online::ClansManager> clans;
    std::optional<online::HelpManager> help;
    bool ok = false;
};

}  // namespace bench_world
