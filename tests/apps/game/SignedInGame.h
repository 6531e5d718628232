#pragma once
// The assembled game against the local server as a player the device signed
// in as before (a served content folder, the server, the device's player and
// the road): Seed writes the profile the game loads, BootSignedIn boots into
// the menu and waits for the facade's sign-in, FramesUntil steps frames while
// the network's answers come in wall time.

#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/storage/PreferenceStore.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveStorageReference.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game_test {

class SignedInGame : public ::testing::Test {
protected:
    explicit SignedInGame(apps::play::RoadMode mode = apps::play::RoadMode::Harness) : road(mode) {}

    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        PointAtBackend(road, server.BaseUrl());
    }
    void Seed(const std::map<std::string, std::string>& profile) {
        save::PrefsTextSaveStorage common;
        common.Set("reference_list", std::vector<save::SaveStorageReference>{{"Profile", "Profile.dat"}});
        nlohmann::json text = nlohmann::json::object();
        for (const auto& [key, value] : profile) text[key] = value;
        platform::storage::PreferenceStore prefs(road.Data() / platform::storage::PreferenceStore::DefaultFileName);
        prefs.SetString("save_data", common.GetJson());
        prefs.SetString("Profile", text.dump());
        prefs.Save();
    }
    // Boots into the menu with the facade signed in over the real connection.
    void BootSignedIn() {
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        ASSERT_TRUE(road.ToMenu(60000));
        ASSERT_TRUE(FramesUntil([&] { return Backend().IsAuthenticated; })) << "the facade signs in";
        EXPECT_EQ(Backend().AuthDescription.userDescription.id, player.profileId);
    }
    online::BackendManager& Backend() { return road.Project().Resolve<online::BackendManager>(); }
    // Frames until `done`; the bound only ends a wait that failed, and a
    // loaded machine needs it long.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return game_test::FramesUntil(road, done, limit);
    }
    template <class P>
    bool Settled(const P& promise) {
        return FramesUntil([&] { return !promise.IsPending(); });
    }

    ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    LevelRoad road;
};

}  // namespace game_test
