// The overlay widgets through the host's frames: paging of the text and
// the block it holds, the tap filter by step kind, the spotlight's shader
// values and fades, the arrow's place and bob, the stroke's states.

#include "app/input/InputSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/tutorials/ArrowTutorial.h"
#include "story/tutorials/Hole.h"
#include "story/tutorials/InputBlockedHandler.h"
#include "story/tutorials/TextContent.h"
#include "story/tutorials/TutorialStroke.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace story_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using E = story::TutorialWindowEState;

class Texts final : public core::ILocalizationSystem {
public:
    // The transparent comparator lets find take a string_view as it is, without building a string
    // first.
    std::map<std::string, std::string, std::less<>> table;
    std::string _(std::string_view key) const override {
        auto it = table.find(key);
        // A key with no entry comes back as itself, so a text missing from the table shows up by
        // name in a failure.
        return it != table.end() ? it->second : std::string(key);
    }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

class TutorialWidgetsTest : public test_support::HostFixture {
protected:
    TutorialWidgetsTest() {
        bus.DeclareSignal<app::InputFilterSignal>();
        bus.DeclareSignal<app::InputDelaySignal>();
        bus.DeclareSignal<app::InputUIBlockedSignal>();
        bus.DeclareSignal<app::InputUIUnblockedSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        tokens.push_back(bus.Subscribe<app::InputFilterSignal>(
            [this](const app::InputFilterSignal& s) { filters.push_back(s.GameObjects.size()); }));
        tokens.push_back(bus.Subscribe<app::InputDelaySignal>(
            [this](const app::InputDelaySignal& s) { delays.push_back(s.Timeout); }));
        // The lambda reads `handler` when a signal arrives, not now, so it can be subscribed
        // before the handler is made. A block from another sender is recorded as "other".
        tokens.push_back(bus.Subscribe<app::InputUIBlockedSignal>([this](const app::InputUIBlockedSignal& s) {
            blocks.push_back(s.Element == handler.get() ? "block" : "other");
        }));
        tokens.push_back(bus.Subscribe<app::InputUIUnblockedSignal>([this](const app::InputUIUnblockedSignal& s) {
            blocks.push_back(s.Element == handler.get() ? "free" : "other");
        }));
        handler = std::make_unique<story::InputBlockedHandler>(bus);
    }
    // The scenes go first, because a text component made by MakeText holds a pointer to the
    // handler. Both steps have to happen here: the members are destroyed before the base fixture's
    // own destructor runs, which would be too late.
    ~TutorialWidgetsTest() override {
        DestroyScenes();
        handler->Dispose();
    }

    // Builds the children Text, Mask and Arrows before the component is added above them. `mask`
    // and `hint` are kept for the checks: a click on the mask's button turns the page, and both
    // objects are active only while pages remain.
    story::TextContent& MakeText() {
        SceneObject& root = SceneObject::Create("Content");
        root.AddComponent<platform::ui::RectTransform>();
        SceneObject& label = SceneObject::Create("Text");
        label.SetParent(&root, false);
        label.AddComponent<platform::ui::Text>();
        mask = &SceneObject::Create("Mask");
        mask->SetParent(&root, false);
        mask->AddComponent<platform::ui::Button>();
        hint = &SceneObject::Create("Arrows");
        hint->SetParent(&root, false);
        auto& content = root.AddComponent<story::TextContent>();
        content.Construct(&texts, handler.get());
        return content;
    }

    // Takes the states in the order they happen, while the signal is filled with the new state
    // first and the old one second.
    void ChangeState(app::GameState from, app::GameState to) {
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }

    // Declared first, so it outlives the tokens and the handler, which are tied to it.
    platform::signals::SignalBus bus;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::unique_ptr<story::InputBlockedHandler> handler;
    Texts texts;
    SceneObject* mask = nullptr;
    SceneObject* hint = nullptr;
    std::vector<std::size_t> filters;
    std::vector<float> delays;
    std::vector<std::string> blocks;
};

// Each percent sign ends a page, and an "n" right after it is swallowed, so "First%nSecond" and
// "First%Second" give the same two pages. Empty pages count: "%Middle%%" has three signs and so
// four pages, with "Middle" as the second.
TEST_F(TutorialWidgetsTest, TextsArePagedAtEveryPercentAndBlockInputUntilTheLastPage) {
    struct Case {
        const char* text;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"One page", {"One page"}},
        {"First%nSecond", {"First", "Second"}},
        {"First%Second", {"First", "Second"}},
        {"Last is empty%", {"Last is empty", ""}},
        {"%Middle%%", {"", "Middle", "", ""}},
    };
    story::TextContent& content = MakeText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        texts.table["tut.key"] = c.text;
        blocks.clear();
        content.NewTutorial("tut.key");
        EXPECT_EQ(content.CurrentText(), c.pages[0]);
        // Starts at 1 because NewTutorial already shows page 0. A text of one page skips the loop
        // and must be unblocked at once.
        for (std::size_t page = 1; page < c.pages.size(); ++page) {
            EXPECT_TRUE(content.IsBlocked());
            EXPECT_TRUE(mask->activeSelf());
            EXPECT_TRUE(hint->activeSelf());
            mask->GetComponent<platform::ui::Button>()->onClick().Invoke();
            EXPECT_EQ(content.CurrentText(), c.pages[page]);
        }
        EXPECT_FALSE(content.IsBlocked());
        EXPECT_FALSE(mask->activeSelf());
        EXPECT_FALSE(hint->activeSelf());
        // One block and one release, however many pages there are. Even "One page" fires the pair,
        // although it never waits for a click.
        EXPECT_EQ(blocks, (std::vector<std::string>{"block", "free"}));
        content.TryNextText();  // nothing left: nothing changes
        EXPECT_EQ(content.CurrentText(), c.pages.back());
    }
    content.Flip();
    EXPECT_EQ(content.transform().localScale(), (Vector3{-1, 1, 1}));
    // A flip lasts only until the next tutorial, which sets the scale back to normal.
    content.NewTutorial("tut.key");
    EXPECT_EQ(content.transform().localScale(), (Vector3{1, 1, 1}));
}

// A kind either restricts taps or delays input, never both. With one object passed in, a
// restricting kind sends a filter of size 1 and no delay, and another kind sends an empty filter
// and a delay of 0.5.
TEST_F(TutorialWidgetsTest, TheTapFilterRestrictsOnlyThePointingKindsAndTheOthersDelayInput) {
    SceneObject& target = SceneObject::Create("Target");
    const std::vector<E> restricting = {E::TargetClick,         E::Goal,        E::TwoObjectTargetClick,
                                        E::TwoObjectAnyClick,   E::DragAndDrop, E::EmptyClick};
    for (int value = 0; value <= 14; ++value) {
        const E kind = static_cast<E>(value);
        SCOPED_TRACE(value);
        filters.clear();
        delays.clear();
        handler->SetFilterObjects({app::MapObjectRef(&target)}, kind);
        EXPECT_EQ(handler->CurrentState(), kind);
        const bool restricts = std::find(restricting.begin(), restricting.end(), kind) != restricting.end();
        EXPECT_EQ(filters, (std::vector<std::size_t>{restricts ? 1u : 0u}));
        EXPECT_EQ(delays, restricts ? std::vector<float>{} : std::vector<float>{0.5f});
    }
    filters.clear();
    // Called with no arguments it clears the filter: an empty one is sent and the stored list is
    // emptied.
    handler->SetFilterObjects();
    EXPECT_EQ(filters, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(handler->FilterObjects().empty());
}

// Entering Gameplay must keep the block, since a tutorial may hold it across that change. Leaving
// Gameplay for Victory lifts it and fires a single release.
TEST_F(TutorialWidgetsTest, ABlockIsLiftedForMenuAndWhenPlayLeavesGameplay) {
    handler->EnableBlocked();
    ChangeState(app::GameState::PreGameplay, app::GameState::Gameplay);
    EXPECT_TRUE(handler->IsBlocked());
    ChangeState(app::GameState::Gameplay, app::GameState::Victory);  // the win window's buttons answer
    EXPECT_FALSE(handler->IsBlocked());
    EXPECT_EQ(blocks, (std::vector<std::string>{"block", "free"}));
    ChangeState(app::GameState::Victory, app::GameState::Menu);  // Menu always lifts
    EXPECT_EQ(blocks.back(), "free");
    // IsShowing is still true although the last signal was a release, so it cannot be used to ask
    // whether input is blocked.
    EXPECT_TRUE(handler->IsShowing());
}

TEST_F(TutorialWidgetsTest, TheHoleSetsItsShaderValuesAndFadesInAndOut) {
    SceneObject& object = SceneObject::Create("Hole");
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& hole = object.AddComponent<story::Hole>();
    hole.Construct(nullptr);  // no camera: points are viewport points
    const auto& material = image.material();
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.4f);
    // The two points are packed by axis, both x values and then both y values: (0.25, 0.5) and
    // (0.75, 0.125) become (0.25, 0.75, 0.5, 0.125).
    hole.Show(Vector3{0.25f, 0.5f, 0}, Vector3{0.75f, 0.125f, 0}, 0.1f, 0.2f);
    EXPECT_EQ(material.GetVector("_Hole1"), (platform::engine::Vector4{0.25f, 0.75f, 0.5f, 0.125f}));
    EXPECT_FLOAT_EQ(material.GetFloat("_Width"), 0.1f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Height"), 0.2f);
    // Show starts from zero alpha, even though the material stood at 0.4 before. The fade is under
    // way at 0.25 s and complete by 0.55 s.
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.0f);
    StepSeconds(0.25f);
    EXPECT_GT(material.GetFloat("_Alpha"), 0.0f);
    EXPECT_LT(material.GetFloat("_Alpha"), 0.4f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.4f);
    // With a single point both holes are put in the same place, so the shader values need no
    // special case.
    hole.Show(Vector3{0.5f, 0.5f, 0}, 0.1f, 0.1f);
    EXPECT_EQ(material.GetVector("_Hole1"), (platform::engine::Vector4{0.5f, 0.5f, 0.5f, 0.5f}));
    StepSeconds(0.6f);
    hole.Hide();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.0f);

    hole.Show(Vector3{0.5f, 0.5f, 0}, 0.1f, 0.1f);
    StepSeconds(0.6f);
    object.SetActive(false);
    hole.Hide();  // inactive: no fade starts
    object.SetActive(true);
    StepSeconds(0.6f);
    // The object was active again for 0.6 s, long enough for a whole fade, so an alpha still at
    // 0.4 shows that the hide started none.
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.4f);
    hole.Enable(false);
    EXPECT_FALSE(image.enabled());
}

