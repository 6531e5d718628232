#pragma once
// The leaderboard service of the device against the local server: the
// facade (signed in by the boot, or still waiting for its own sign-in), the
// profile whose user record a profile change reads, and a journal of the
// signals the service fires ("Leaderboard", "Medal:<total> left:<queue>",
// the queue as the save holds it when the signal comes).

#include "app/flow/GameSignals.h"
#include "online/community/LeaderboardManager.h"
#include "online/community/LeaderboardSignals.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "save/ISaveStorage.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace leaderboard_test {

using nlohmann::json;
using test_support::BackendPlayer;

class LeaderboardFixture : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        bus.DeclareSignal<online::ProfileChangedSignal>();
        bus.DeclareSignal<online::LeaderboardUpdatedSignal>();
        bus.DeclareSignal<online::MedalUpdatedSignal>();
        tokens.push_back(bus.Subscribe<online::LeaderboardUpdatedSignal>(
            [this](const online::LeaderboardUpdatedSignal&) { journal.push_back("Leaderboard"); }));
        tokens.push_back(bus.Subscribe<online::MedalUpdatedSignal>([this](const online::MedalUpdatedSignal& s) {
            journal.push_back("Medal:" + std::to_string(s.MedalCount) +
                              " left:" + std::to_string(Profile().GetCurrentChallengeMedalCountQueued()));
        }));
    }
    void TearDown() override {
        if (leaderboard) leaderboard->Dispose();
        leaderboard.reset();
        profile.reset();
        tokens.clear();
        BackendFacadeFixture::TearDown();
    }

    // The facade without a boot sign-in: its gate waits until a frame with
    // the network probed starts its own sign-in, and a game-state change
    // rejects what waits on it.
    void MakeUnsignedFacade() {
        online::UrlSettings urls;
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
        manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, urls, nullptr, nullptr, *network,
                                                           nullptr, prefs.get(), credentials.get());
        manager->Initialize();
    }
    // What waits on the gate fails, as when the backend cannot be reached.
    void RejectTheGate() { bus.Fire(app::GameStateChangedSignalPtr{}); }

    // The service as its installer makes it (the construction's sending
    // starts at once when the facade is signed in), then initialised.
    void Make(online::LeaderboardManager::Settings settings = {}) {
        if (!profile && manager) {
            profile = std::make_unique<online::ProfileManager>(names, saves, bus, *async, nullptr, *manager);
        }
        leaderboard = std::make_unique<online::LeaderboardManager>(settings, bus, saves, manager.get(), profile.get(),
                                                                   std::vector<online::ISocialSystem*>{});
        leaderboard->Initialize();
    }

    save::ISaveStorage& Profile() { return *saves.GetActiveStorage(); }
    std::int32_t Total() { return Profile().GetCurrentChallengeMedalCount(); }
    std::int32_t Queued() { return Profile().GetCurrentChallengeMedalCountQueued(); }
    // The medal statistic as the server keeps it.
    std::int64_t ServerMedals() {
        return DeviceCall("playerstatistics/read", json::object())["statistics"]["medalCount"].get<std::int64_t>();
    }
    // The server's count (as another device would have sent it) and the facade's copy.
    void SetServerMedals(int medals) {
        DeviceCall("playerstatistics/update", {{"statistics", {{"medalCount", "SET#" + std::to_string(medals)}}}});
        Me().medal_count = medals;
    }
    // The player's score on the world board (-1 without a row): the last
    // step of a medal sending pushes it.
    std::int64_t MyWorldScore() {
        const json rows = DeviceCall("leaderboard/get_global", {{"leaderboardId", "2_player_world"},
                                                                {"sort", "HIGH_TO_LOW"},
                                                                {"startIndex", 0},
                                                                {"endIndex", 49}})["leaderboard"];
        for (const json& row : rows) {
            if (row["playerId"] == Me().id) return row["score"].get<std::int64_t>();
        }
        return -1;
    }
    int Count(const std::string& logged) const {
        int n = 0;
        for (const auto& entry : recorder.entries) n += entry.message.find(logged) != std::string::npos;
        return n;
    }

    online::RandomNameBuilder names{std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}}};
    std::unique_ptr<online::ProfileManager> profile;
    std::unique_ptr<online::LeaderboardManager> leaderboard;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<std::string> journal;
};

}  // namespace leaderboard_test
