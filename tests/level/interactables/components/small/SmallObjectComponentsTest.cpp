// The four small object components, each doing its one job in a level.

#include "fx/effects/signs/FXArrowManager.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "level/interactables/components/small/DisableNotification.h"
#include "level/interactables/components/small/GameCanvasFullScreenComponent.h"
#include "level/interactables/components/small/PeriodicForwardAnimator.h"
#include "level/interactables/components/small/ReverseTransformComponent.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/support/LogRecorder.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffectSignal.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "tests/support/TestWindows.h"
#include "tests/support/RecordingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>

namespace handlers_test {
namespace {

using save::GameState;

// Puts one small component at a time on an object in a running level, sets it off and looks at
// what comes out. Build comes first, because the buses and the canvas are reached through the
// level it makes. A test then assembles its object, sends a signal, steps time or activates the
// object, and reads the result where it lands: the recorded toast window, the arrow images, a
// captured signal, the log, an animation track or a scale. The tests share the standalone windows
// bound in Build, so a shown toast stays visible to later steps unless it is reset.
class SmallObjectComponentsTest : public HandlersFixture {
protected:
    // The flag decides whether the flash signal is declared in the level container. Leaving it
    // undeclared is how a level without a game canvas is set up here.
    void Build(bool withCanvas = true) {
        Line(5);
        levelInstaller = std::make_unique<HandlersLevelInstaller>(input);
        BuildLevel([this, withCanvas](platform::di::DiContainer& c) {
            c.Install(*levelInstaller);
            c.Bind<ui::WindowManager>().FromInstance(windows.common);
            if (withCanvas) c.DeclareSignal<ui::GameCanvasFullScreenFadeEffectSignal>();
        });
    }
    // Where the arrows that are out stand.
    std::vector<platform::engine::Vector3> ArrowsShown() {
        std::vector<platform::engine::Vector3> shown;
        // Arrow images are collected below the canvas child that holds them. Arrows left from
        // earlier taps may still be among them, so a caller has to compare with a count taken
        // beforehand.
        SceneObject* arrows = scene->Resolve<ui::UIGameCanvas>().GetChildTransform("FXArrow");
        for (auto* arrow : arrows->GetComponentsInChildren<platform::ui::Image>()) {
            shown.push_back(arrow->transform().position());
        }
        return shown;
    }
    static SceneObject& Child(SceneObject& parent, const char* name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }

    // The toast is a recording window here.
    SmallObjectComponentsTest() { test_support::RecordingWindowIn<ui::FastMessageWindow>(windows.common, windows.Bus()); }

