// The comics switcher and its panels on a fake clock: the show's timeline of
// music, fades and panels, the two-tap skip, the panels' pace from their
// sounds (a clip without length keeps its pace), where the end leads the
// first time and afterwards, and that a switcher destroyed before its end
// changes nothing.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/RegisterAudioComponents.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/comics/ComicsFrame.h"
#include "ui/menu/comics/ComicsSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using platform::engine::SceneObject;
using save::GameState;

// Looks nothing up: it echoes the key, so a test can tell text the switcher asked for from the
// "Skip" written in the template, and can see which key was asked for.
class ComicsSwitcherTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return "text of " + std::string(key); }
    // The arguments are ignored, so both overloads give the same text for a key.
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

// A panel "P<i>" with an animation of `length` seconds and its own sound source.
std::string ComicsSwitcherPanel(int i, float length, bool fadeIn, bool fadeOut, bool enableOnStart = false) {
    // The name comes from the index and is used twice: for the object and in the path "Comic/P<i>"
    // to its own sound. A panel therefore resolves its sound only directly under a root named
    // "Comic".
    const std::string name = "P" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "state": "Show", "length": )" +
           std::to_string(length) + R"(}, {"type": "AudioSource"}, {"type": "ComicsFrame", "_audio": "Comic/)" + name +
           R"(", "_isNeedFadeIn": )" + (fadeIn ? "true" : "false") + R"(, "_isNeedFadeOut": )" +
           (fadeOut ? "true" : "false") + R"(, "EnableOnSceneStart": )" + (enableOnStart ? "true" : "false") + "}]}";
}

// Builds a comic from a template, runs it frame by frame and records its effects instead of
// carrying them out. State changes go to `states`, saves to `saves` and events to `analytics`. A
// test calls Make first, since the helpers below reach the panels through `comicRoot`, which Make
// sets.
class ComicsSwitcherTest : public test_support::HostFixture {
protected:
    // The component types are registered here because the templates name them as strings. The
    // managers are bound as the fixture's own members, so a test reads back the same objects the
    // switcher wrote to.
    ComicsSwitcherTest() {
        platform::ui::RegisterComponents(host().Components());
        fx::RegisterAudioComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        container.Bind<core::ILocalizationSystem>().FromInstance(texts);
        container.Build();
    }