TEST_F(TutorialWidgetsTest, TheArrowRestsBesideItsBoundsAndBobsAlongItsDirection) {
    SceneObject& object = SceneObject::Create("Arrow");
    std::vector<platform::anim::SkeletonGraphic*> graphics;
    // The order of the names fixes the indices used below: 0 is Down, 1 is DownRight and 4 is Up.
    for (const char* name : {"Down", "DownRight", "Right", "UpRight", "Up"}) {
        SceneObject& child = SceneObject::Create(name);
        child.SetParent(&object, false);
        graphics.push_back(&child.AddComponent<platform::anim::SkeletonGraphic>());
    }
    auto& arrow = object.AddComponent<story::ArrowTutorial>();
    EXPECT_FALSE(object.activeSelf());
    using A = story::ArrowTutorial::EArrowType;
    arrow.Play(platform::engine::Bounds({2, 3, 0}, {0, 0, 0}), A::Up);  // empty bounds: at the centre
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(graphics[4]->gameObject().activeSelf());
    EXPECT_FALSE(graphics[0]->gameObject().activeSelf());
    EXPECT_EQ(arrow.RestPoint(), (Vector3{2, 3, 0}));
    // Both start outside the range of the bob, which is 3.0 to 3.2, so the first frame replaces
    // them.
    float highest = 0, lowest = 10;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const Vector3 at = object.transform().position();
        // Up moves along y alone, so x must stay at the centre of the bounds throughout.
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
    }
    EXPECT_NEAR(highest, 3.2f, 0.01f);
    EXPECT_NEAR(lowest, 3.0f, 0.01f);

    arrow.Play(platform::engine::Bounds({0, 0, 0}, {3, 4, 0}), A::DownRight);  // size normalised: (0.6, 0.8)
    // A size of (3, 4) has length 5 and becomes (0.6, 0.8). Down-right goes plus in x and minus in
    // y from the centre at zero, giving (0.6, -0.8).
    EXPECT_EQ(arrow.RestPoint(), (Vector3{0.6f, -0.8f, 0}));
    EXPECT_TRUE(graphics[1]->gameObject().activeSelf());
    arrow.Stop();
    EXPECT_FALSE(object.activeSelf());
    // Stop must hide and freeze all the graphics, not just the one that was playing.
    for (auto* graphic : graphics) {
        EXPECT_FALSE(graphic->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(graphic->timeScale(), 0.0f);
    }
    EXPECT_FALSE(arrow.IsPlaying());
}

TEST_F(TutorialWidgetsTest, AStrokeTurnsSolidOnceFromDottedOnly) {
    SceneObject& object = SceneObject::Create("Stroke");
    auto& stroke = object.AddComponent<story::TutorialStroke>();
    stroke.Construct();
    // Without a Reinitialize there is no dotted state to leave, so the call must do nothing.
    stroke.NextState();  // never spawned
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::None);
    stroke.Reinitialize({1, 2, 0}, {0.8f, 0.8f, 0.8f});
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::Dotted);
    EXPECT_EQ(object.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(object.transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    stroke.NextState();
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::Solid);
    stroke.NextState();
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::Solid);
    // Despawning hides the object and puts the state back to None, so a later NextState is ignored
    // just as it was before the first spawn.
    stroke.OnDespawned();
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::None);
    EXPECT_FALSE(object.activeSelf());
    stroke.NextState();
    EXPECT_EQ(stroke.State(), story::TutorialStroke::EState::None);
}

}  // namespace
}  // namespace story_test
