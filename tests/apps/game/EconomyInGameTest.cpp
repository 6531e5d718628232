// The lives and the wallet in the assembled game: a lost level costs a life,
// the coin market refills the lives for the current economy's price, and the
// profile on disk holds both.

#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/wallet/CoinManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <gtest/gtest.h>

namespace {

using save::GameState;

// Runs one loss from boot to disk: the level is made unwinnable, its timer runs out, the game is
// moved to GameOver and the missing life is bought back. The managers come from the project
// container, so they are the ones the running game uses.
TEST(EconomyInGameTest, ALostLevelCostsALifeThatCoinsBuyBack) {
    game_test::LevelRoad road;
    // Written before Boot so the game reads this level: 400 wood against a FullTime of 3 leaves
    // the timer to decide.
    road.Write("packs/levels/Level0Settings.json",
               R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=400"]})");
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    auto& lives = road.Project().Resolve<meta::EnergyManager>();
    auto& coins = road.Project().Resolve<meta::CoinManager>();
    auto& market = road.Project().Resolve<meta::CoinMarket>();
    const auto& economy = road.Project().Resolve<meta::IEconomicSystem>().CurrentEconomy();
    lives.EnsureSettingsIsLoaded();
    ASSERT_EQ(lives.GetCurrentEnergy(), 5);
    ASSERT_TRUE(lives.HasEnergy());
    const int startCoins = coins.GetCount();
    EXPECT_EQ(startCoins, economy.CoinSettings.StartCoinsValue);

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    // Copied while the level is loaded, because the change to GameOver below takes the record as
    // its argument.
    const level::LevelSettings record = road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings();
    road.Step(60 * 5);
    auto& windows = road.LevelContainer()->Resolve<ui::GameWindowManager>();
    ASSERT_TRUE(windows.IsShowingWindow<ui::FailWindow>()) << "time is up";
    windows.Hide<ui::FailWindow>();
    road.Game().ChangeState(GameState::GameOver, {record});
    road.Step(10);
    EXPECT_EQ(lives.GetCurrentEnergy(), 4) << "the lost level cost one life";
    EXPECT_GT(lives.TimeToRestore(), 0.0f);

    // Quoted before paying, from the same missing lives and remaining time that the purchase is
    // given; no frame runs in between.
    const int price = market.GetEnergyPrice(lives.NotEnoughEnergy(), lives.TimeToRestore());
    ASSERT_TRUE(market.PurchaseEnergy(lives.NotEnoughEnergy(), lives.TimeToRestore()));
    // Paying and refilling are separate steps: the purchase takes the coins, this call adds the
    // lives.
    lives.RestoreEnergy(lives.NotEnoughEnergy());
    EXPECT_EQ(lives.GetCurrentEnergy(), 5);
    EXPECT_EQ(coins.GetCount(), startCoins - price);
    road.Step(2);

    road.Kill();
    const nlohmann::json stored = road.StoredProfile();
    EXPECT_EQ(stored.value("coin_count", ""), std::to_string(startCoins - price)) << stored.dump();
    // The energy entry is itself JSON text inside the profile, so it is parsed a second time; a
    // missing entry gives -1 and fails the check.
    const auto energy = nlohmann::json::parse(stored.value("energy", "{}"));
    EXPECT_EQ(energy.value("CurrentCount", -1), 5) << stored.dump();
}

}  // namespace
