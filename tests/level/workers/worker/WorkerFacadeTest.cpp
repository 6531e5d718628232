/*
 * Drives workers through WorkerFacade and checks their state, speed multipliers, boost effect and
 * hint point. Most tests share the worker made in SetUp and a list of the kinds named by the speed
 * signals, which adding, removing and expiry all feed. The skin lookup test needs no level at all.
 * The level group test builds its own level, because its save manager has to be bound before the
 * container is built.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/view/SkeletonSkin.h"
#include "level/workers/worker/WorkerModel.h"
#include "tests/support/ProfileSaveManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::WorkerSpeedMultiplier;
using level::WorkerSpeedMultiplierType;
using level::WorkerSpeedUpdatedSignal;

class WorkerFacadeTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(3);
        BuildLevel();
        worker = &MakeWorker(Vector3(0, 0, 0));
        // Speed signals are heard on the level container's bus. The subscription starts after
        // MakeWorker, so the list holds nothing from the worker's creation.
        token = container.Bus().Subscribe<WorkerSpeedUpdatedSignal>(
            [this](const WorkerSpeedUpdatedSignal& s) { speedSignals.push_back(s.MultiplierType); });
    }
    // The last two values mean no time limit; the expiry test passes true and a number of seconds
    // in their place.
    static WorkerSpeedMultiplier Move(std::string id, float factor) {
        return {WorkerSpeedMultiplierType::Movement, std::move(id), factor, false, 0.0f};
    }
    level::WorkerFacade* worker = nullptr;
    std::vector<WorkerSpeedMultiplierType> speedSignals;
    platform::signals::SubscriptionToken token;
};

TEST_F(WorkerFacadeTest, NewWorkerIsFreeWithNoTaskAndEntersItsHome) {
    EXPECT_EQ(worker->GetWorkerState(), level::EWorkerState::Free);
    EXPECT_EQ(worker->GetCurrentTask(), nullptr);
    EXPECT_FALSE(worker->IsWorkerBlocked());
    Home& home = Place<Home>(0, "home");
    // Home calls the worker back with itself as the building, and that is how the worker knows its
    // provider below.
    home.WorkerEnter(*worker);
    EXPECT_TRUE(worker->IsWorkerInBuilding());
    EXPECT_EQ(worker->WorkerProviderBuilding(), &home);
}

TEST_F(WorkerFacadeTest, MovementMultipliersAreCappedUnlessTeleportOrStaircaseStandsAlone) {
    EXPECT_TRUE(worker->AddSpeedMultiplier(Move("bonus.acceleration", 1.5f)));
    EXPECT_TRUE(worker->AddSpeedMultiplier(Move("booster.acceleration", 2.0f)));
    // Factors 1.5 and 2.0 are expected to give 2.5, less than their product of 3.0.
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 2.5f);
    EXPECT_TRUE(worker->AddSpeedMultiplier(Move("teleport", 100.0f)));
    // The teleport factor replaces the others instead of joining them, and the cap doesn't touch
    // it.
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 100.0f);
    EXPECT_TRUE(worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "teleport"; }));
    // The two earlier multipliers stayed in the list while teleport ruled, so they count again as
    // soon as it is gone.
    EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 2.5f);
    // With no Interact entry the factor is the neutral 1, whatever the movement entries are.
    EXPECT_FLOAT_EQ(worker->GetInteractMultiplier(), 1.0f);
}

TEST_F(WorkerFacadeTest, DuplicateTypeAndIdIsRefusedButTheOtherTypeIsAdded) {
    EXPECT_TRUE(worker->AddSpeedMultiplier(Move("totem", 1.5f)));
    EXPECT_FALSE(worker->AddSpeedMultiplier(Move("totem", 3.0f)));
    // Type and id together make the key, so "totem" may stand once for Movement and once for
    // Interact. The refused entry leaves no trace, hence the size of 2.
    EXPECT_TRUE(worker->AddSpeedMultiplier({WorkerSpeedMultiplierType::Interact, "totem", 2.0f, false, 0.0f}));
    EXPECT_EQ(worker->GetAllSpeedMultipliers().size(), 2u);
    EXPECT_FLOAT_EQ(worker->GetInteractMultiplier(), 2.0f);
}

TEST_F(WorkerFacadeTest, SpeedSignalNamesTheKindThatChangedAndNothingFiresWithoutAChange) {
    worker->AddSpeedMultiplier({WorkerSpeedMultiplierType::Interact, "bonus.super_worker", 2.0f, false, 0.0f});
    worker->AddSpeedMultiplier(Move("bonus.acceleration", 2.0f));
    // No multiplier has this id, so the call returns false and adds nothing to the list. The three
    // expected entries come from the two adds and the last removal.
    EXPECT_FALSE(worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "none"; }));
    worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "bonus.super_worker"; });
    EXPECT_THAT(speedSignals, ::testing::ElementsAre(WorkerSpeedMultiplierType::Interact, WorkerSpeedMultiplierType::Movement,
                                                     WorkerSpeedMultiplierType::Interact));
}

TEST_F(WorkerFacadeTest, BoostEffectHidesWhenOnlyTheExitSequenceMultiplierIsLeft) {
    auto* view = dynamic_cast<level::WorkerView*>(worker->GetWorkerView());
    ASSERT_NE(view, nullptr);
    worker->AddSpeedMultiplier(Move("exit_sequence", 2.0f));
    worker->AddSpeedMultiplier(Move("bonus.acceleration", 1.5f));
    // The effect is requested by hand while both multipliers are present, so the removal below is
    // the step that has to hide it.
    view->ShowMovementBoostEffect(true, false);
    worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "bonus.acceleration"; });
    EXPECT_FALSE(view->IsBoostEffectPlaying());
}

TEST_F(WorkerFacadeTest, BoundsAndHintPointWithoutACollider) {
    worker->transform().SetPosition(Vector3(2, 3, 0));
    EXPECT_EQ(worker->GetHintPosition(0), worker->GetHintPosition(3));
    // The hint point lies 1.8 above the worker, 3 + 1.8 = 4.8, and is the same for both indexes
    // tried.
    EXPECT_EQ(worker->GetHintPosition(0), Vector3(2, 4.8f, 0));
}

TEST_F(WorkerFacadeTest, TimeLimitedMultiplierExpiresAfterUnpausedTimeOnly) {
    worker->AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "bonus.acceleration", 2.0f, true, 1.5f});
    auto& pause = container.Resolve<app::GamePauseManager>();
    pause.SetGamePaused(true);
    // Longer than the 1.5 second limit, so the multiplier survives only if paused time doesn't
    // count.
    StepSeconds(2.0f);
    EXPECT_EQ(worker->GetAllSpeedMultipliers().size(), 1u);
    pause.SetGamePaused(false);
    // Drops the signal sent by the add, so the one left at the end comes from the expiry.
    speedSignals.clear();
    StepSeconds(1.4f);
    EXPECT_EQ(worker->GetAllSpeedMultipliers().size(), 1u);
    // 1.4 seconds fall short of the limit; 1.4 + 0.2 = 1.6 pass it.
    StepSeconds(0.2f);
    EXPECT_TRUE(worker->GetAllSpeedMultipliers().empty());
    EXPECT_THAT(speedSignals, ::testing::ElementsAre(WorkerSpeedMultiplierType::Movement));
}

TEST(SkeletonSkinTest, LookupsPastTheEndOfTheDesignerListsAnswerNone) {
    level::SkeletonSkin skin;
    skin.NameSkinList = {"a", "b", "c"};
    // One default-made entry is enough for index 0 to answer; index 1 and the negative index both
    // give null.
    skin.Icons.resize(1);
    EXPECT_EQ(skin.GetNameForIndex(2), "c");
    EXPECT_EQ(skin.GetNameForIndex(5), "");
    EXPECT_NE(skin.GetIcon(0), nullptr);
    EXPECT_EQ(skin.GetIcon(1), nullptr);
    EXPECT_EQ(skin.GetIcon(-1), nullptr);
    EXPECT_FALSE(skin.RunTask().has_value());
}

// The speed follows the player's level group from the next call on, also
// within a frame.
class WorkerSpeedTest : public WorkerFixture {
protected:
    test_support::ProfileSaveManager saves;
};

TEST_F(WorkerSpeedTest, ALevelGroupChangeTakesEffectAtTheNextCall) {
    // Must come before BuildLevel, which builds the container.
    container.Bind<save::ISaveManager>().FromInstance(saves);
    Line(3);
    BuildLevel();
    level::WorkerFacade& worker = MakeWorker(Vector3(0, 0, 0), 2.0f);
    saves.profile.SetLevelGroup(core::GameLevelGroup::A);
    // The base speed of 2.0 comes out as 2.0 in group A, 2.5 in C and 4.0 in E, with no frame
    // stepped between the changes.
    EXPECT_FLOAT_EQ(worker.GetSpeed(), 2.0f);
    saves.profile.SetLevelGroup(core::GameLevelGroup::C);
    EXPECT_FLOAT_EQ(worker.GetSpeed(), 2.5f);
    saves.profile.SetLevelGroup(core::GameLevelGroup::E);
    EXPECT_FLOAT_EQ(worker.GetSpeed(), 4.0f);
    // A frame must not apply the group a second time, so the speed stays at 4.0.
    Step();
    EXPECT_FLOAT_EQ(worker.GetSpeed(), 4.0f);
}

}  // namespace
}  // namespace worker_test