    // The comic with its panels (their names in "Comics"); `clips` sets the
    // panels' sounds before they wake.
    ui::ComicsSwitcher& Make(const std::vector<std::string>& panels,
                             const std::vector<platform::audio::AudioClipPtr>& clips = {}) {
        // For two panels `names` becomes "Comic/P0", "Comic/P1", each in quotes, and `children`
        // holds both panels, each followed by a comma. That trailing comma is valid because Music
        // follows in the list. Without panels both stay empty and "Comics" is an empty array.
        std::string names, children;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            names += std::string(i == 0 ? "" : ", ") + "\"Comic/P" + std::to_string(i) + "\"";
            children += panels[i] + ", ";
        }
        // The starting values differ from what the switcher should set: the fade has alpha 0.25,
        // neither clear nor opaque, and the skip text is filled and visible. A switcher that left
        // them alone would fail the checks. The FadeTime of 0.6 s is the base of the times worked
        // out in the tests.
        const auto comic = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Comic", "components": [{"type": "Canvas"},
              {"type": "ComicsSwitcher", "Comics": [)" + names + R"(], "Music": "Comic/Music", "_fade": "Comic/Fade",
               "_nextButton": "Comic/Next", "SkipText": "Comic/Skip", "FadeTime": 0.6}],
              "children": [)" + children + R"({"name": "Music", "components": [{"type": "AudioSource"}]},
                {"name": "Fade", "components": [{"type": "Image", "color": [0, 0, 0, 0.25]}]},
                {"name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]},
                {"name": "Skip", "components": [{"type": "Text", "text": "Skip", "color": [1, 1, 1, 1]}]}]}]})",
            "comic");
        // The comic is built under an inactive holder so that its components do not wake yet. A
        // panel takes its pace from its clip on waking, so the clips have to be set before the
        // holder is activated; set later, they would leave the speed unchanged.
        SceneObject& holder = SceneObject::Create("Holder");
        holder.SetActive(false);
        SceneObject& root = container.InstantiatePrefab(comic, &holder);
        // Clips match panels by index. The list may be shorter than the panels, and a null entry
        // leaves that panel's source without a clip. It must not be longer, since Part
        // dereferences what it finds.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (clips[i] != nullptr) Part(root, "P" + std::to_string(i)).GetComponent<platform::audio::AudioSource>()->SetClip(clips[i]);
        }
        // A minute of music outlasts the shows played here, so a source that is no longer playing
        // was stopped by the switcher and did not run out.
        Part(root, "Music").GetComponent<platform::audio::AudioSource>()->SetClip(
            platform::audio::AudioClip::CreateSilent("music", 60));
        holder.SetActive(true);
        // A second Make overwrites both pointers. Destroy the earlier holder first, or its comic
        // lives on with nothing in the fixture pointing to it.
        comicRoot = &root;
        this->holder = &holder;
        auto& switcher = *root.GetComponent<ui::ComicsSwitcher>();
        // Replaces the state change with a recorder. It has to be in place before StartComics
        // leads to an end.
        switcher.changeStateTo = [this](GameState state) { states.push_back(state); };
        return switcher;
    }
    // A path that does not exist is dereferenced as null, so a panel must not be looked up again
    // after it was destroyed.
    static SceneObject& Part(SceneObject& root, const std::string& path) { return *root.Find(path); }
    SceneObject& Part(const std::string& path) { return Part(*comicRoot, path); }
    ui::ComicsFrame& Frame(int i) { return *Part("P" + std::to_string(i)).GetComponent<ui::ComicsFrame>(); }
    platform::engine::Animator& AnimatorOf(int i) {
        return *Part("P" + std::to_string(i)).GetComponent<platform::engine::Animator>();
    }
    // 1 means the screen is fully covered, 0 that the panels are in clear view.
    float FadeAlpha() { return Part("Fade").GetComponent<platform::ui::Image>()->color().a; }
    platform::ui::Text& Skip() { return *Part("Skip").GetComponent<platform::ui::Text>(); }
    platform::audio::AudioSource& Music() { return *Part("Music").GetComponent<platform::audio::AudioSource>(); }
    void Tap() { ASSERT_TRUE(Part("Next").GetComponent<platform::ui::Button>()->Press()); }
    // Frames until the state changed (or `limit` seconds); the seconds they took.
    float SecondsToTheEnd(float limit = 30) {
        // One frame is a 60th of a second. With the default limit the loop gives up after 1800
        // frames and returns 30, with `states` still empty. If a state is already recorded it
        // returns 0 at once, so clear `states` before timing a second show.
        int frames = 0;
        while (states.empty() && frames < limit * 60) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }

    platform::di::DiContainer container;
    test_support::ProfileSaveManager saves;
    test_support::AnalyticsWire analytics;
    ComicsSwitcherTexts texts;
    std::vector<GameState> states;
    SceneObject* comicRoot = nullptr;
    SceneObject* holder = nullptr;
};

// The speed is the animation's length divided by the sound's: 2 / 4 gives 0.5 and 2 / 1 gives 2.
// The clip with no samples has length 0 and cannot be divided by, and the third panel has no clip;
// both keep speed 1.
TEST_F(ComicsSwitcherTest, PanelsWaitHiddenAndTakeTheirPaceFromTheirSounds) {
    Make({ComicsSwitcherPanel(0, 2, false, false), ComicsSwitcherPanel(1, 2, false, false),
          ComicsSwitcherPanel(2, 2, false, false, true), ComicsSwitcherPanel(3, 2, false, false)},
         {platform::audio::AudioClip::CreateSilent("long", 4), platform::audio::AudioClip::Create("empty", 0, 1, 44100),
          nullptr, platform::audio::AudioClip::CreateSilent("short", 1)});
    EXPECT_FLOAT_EQ(AnimatorOf(0).speed(), 0.5f) << "a 2 s animation over a 4 s sound plays at half speed";
    EXPECT_FLOAT_EQ(AnimatorOf(1).speed(), 1.0f) << "a clip without length keeps the animation's own pace";
    EXPECT_FLOAT_EQ(AnimatorOf(2).speed(), 1.0f);
    EXPECT_FLOAT_EQ(AnimatorOf(3).speed(), 2.0f);
    // P2 is left out because it alone sets EnableOnSceneStart. That flag affects visibility only:
    // its animator is off like the others.
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(Part("P" + std::to_string(i)).activeSelf()) << i;
        EXPECT_FALSE(AnimatorOf(i).enabled()) << i;
    }
    EXPECT_TRUE(Part("P2").activeSelf()) << "EnableOnSceneStart keeps it visible";
    EXPECT_FALSE(AnimatorOf(2).enabled());

    // Playing: shown, its sound on, finished at 90 % of its (slowed) animation.
    Frame(0).Play();
    EXPECT_TRUE(Part("P0").activeSelf());
    EXPECT_TRUE(Part("P0").GetComponent<platform::audio::AudioSource>()->isPlaying());
    // At speed 0.5 the 2 s animation takes 4 s, and 90 % of that is 3.6 s. The checks sit on
    // either side, at 3.55 s and 3.65 s.
    const int framesTo90 = StepSeconds(3.55f);  // 0.9 x 4 s less a little
    EXPECT_TRUE(Frame(0).IsPlaying()) << "after " << framesTo90 << " frames";
    StepSeconds(0.1f);
    EXPECT_FALSE(Frame(0).IsPlaying());
    // Stop undoes everything Play switched on: the object, the animator and the sound.
    Frame(0).Stop();
    EXPECT_FALSE(Part("P0").activeSelf());
    EXPECT_FALSE(AnimatorOf(0).enabled());
    EXPECT_FALSE(Part("P0").GetComponent<platform::audio::AudioSource>()->isPlaying());
}

