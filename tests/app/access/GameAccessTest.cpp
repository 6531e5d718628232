/*
 * Checks three pieces of the app's start: the current game-access type and its change signal, the
 * stub that moves the game flow to Menu, and the lookup of an SDK's availability in the profile.
 * The access and stub tests build the full game-flow container first, and the access ones then
 * record change signals. The availability tests need no container: they put a manager straight
 * over a fake save manager and write the profile it reads.
 */
#include "app/access/GameAccessManagerInstaller.h"
#include "app/access/SDKAvailabilityDescriptionJson.h"
#include "app/access/SDKAvailabilityManager.h"
#include "app/access/StubManagerInstaller.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "tests/app/GameFlowFixture.h"
#include "tests/app/RecordedLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app_test {
namespace {

using save::EGameAccessType;
using SDKName = app::SDKAvailabilityManager::SDKName;
using ::testing::Contains;
using ::testing::ElementsAre;

class GameAccessTest : public GameFlowFixture {
protected:
    // Subscribes only after the build and the resolve, so `fired` holds just the changes a test
    // itself causes.
    app::GameAccessManager& BuildAccess() {
        Build([](platform::di::DiContainer& c) { c.Install<app::GameAccessManagerInstaller>(); });
        auto& manager = container->Resolve<app::GameAccessManager>();
        _token = container->Bus().Subscribe<app::GameAccessTypeChangedSignal>(
            [this](const app::GameAccessTypeChangedSignal& s) { fired.push_back(s.NewType); });
        return manager;
    }
    std::vector<EGameAccessType> fired;

private:
    platform::signals::SubscriptionToken _token;
};

TEST_F(GameAccessTest, ABSettingsChangeKeepsEnergyWhateverTheProfileHolds) {
    auto& manager = BuildAccess();
    // Written straight to the profile, past the manager. The settings signal must neither take
    // this value up nor announce a change.
    saveManager.profile.SetCurrentGameAccess(EGameAccessType::Lifes);
    container->Bus().Fire(online::ABTestSettingsChangedSignal{});
    EXPECT_EQ(manager.GetCurrentGameAccess(), EGameAccessType::Energy);
    EXPECT_TRUE(fired.empty());
}

TEST_F(GameAccessTest, ChangeGameAccessSwitchesStoresAndAnnounces) {
    auto& manager = BuildAccess();
    manager.ChangeGameAccess();
    EXPECT_EQ(manager.GetCurrentGameAccess(), EGameAccessType::Lifes);
    // Has is asked first because Get falls back to its default. That default is Energy, the
    // opposite of the expected value, so a missing key cannot pass as a stored one.
    EXPECT_TRUE(saveManager.profile.Has("game_access_type"));
    EXPECT_EQ(saveManager.profile.Get<EGameAccessType>("game_access_type", EGameAccessType::Energy), EGameAccessType::Lifes);
    EXPECT_THAT(fired, ElementsAre(EGameAccessType::Lifes));
}

TEST_F(GameAccessTest, StubManagerSendsTheGameToMenuWhenInitialised) {
    Build();
    RecordedLog log;
    // A scene context started after the machine entered Empty.
    platform::di::DiContainer scene(container.get());
    // The stub goes into a child container of the flow's, so its start acts on the state machine
    // that is already running in the parent.
    scene.Install<app::StubManagerInstaller>();
    scene.Build();
    EXPECT_EQ(Game().GetCurrentState(), save::GameState::Menu);
    scene.Dispose();
    EXPECT_THAT(log.Lines(), Contains("Log: [Debug] [StubManager] Started StubManager"));
}

class SDKAvailabilityTest : public ::testing::Test {
protected:
    void Store(std::vector<app::SDKAvailabilityInfo> entries) {
        saveManager.profile.SetSdkAvailabilityDescription(app::SDKAvailabilityDescription{std::move(entries)});
    }
    FakeSaveManager saveManager;
    app::SDKAvailabilityManager manager{saveManager};
};

TEST_F(SDKAvailabilityTest, FirstEntryOfTheServiceWins) {
    // Each default passed below is the opposite of the expected answer, so the result can only
    // come from the stored entries, and for the doubled name from the first of its two.
    Store({{SDKName::Firebase, true}, {SDKName::GCDN, false}, {SDKName::GCDN, true}});
    EXPECT_FALSE(manager.GetSDKAvailability(SDKName::GCDN, true));
    EXPECT_TRUE(manager.GetSDKAvailability(SDKName::Firebase, false));
}

TEST_F(SDKAvailabilityTest, EmptyOrMissingSwitchboardAnswersTheDefault) {
    // Nothing is stored yet, so this is the missing case. Both defaults are tried to show that the
    // answer follows the argument; the empty list comes after the loop.
    for (SDKName name : {SDKName::GCDN, SDKName::Firebase, SDKName::Vungle, SDKName::AppLovin}) {
        EXPECT_TRUE(manager.GetSDKAvailability(name, true));
        EXPECT_FALSE(manager.GetSDKAvailability(name, false));
    }
    Store({});
    EXPECT_TRUE(manager.GetSDKAvailability(SDKName::Vungle, true));
}

TEST(SDKAvailabilityDescriptionTest, ToStringListsEntriesInOrder) {
    EXPECT_EQ(app::SDKAvailabilityDescription{}.ToString(), "");
    // The expected text keeps the given order and ends each entry, the last one too, with a
    // newline.
    const app::SDKAvailabilityDescription description{{{SDKName::Vungle, true}, {SDKName::GCDN, false}}};
    EXPECT_EQ(description.ToString(), "SDK: Vungle => True\nSDK: GCDN => False\n");
}

}  // namespace
}  // namespace app_test
