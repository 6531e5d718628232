// The pre-level boosters' icon effects through frames: their lengths, the
// pooled icons, mirroring, the icons asked for, and the by-name pop-up
// whose icon the locator does not have.

#include "fx/effects/boosters/FXAdditionalWorkerInstaller.h"
#include "fx/effects/boosters/FXAdditionalWorkerManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/Routines.h"
#include "platform/ui/graphics/Image.h"
#include "tests/fx/effects/EffectsWorld.h"

#include <gtest/gtest.h>

namespace {

using fx::FXAdditionalWorker;
using fx::FXAdditionalWorkerManager;
using platform::engine::Vector3;

// Starts the manager's Show overloads as routines and measures them in frames. The icon source
// kept by the base class notes every request and can delay an answer or report an icon as missing,
// so a test controls when and whether an icon arrives. Shown finds the visible icon under the
// canvas child, and the pool's counts tell whether it was returned. Routine handles serve to ask
// whether a show is still running.
class AdditionalWorkerTest : public fx_effects_test::EffectsWorld {
protected:
    void SetUp() override {
        // The list names the canvas children to create. The installer needs "FXBoosters", as the
        // last test shows by leaving it out.
        Build({"FXBoosters"}, [](platform::di::DiContainer& c) {
            c.Install<fx::FXAdditionalWorkerInstaller>(platform::engine::Template::Load("fx/FXAdditionalWorker"));
        });
    }
    FXAdditionalWorkerManager& Manager() { return container->Resolve<FXAdditionalWorkerManager>(); }
    FXAdditionalWorker::Pool& Pool() { return container->Resolve<FXAdditionalWorker::Pool>(); }
    // The routine is moved into the runner; the handle is what remains for the caller.
    platform::routines::RoutineHandle Run(platform::routines::Routine routine) {
        return platform::routines::StartRoutine(*runner, std::move(routine));
    }
    // Frames of 1/60 s until the routine ended; -1 when it still runs after 5 s.
    int FramesUntilEnded(const platform::routines::RoutineHandle& handle) {
        for (int frame = 1; frame <= 300; ++frame) {
            Step(1, 1.0f / 60.0f);
            if (!platform::routines::IsRunning(handle)) return frame;
        }
        return -1;
    }
    // Needs the canvas child to exist, and returns the first active icon it meets, so with two
    // pop-ups it tells nothing about the second.
    FXAdditionalWorker* Shown() {
        for (FXAdditionalWorker* item : container->Resolve<ui::UIGameCanvas>()
                                            .GetChildTransform("FXBoosters")
                                            ->GetComponentsInChildren<FXAdditionalWorker>(true)) {
            if (item->gameObject().activeSelf()) return item;
        }
        return nullptr;
    }
};

TEST_F(AdditionalWorkerTest, APopUpEndsAfterItsSequenceWithTheGivenIconKeptAndItsIconPooled) {
    EXPECT_EQ(Pool().NumTotal(), 1);
    icons.Hold = true;  // the worker icon it asks for first comes late
    auto handle = Run(Manager().Show(Vector3{1, 2, 0}, std::string("booster_icon")));
    FXAdditionalWorker* icon = Shown();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject().name(), "FXAdditionalWorker");
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"worker:3"}));  // Player
    // The worker icon arrives only now, after the pop-up got its own. A late answer that was still
    // applied would replace "booster_icon".
    icons.Release();
    EXPECT_EQ(icon->Image->sprite(), "booster_icon");
    // The pop-up grows from nothing, so its scale is 0 before the first frame.
    EXPECT_EQ(icon->transform().localScale(), Vector3(0, 0, 0));

    const int frames = FramesUntilEnded(handle);
    // 1.375 s is 82.5 frames: the sequence ends in frame 83, the routine in that frame or the next.
    EXPECT_GE(frames, 83);
    EXPECT_LE(frames, 84);
    EXPECT_EQ(Pool().NumActive(), 0);
    // The pointer stays usable because returning to the pool deactivates the object and does not
    // destroy it.
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(AdditionalWorkerTest, TwoPopUpsTogetherUseTwoIconsAndBothEnd) {
    auto first = Run(Manager().Show(Vector3{0, 0, 0}, std::string("a")));
    // The first pop-up still holds the one icon made in advance, so the pool has to create a
    // second instead of sharing it.
    auto second = Run(Manager().Show(Vector3{0, 0, 0}, std::string("b")));
    EXPECT_EQ(Pool().NumActive(), 2);
    EXPECT_EQ(Pool().NumTotal(), 2);
    StepSeconds(1.5f, 1.0f / 60.0f);
    EXPECT_FALSE(platform::routines::IsRunning(first));
    EXPECT_FALSE(platform::routines::IsRunning(second));
    EXPECT_EQ(Pool().NumInactive(), 2);
}