// Expected timeline: opaque until 1 s; P0 until 2.8 s, with its 0.6 s fade-in running meanwhile;
// P1 for 0.9 s until 3.7 s; its fade-out until 4.3 s; then 0.3 s of music fade. The steps below
// add up to 0.9, 1.1, 1.8, 2.6, 2.9 and 3.8 s.
TEST_F(ComicsSwitcherTest, TheShowFadesBetweenPanelsAndTheFirstEndLeadsIntoTheLevelThenTheMenu) {
    auto& switcher = Make({ComicsSwitcherPanel(0, 2, true, false), ComicsSwitcherPanel(1, 1, false, true)});
    EXPECT_EQ(Skip().text(), "") << "built: the skip text emptied and transparent";
    EXPECT_FLOAT_EQ(Skip().color().a, 0.0f);
    Step();
    EXPECT_TRUE(states.empty()) << "idle until started";

    switcher.StartComics();
    // The second call during a show must change nothing. A second run would show up below as
    // another state, save or event.
    switcher.StartComics();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    StepSeconds(0.9f);
    EXPECT_FALSE(Part("P0").activeSelf()) << "the first second is opaque";
    StepSeconds(0.2f);
    EXPECT_TRUE(Part("P0").activeSelf());
    EXPECT_GT(FadeAlpha(), 0.0f) << "fading in over 0.6 s";
    // At 1.8 s the fade-in, due to end at 1.6 s, is over while P0 still plays.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    StepSeconds(0.8f);  // 2.6 s
    EXPECT_TRUE(Part("P0").activeSelf());
    StepSeconds(0.3f);  // 2.9 s: the first panel ended at 1 + 0.9 x 2 s
    EXPECT_FALSE(Part("P0").activeSelf());
    EXPECT_TRUE(Part("P1").activeSelf());
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "no fade-in: at once";
    StepSeconds(0.9f);  // 3.8 s: the second ended at 2.8 + 0.9 s and fades out
    EXPECT_TRUE(Part("P1").activeSelf()) << "shown during its fade-out";
    EXPECT_GT(FadeAlpha(), 0.0f);
    // The rest of its 0.6 s fade-out, a frame, 0.3 s of music fade.
    const float rest = SecondsToTheEnd();
    // At 3.8 s about 0.1 s of the fade-out has passed, which leaves 0.5 s, and the music fade adds
    // 0.3 s. The tolerance covers between three and four frames.
    EXPECT_NEAR(rest, 0.5f + 0.3f, 0.06f);
    EXPECT_EQ(states, (std::vector{GameState::LevelLoading}));
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_FALSE(Music().isPlaying()) << "stopped when its fade ended";
    EXPECT_FALSE(switcher.IsShowing());
    EXPECT_TRUE(saves.profile.GetFirstEventLoaded());
    EXPECT_EQ(saves.saves, (std::vector<bool>{false})) << "saved at the end of the frame";
    EXPECT_EQ(analytics.Lines(), (std::vector<std::string>{"FirstInteractionLoaded"}));

    // Every later comic returns to the menu, with no event and no save.
    platform::engine::Object::Destroy(holder);
    Step();
    // Without this SecondsToTheEnd would see the first show's state and return before the second
    // show had run.
    states.clear();
    // The new switcher gets the same `saves`, where the first-event flag is now set, and that is
    // what sends this end to the menu.
    Make({ComicsSwitcherPanel(0, 0.5f, false, false)}).StartComics();
    SecondsToTheEnd();
    EXPECT_EQ(states, (std::vector{GameState::Menu}));
    EXPECT_EQ(saves.saves.size(), 1u);
    EXPECT_EQ(analytics.Lines().size(), 1u);
}