    // Being a member, it is constructed before the constructor body runs, which is why the body
    // above can already register the toast window in it.
    test_support::StandaloneWindows windows;
};

TEST_F(SmallObjectComponentsTest, ATapOnAnObjectThatCannotBeServedShowsWhatIsSet) {
    Build();
    auto& sign = SceneObject::Create("Signpost");
    sign.transform().SetPosition({3, 2, 0});
    struct Case {
        std::string key;
        SceneObject* target;
        bool toast;
        std::vector<platform::engine::Vector3> arrows;
    };
    // Key and target are varied independently: the key alone decides the toast, the target alone
    // decides the arrow. The arrow stands one unit above its target, so the sign at (3, 2, 0)
    // gives (3, 3, 0).
    const Case cases[] = {
        {"need_bridge", &sign, true, {{3, 3, 0}}},
        {"need_bridge", nullptr, true, {}},
        {"", &sign, false, {{3, 3, 0}}},
        {"", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (c.target != nullptr ? " with target" : ""));
        // The gate's state refuses interaction, which is the condition under which a tap should
        // show the notification.
        auto& gate = MakeInteractable<level::StateController>(
            "Gate", {4, 0, 0}, {State<ProbeState>([](ProbeState& s) { s.Interactable = false; })},
            [&c](level::StateController&, SceneObject& root) {
                auto& notification = root.AddComponent<level::DisableNotification>();
                notification.NotificationId = c.key;
                notification.TargetObject = c.target;
            });
        // Counting before the tap lets the checks below look at just the arrows this case adds.
        const std::size_t before = ArrowsShown().size();
        // The toast window is the same one in all the cases. Without hiding it, the toast of the
        // second row would still be showing when the third row expects none.
        test_support::RecordingWindowIn<ui::FastMessageWindow>(windows.common, windows.Bus()).SetShowing(false);
        LevelBus().Fire(app::InputDownSignal{&gate.gameObject(), false});
        auto& toast = test_support::RecordingWindowIn<ui::FastMessageWindow>(windows.common, windows.Bus());
        EXPECT_EQ(toast.IsShowing(), c.toast);
        if (c.toast) {
            // The first window argument must hold a std::string with the key; at() throws if there
            // are no arguments and any_cast throws on another type.
            EXPECT_EQ(std::any_cast<std::string>(toast.Args().at(0)), c.key);
        }
        const auto shown = ArrowsShown();
        // This has to be an ASSERT, since the loop below indexes by the expected count. New arrows
        // are expected after the older ones, hence before + i: with one arrow already out, the new
        // one is at index 1.
        ASSERT_EQ(shown.size() - before, c.arrows.size());
        for (std::size_t i = 0; i < c.arrows.size(); ++i) EXPECT_EQ(shown[before + i], c.arrows[i]);
        // The gate is removed so that the next row starts with a single gate carrying its own key
        // and target.
        platform::engine::Object::DestroyImmediate(&gate.gameObject());
    }
}

TEST_F(SmallObjectComponentsTest, EachFinishedInteractionAsksTheCanvasForTheFlash) {
    Build();
    std::vector<ui::GameCanvasFullScreenFadeEffectSignal> flashes;
    tokens.push_back(LevelBus().Subscribe<ui::GameCanvasFullScreenFadeEffectSignal>(
        [&](const ui::GameCanvasFullScreenFadeEffectSignal& s) { flashes.push_back(s); }));
    auto& camera = MakeInteractable<level::StateController>(
        "Camera", {4, 0, 0}, {State<ProbeState>(), State<ProbeState>()}, [](level::StateController&, SceneObject& root) {
            auto& flash = root.AddComponent<level::GameCanvasFullScreenComponent>();
            flash._sprite = "Flash/White";
            flash._fadeOutDuration = 1;
        });
    // Finishing with the same index twice must give two flashes, so the request belongs to the
    // finished interaction and not to a change of state.
    camera.OnInteractionFinished(1);
    camera.OnInteractionFinished(1);
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].Sprite, "Flash/White");
    // The test sets just the sprite and the fade-out time. The two values of 0.25 are what the
    // component supplies when nothing else is set.
    EXPECT_FLOAT_EQ(flashes[0].FadeInDuration, 0.25f);
    EXPECT_FLOAT_EQ(flashes[0].FadeWaitDuration, 0.25f);
    EXPECT_FLOAT_EQ(flashes[0].FadeOutDuration, 1.0f);
}

TEST_F(SmallObjectComponentsTest, WithoutAGameCanvasTheFlashIsOnlyReported) {
    Build(/*withCanvas=*/false);
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder takes the log for the rest of this scope, so it has to be in place before the
    // component is created and the signal is fired.
    platform::log::ScopedLogHandler scope(log);
    auto& camera = MakeInteractable<level::StateController>(
        "Camera", {4, 0, 0}, {State<ProbeState>()},
        [](level::StateController&, SceneObject& root) { root.AddComponent<level::GameCanvasFullScreenComponent>(); });
    // The signal goes straight onto the object's own bus, which sets off the component without
    // running an interaction.
    camera.GetSignalBus().Fire(level::InteractionFinishedSignal{});
    // Matching on the object's path keeps the rest of the wording free, while still requiring that
    // the message says which object is concerned.
    EXPECT_THAT(log->entries, ::testing::Contains(::testing::Field(&test_support::LogEntry::message,
                                                                   ::testing::HasSubstr("/Camera"))));
}