TEST_F(AdditionalWorkerTest, AFlightLastsTwoSecondsMirroredThroughoutAndTheNextUseIsNotMirrored) {
    auto handle = Run(Manager().Show(Vector3{0, 0, 0}, Vector3{10, 0, 0}, level::EWorkerType::Dinosaur, true));
    FXAdditionalWorker* icon = Shown();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icons.asked.back(), "worker:1");
    bool mirrored = true;
    int frames = 0;
    while (platform::routines::IsRunning(handle) && frames < 300) {
        // Read before each Step and only while the icon is active, as its state after the return
        // to the pool is no part of the flight. The limit of 300 frames ends the loop if the
        // routine never does.
        if (icon->gameObject().activeSelf()) mirrored = mirrored && icon->transform().localScale().x < 0;
        Step(1, 0.05f);
        ++frames;
    }
    EXPECT_TRUE(mirrored);
    EXPECT_GE(frames, 40);  // 2.0 s of 0.05 s frames
    EXPECT_LE(frames, 41);
    EXPECT_EQ(icon->transform().position(), Vector3(10, 0, 0));

    auto next = Run(Manager().Show(Vector3{0, 0, 0}, std::string("c")));
    // The same object serves again, so a mirroring left over from the flight would show up here.
    EXPECT_EQ(Shown(), icon);
    // Half a second lets the scale rise from 0, so that its sign can be tested.
    Step(10, 0.05f);
    EXPECT_GT(icon->transform().localScale().x, 0);
    // Lets the pop-up finish before the fixture is torn down.
    FramesUntilEnded(next);
}

TEST_F(AdditionalWorkerTest, BoosterAndBonusNamesAreLoadedAndAMissingIconEndsTheRoutineWithoutAPopUp) {
    auto booster = Run(Manager().Show(Vector3{0, 0, 0}, core::BoosterType::Acceleration));
    // The name asked for is "booster_" plus the enumerator's name, and the icon source answers
    // with the request itself as the sprite.
    EXPECT_EQ(icons.asked.front(), "name:booster_Acceleration");
    EXPECT_EQ(Shown()->Image->sprite(), "name:booster_Acceleration");
    // Any positive count will do; a routine still running after 5 s would give -1.
    EXPECT_GT(FramesUntilEnded(booster), 0);

    icons.asked.clear();
    icons.missing = {"name:bonus_CancelTask"};
    auto bonus = Run(Manager().Show(Vector3{0, 0, 0}, core::BonusType::CancelTask));
    // The single request shows that the routine stops at the missing icon: no worker icon is asked
    // for, and no icon is left active.
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"name:bonus_CancelTask"}));
    EXPECT_EQ(FramesUntilEnded(bonus), 1);
    EXPECT_EQ(Pool().NumActive(), 0);
}

TEST_F(AdditionalWorkerTest, ACanvasWithoutTheBoostersChildFailsNamingInstallerAndPath) {
    // SetUp has already built a working container, which must go before Build can run again
    // without the canvas child.
    container->Dispose();
    container.reset();
    try {
        Build({}, [](platform::di::DiContainer& c) {
            c.Install<fx::FXAdditionalWorkerInstaller>(platform::engine::Template::Load("fx/FXAdditionalWorker"));
        });
        // Records a fatal failure and leaves the test if Build returns instead of throwing.
        FAIL() << "built";
    } catch (const std::exception& error) {
        // Searches for the part that names installer and child, so any text around it does not
        // matter.
        EXPECT_NE(std::string(error.what()).find("FXAdditionalWorkerInstaller: the HUD canvas has no child \"FXBoosters\""),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