// Both panels last 10 s, far longer than the steps taken here, so whatever ends early was ended by
// the skip.
TEST_F(ComicsSwitcherTest, TheFirstTapShowsTheSkipTextAndTheSecondSkips) {
    auto& switcher = Make({ComicsSwitcherPanel(0, 10, false, true), ComicsSwitcherPanel(1, 10, false, false)});
    switcher.StartComics();
    StepSeconds(2);
    Tap();
    EXPECT_EQ(Skip().text(), "text of ui.common.skip");
    EXPECT_FALSE(switcher.SkipFlag());
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Skip().color().a, 1.0f) << "faded in over 0.5 s";
    EXPECT_TRUE(Frame(0).IsPlaying()) << "one tap only shows the text";
    EXPECT_TRUE(states.empty());

    Tap();
    EXPECT_TRUE(switcher.SkipFlag());
    Step();
    EXPECT_FALSE(Part("P0").activeSelf()) << "stopped at the next check, no fade-out wait";
    // 0.6 / 1.5 is 0.4 s, so the skip text is gone at 0.45 s while the screen is still fading to
    // opaque.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Skip().color().a, 0.0f) << "faded out over 0.6 / 1.5 s";
    const float rest = SecondsToTheEnd();
    // Of the 0.6 s screen fade 0.45 s has passed, which leaves 0.15 s before the 0.3 s music fade.
    EXPECT_NEAR(rest, 0.15f + 0.3f, 0.06f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_FALSE(Part("P1").activeSelf()) << "the skip leaves the loop";
    // The template's own start already counts as one play, so a panel the show had reached would
    // count more.
    EXPECT_EQ(AnimatorOf(1).playCount(), 1) << "only the document's own start";
    EXPECT_EQ(states, (std::vector{GameState::LevelLoading}));
}

TEST_F(ComicsSwitcherTest, WithoutPanelsTheMusicStartsAndTheScreenStaysOpaqueUntilItLeaves) {
    auto& switcher = Make({});
    switcher.StartComics();
    EXPECT_TRUE(Music().isPlaying());
    const float seconds = SecondsToTheEnd();
    // The opening opaque second, one frame, then the music's fade.
    EXPECT_NEAR(seconds, 1.0f + 1.0f / 60 + 0.3f, 0.04f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_EQ(states, (std::vector{GameState::LevelLoading}));
}

TEST_F(ComicsSwitcherTest, ASwitcherDestroyedBeforeItsEndChangesNothing) {
    // The 0.5 s panel runs from 1 s to 1.45 s, and the music fade then lasts until about 1.77 s.
    // So 0.5 s falls into the opening and 1.7 s just before the end.
    for (const float destroyAfter : {0.5f, 1.7f}) {  // during the show; during the music's fade-out
        SCOPED_TRACE(destroyAfter);
        states.clear();
        auto& switcher = Make({ComicsSwitcherPanel(0, 0.5f, false, false)});
        switcher.StartComics();
        StepSeconds(destroyAfter);
        ASSERT_TRUE(states.empty());
        // The switcher already reports that it is not showing while its music fades, although the
        // state change is still to come.
        EXPECT_EQ(switcher.IsShowing(), destroyAfter < 1.0f);
        platform::engine::Object::Destroy(holder);
        // Two seconds is more than either run had left, about 1.27 s and 0.07 s, so a show that
        // had survived would have reached its state change.
        StepSeconds(2);
        EXPECT_TRUE(states.empty()) << "no state change after the switcher went";
        EXPECT_FALSE(saves.profile.GetFirstEventLoaded());
        EXPECT_TRUE(analytics.Lines().empty());
    }
}

TEST_F(ComicsSwitcherTest, APanelDestroyedDuringTheShowCountsAsEnded) {
    auto& switcher = Make({ComicsSwitcherPanel(0, 10, false, true), ComicsSwitcherPanel(1, 0.5f, false, false)});
    switcher.StartComics();
    StepSeconds(2);
    ASSERT_TRUE(Part("P0").activeSelf());
    platform::engine::Object::Destroy(&Part("P0"));
    // P0 asks for a fade-out, yet P1 is up within two frames: a destroyed panel is not faded out
    // either.
    Step(2);
    EXPECT_TRUE(Part("P1").activeSelf()) << "the next panel plays";
    SecondsToTheEnd();
    EXPECT_EQ(states, (std::vector{GameState::LevelLoading}));
}

}  // namespace
}  // namespace ui_test