// Adds a flag object with a one-second animation to the shared level. Flag builds it and must run
// before Entry, which reads the track of the skeleton that Flag stored.
class PeriodicForwardAnimatorTest : public SmallObjectComponentsTest {
protected:
    // The object is kept inactive while it is put together, so its components come alive with the
    // clip name and IdleTimeout already set. The skeleton sits on a child and is not handed to the
    // animator, which therefore has to find it below itself.
    level::PeriodicForwardAnimator& Flag(float idleTimeout) {
        auto& object = SceneObject::Create("Flag");
        object.SetActive(false);
        auto& cloth = Child(object, "cloth");
        skeleton = &cloth.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
            nlohmann::json::parse(R"({"name": "flag", "animations": {"wave": {"duration": 1}}})"))));
        skeleton->SetAnimationName("wave");
        auto& animator = object.AddComponent<level::PeriodicForwardAnimator>();
        animator.IdleTimeout = idleTimeout;
        object.SetActive(true);
        // The object was created by hand, so its dependencies are filled in here; the Step after
        // it lets the animator set its first pose and timer before the test reads them.
        scene->InjectGameObject(object);
        Step();
        return animator;
    }
    // Dereferences both the skeleton and the current entry of track 0, so an animation must be set
    // on that track.
    platform::anim::TrackEntry& Entry() { return *skeleton->animationState()->GetCurrent(0); }

    platform::anim::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(PeriodicForwardAnimatorTest, ItHoldsAFrameAndPlaysOnceForwardAtRandomIntervalsOfPlay) {
    Build();
    auto& animator = Flag(2);
    // Before the first play the flag is frozen on the last frame: track time 1.0 of a clip of 1 s,
    // at speed 0.
    EXPECT_FLOAT_EQ(Entry().trackTime(), 1.0f);
    EXPECT_FLOAT_EQ(Entry().timeScale(), 0.0f);
    const float first = animator.GetTimer().GetRest();
    // With IdleTimeout 2 the first wait lies between 1 and 4 s. The 0.02 allows for the time
    // already used by the Step in Flag.
    EXPECT_GE(first, 1.0f - 0.02f);  // between half and twice IdleTimeout
    EXPECT_LE(first, 4.0f);

    // Five seconds exceed the longest possible wait of 4, so a timer running in either state would
    // have expired. The pause below is tested the same way inside Gameplay, and the remaining time
    // must be exactly the first value.
    for (GameState state : {GameState::PreGameplay, GameState::GameOver}) {
        gameState.state = state;
        StepSeconds(5);
    }
    gameState.state = GameState::Gameplay;
    Pause().SetGamePaused(true);
    StepSeconds(5);
    Pause().SetGamePaused(false);
    EXPECT_FLOAT_EQ(animator.GetTimer().GetRest(), first);
    EXPECT_FALSE(animator.IsAnimated());

    // The extra 0.05 s carries the clock just past the end of the wait, early enough to catch the
    // play while it is running.
    StepSeconds(animator.GetTimer().GetRest() + 0.05f);
    ASSERT_TRUE(animator.IsAnimated());
    EXPECT_FLOAT_EQ(Entry().timeScale(), 1.1f);
    // At speed 1.1 the clip of 1 s lasts about 0.91 s, so one second is enough to see it finish.
    StepSeconds(1.0f);  // one play of 1 s at 1.1 speed
    EXPECT_FALSE(animator.IsAnimated());
    EXPECT_FLOAT_EQ(Entry().timeScale(), 0.0f);
    // After a play the flag is held near the start of the clip, not at its end as before the first
    // play.
    EXPECT_FLOAT_EQ(Entry().trackTime(), 0.001f);
    const float next = animator.GetTimer().GetRest();
    // The accepted range is 1.9 to 3.05 s, narrower than for the first wait, which could reach 4
    // s.
    EXPECT_GE(next, 1.0f + 0.9f);  // a fresh period plus the length of the play
    EXPECT_LE(next, 2.0f + 1.05f);
}

TEST_F(PeriodicForwardAnimatorTest, WithoutAnIdleTimeoutItNeverPlays) {
    Build();
    auto& animator = Flag(-1);
    StepSeconds(60);
    EXPECT_FALSE(animator.IsAnimated());
    // A finished play would have left the track at 0.001, so 1.0 after a minute shows that the
    // first pose was never left.
    EXPECT_FLOAT_EQ(Entry().trackTime(), 1.0f);
    EXPECT_FLOAT_EQ(Entry().timeScale(), 0.0f);
}

TEST_F(SmallObjectComponentsTest, AnObjectIsUnmirroredOnlyWhenItsReferenceIsMirrored) {
    Build();
    struct Case {
        bool hasTarget;
        float targetX;
        float expectedX;
    };
    // The label starts with x scale 2. A reference at -1 turns it into -2, a reference at 0 counts
    // as not mirrored and leaves 2, and without a target the mirrored reference has no effect.
    const Case cases[] = {{true, -1, -2}, {true, 0, 2}, {true, 1, 2}, {false, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        auto& reference = SceneObject::Create("House");
        reference.transform().SetLocalScale({c.targetX, 1, 1});
        auto& label = SceneObject::Create("Label");
        // The scale is corrected on activation, so the label stays off until its own scale and the
        // target are set.
        label.SetActive(false);
        label.transform().SetLocalScale({2, 3, 1});
        auto& reverse = label.AddComponent<level::ReverseTransformComponent>();
        if (c.hasTarget) reverse.TargetTransform = &reference.transform();
        label.SetActive(true);
        EXPECT_FLOAT_EQ(label.transform().localScale().x, c.expectedX);
        // Only x may change sign; the y scale of 3 has to survive in all the cases.
        EXPECT_FLOAT_EQ(label.transform().localScale().y, 3.0f);
    }
}

}  // namespace
}  // namespace handlers_test
