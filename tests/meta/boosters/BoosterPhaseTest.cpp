// The booster phase of a level start: the handler that opens and closes it,
// the promo boosters, and the show that plays the boosters in their fixed
// order, through frames of the headless host.

#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "meta/economy/boosters/BoosterHandler.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/boosters/BoosterPromoHandlerJson.h"
#include "meta/economy/boosters/BoosterSceneShow.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/meta/EconomyFixture.h"

#include <gtest/gtest.h>

namespace meta_test {
namespace {

using core::BoosterType;

// Drives a booster phase from start to finish and records, in one ordered list, what the outside
// hears of it. BuildPhase has to run first, since the accessors read from the container it builds
// and the subscriptions that fill the list are made there. OpenPhase then starts the handler and
// announces the state change, and stepping frames lets the show play what was applied. The stop
// signal, the achievement and the completion callback all write into the same list, so one
// comparison checks both what happened and in which order.
class BoosterPhaseTest : public EconomyFixture {
protected:
    static meta::BoosterSettings Record(BoosterType type, int count) {
        meta::BoosterSettings settings;
        settings.PlayerSettings = {type, count, 0, 0};
        return settings;
    }
    // Each of the three boosters gets a stock of 2, so a test can tell whether a phase took from
    // it. The subscriptions come after Build and put short texts into the shared list.
    void BuildPhase() {
        meta::BoosterManagerInstallerSettings asset = DefaultAsset();
        asset.BonusesBoostersSettings[0].BoosterSetting = {Record(BoosterType::QuickResources, 2),
                                                           Record(BoosterType::ProductionVan, 2),
                                                           Record(BoosterType::FireworksStrikeBooster, 2)};
        meta::BoosterSceneHandler::Settings quick;
        quick.BoosterType = BoosterType::QuickResources;  // no resources: logged, the show goes on
        asset.SceneBoostersSettings = {quick};
        Build(std::move(asset), [](platform::di::DiContainer& c) {
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.Bind<meta::BoosterSceneHandler>().AsSingle();
            c.BindInterfacesAndSelfTo<meta::BoosterSceneShow>().AsSingle().NonLazy();
        });
        tokens.push_back(Bus().Subscribe<meta::BoostersStopAppliedSignal>(
            [this](const meta::BoostersStopAppliedSignal&) { heard.push_back("stop"); }));
        tokens.push_back(Bus().Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { heard.push_back("achievement:" + std::to_string(static_cast<int>(s.EventType))); }));
    }
    meta::BoosterHandler& Handler() { return Get<meta::BoosterHandler>(); }
    meta::BoosterPromoHandler& Promo() { return Get<meta::BoosterPromoHandler>(); }
    meta::BoosterManager& Boosters() { return Get<meta::BoosterManager>(); }
    // The state's start: the phase opens, then the change is announced.
    void OpenPhase(int level) {
        // Start comes before the state change, so the handler already holds its level and callback
        // when BoosterApplying is announced. The state field is written directly to make
        // LevelLoading the state that the change leaves.
        Handler().Start(level, [this] { heard.push_back("done"); });
        state.state = save::GameState::LevelLoading;
        ChangeState(save::GameState::BoosterApplying);
    }
    // Reads the scene handler's records, which is the list the show plays from, while
    // Handler().AppliedBoosters() is the phase's own list. Tests compare both against the same
    // order.
    std::vector<BoosterType> Applied() {
        std::vector<BoosterType> types;
        for (const auto& record : Get<meta::BoosterSceneHandler>().AppliedBoosters) types.push_back(record.BoosterType);
        return types;
    }

    // Frames stepped until `done` holds.
    template <class F>
    int StepUntil(F done, float dt) {
        // The condition is tested before the first step, so one that already holds gives 0. The
        // cap of 10000 keeps a show that never ends from hanging the run; the caller then fails on
        // its own expectations.
        int frames = 0;
        while (!done() && frames < 10000) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }

    std::vector<std::string> heard;
    // Declared after the list the callbacks write to, so the tokens are destroyed before it.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(BoosterPhaseTest, WithoutBoostersThePhaseEndsOnTheNextFrame) {
    BuildPhase();
    OpenPhase(0);
    EXPECT_TRUE(heard.empty());
    Step();
    // The stop signal goes out before the completion callback runs, and both fall in the same
    // frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"stop", "done"}));
}

TEST_F(BoosterPhaseTest, BoostersAppliedOnTheAnnouncingFramePlayInTheFixedOrderWithTheirTimes) {
    BuildPhase();
    // The selection order differs from the play order on purpose: the strike is selected first and
    // must still come last.
    for (const BoosterType type : {BoosterType::FireworksStrikeBooster, BoosterType::QuickResources, BoosterType::ProductionVan}) {
        Boosters().GetBooster(type)->Selected(true);
    }
    OpenPhase(0);
    EXPECT_EQ(Handler().AppliedBoosters(), (std::vector<BoosterType>{BoosterType::QuickResources, BoosterType::ProductionVan,
                                                                     BoosterType::FireworksStrikeBooster}));
    EXPECT_EQ(heard, std::vector<std::string>{"achievement:20"}) << "three at once, once";
    // QuickResources is already applied, so the repeated signal must not give it a second record;
    // the list below still has three entries.
    Bus().Fire(meta::BoosterAppliedSignal{BoosterType::QuickResources});
    Step();
    EXPECT_EQ(Applied(), (std::vector<BoosterType>{BoosterType::QuickResources, BoosterType::ProductionVan,
                                                   BoosterType::FireworksStrikeBooster}));
    // 2 s then a frame, 2 s then a frame; the strike's start, its wait (no
    // strike in this scene: one frame) and 0.5 s.
    const int frames = StepUntil([this] { return heard.size() > 1; }, 0.25f);
    // Two seconds at 0.25 s are 8 frames, so the sum is 9 + 9 + 4 = 22. The step is an exact
    // binary fraction, so adding it up brings no rounding that could shift the count. The wait is
    // for more than one entry because the achievement was heard before the show began.
    EXPECT_EQ(frames, 8 + 1 + 8 + 1 + 1 + 1 + 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"achievement:20", "stop", "done"}));
    EXPECT_EQ(Logged("[BoosterSceneHandler] No ResourceStack for QuickResources").size(), 1u);
    EXPECT_EQ(Logged("[BoosterSceneHandler] No Worker home for ProductionVan").size(), 1u);
}

TEST_F(BoosterPhaseTest, APromoBoosterIsShownAndLeavesTheListWhenTheLevelHasStarted) {
    saves.profile.SetCurrentLevel(7);
    BuildPhase();
    // Promo boosters are keyed by the level number counted from 1, while Start takes the index
    // counted from 0. Opening index 7 therefore shows the pair stored for level 8 and leaves the
    // one for level 9 alone.
    Promo().SetPromoBooster(BoosterType::ProductionVan, 8);
    Promo().SetPromoBooster(BoosterType::QuickResources, 9);
    OpenPhase(7);
    EXPECT_EQ(Handler().AppliedBoosters(), std::vector<BoosterType>{BoosterType::ProductionVan});
    // A single booster raises no achievement, so the first entry heard marks the end of the show.
    StepUntil([this] { return !heard.empty(); }, 0.25f);
    EXPECT_EQ(Boosters().GetBoosterCount(BoosterType::ProductionVan), 2) << "no stock taken";
    EXPECT_FALSE(Promo().CheckPromoBooster(8));
    EXPECT_TRUE(Promo().CheckPromoBooster(BoosterType::QuickResources, 9));
    const auto saved = saves.profile.GetBoosterPromoHandlerSettings<meta::BoosterPromoHandler::Settings>();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->promoBoosters, (std::vector<meta::BoosterPromoHandler::PromoBooster>{{BoosterType::QuickResources, 9}}));
    EXPECT_EQ(saves.saves, std::vector<bool>{false});
}

TEST_F(BoosterPhaseTest, ALevelLeftMidShowEndsItQuietlyAndTheNextPhaseOpensAgain) {
    BuildPhase();
    Boosters().GetBooster(BoosterType::ProductionVan)->Selected(true);
    OpenPhase(0);
    Step(3);
    Handler().Clear();
    Get<meta::BoosterSceneShow>().Dispose();
    // Forty frames of 0.1 s are 4 s, well past the 2 s that ProductionVan takes, so a show still
    // running would have been heard by now.
    Step(40, 0.1f);
    EXPECT_TRUE(heard.empty()) << "no stop signal, no completion";
    EXPECT_TRUE(Applied().empty());
}

TEST_F(BoosterPhaseTest, ThePromoHandlerKeepsPairsInOrderAndReadsTheProfile) {
    meta::BoosterPromoHandler::Settings saved;
    saved.promoBoosters = {{BoosterType::QuickResources, 3}};
    saves.profile.SetBoosterPromoHandlerSettings<meta::BoosterPromoHandler::Settings>(saved);
    BuildPhase();
    int updates = 0;
    // Subscribed after BuildPhase, so the read of the profile at the start is not counted.
    tokens.push_back(Bus().Subscribe<meta::PromoBoosterUpdatedSignal>([&](const meta::PromoBoosterUpdatedSignal&) { ++updates; }));
    EXPECT_TRUE(Promo().CheckPromoBooster(BoosterType::QuickResources, 3)) << "read at the start";
    Promo().SetPromoBooster(BoosterType::ProductionVan, 3);
    Promo().SetPromoBooster(BoosterType::ProductionVan, 3);
    EXPECT_EQ(Promo().GetPromoBoosters(3), (std::vector<BoosterType>{BoosterType::QuickResources, BoosterType::ProductionVan,
                                                                     BoosterType::ProductionVan}));
    // The pair was set twice and is held twice; a removal takes out one copy, which leaves two
    // boosters for level 3.
    Promo().RemovePromoBooster(BoosterType::ProductionVan, 3);
    Promo().RemovePromoBooster(BoosterType::ProductionVan, 4);
    EXPECT_EQ(Promo().GetPromoBoosters(3).size(), 2u);
    // Two additions and one successful removal make 3.
    EXPECT_EQ(updates, 3) << "a removal that finds nothing fires nothing";
    // No settings at all means no change and no signal, while an empty record, as used next,
    // clears the list and fires.
    Promo().SetSettings(std::nullopt);
    EXPECT_EQ(updates, 3);
    Promo().SetSettings(meta::BoosterPromoHandler::Settings{});
    EXPECT_TRUE(Promo().IsEmptyPromoBoosters());
    EXPECT_EQ(updates, 4);
    // A reload takes the profile's record again.
    Bus().Fire(save::SaveReloadSignal{});
    // The pair for level 3 is back, so clearing the handler through SetSettings did not empty the
    // record in the profile.
    EXPECT_TRUE(Promo().CheckPromoBooster(3));
}

}  // namespace
}  // namespace meta_test
