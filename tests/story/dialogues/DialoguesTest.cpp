// Dialogues through the common window: lines with and without text, the
// 1 s guard, pictures per speaker, the declined shows, the script action,
// the look-up by group and type, and the after-level dialogue once per
// profile.

#include "app/scenes/SceneManagerSignals.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "story/StoryComponents.h"
#include "story/dialogues/BeforeLevelDialogue.h"
#include "story/dialogues/DialogueAfterLevelHandler.h"
#include "story/dialogues/DialogueSignals.h"
#include "story/dialogues/DialogueSystem.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/dialogues/MenuDialogueSystem.h"
#include "tests/story/StoryLevelFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace story_test {
namespace {

using story::ECharacterAlign;

// Answers picture requests only when told.
class HeldIcons final : public ui::IUIIconLocator {
public:
    // Every request is logged at once, while its answer is held as a closure until AnswerAll. The
    // picture's name is made from the icon's: "rex" is answered with "rex.png".
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override {
        requests.push_back(icon);
        pending.push_back([icon, callback] { callback(icon + ".png"); });
    }
    void AnswerAll() {
        // The list is taken out before the loop, so a callback that asks for another picture adds
        // to a fresh list and does not disturb the one being walked. Its request then waits for
        // the next AnswerAll.
        auto answers = std::exchange(pending, {});
        for (auto& answer : answers) answer();
    }
    // The remaining requests are neither recorded nor answered; dialogues are expected to ask by
    // string only.
    void GetResourceIconAsync(level::EResourceType, SpriteCallback) override {}
    void GetGoalIconAsync(level::IGoal&, SpriteCallback) override {}
    void GetGoalIconAsync(const std::string&, SpriteCallback) override {}
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback) override {}
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback) override {}
    void GetWorkerIconAsync(level::EWorkerType, SpriteCallback) override {}
    void GetHintIconAsync(ui::UIHintType, SpriteCallback) override {}
    void GetFlyingResourceIconAsync(level::EResourceType, int, SpriteCallback) override {}
    void GetFlyingResourceGoldIconAsync(level::EResourceType, int, SpriteCallback) override {}
    void GetResourceIconMiniAsync(level::EResourceType, SpriteCallback) override {}
    void GetResourceTapIconAsync(level::EResourceType, SpriteCallback) override {}
    void GetOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, SpriteCallback) override {}
    void GetCustomOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, level::CustomOutlineType,
                                   SpriteCallback) override {}
    void GetItemIconAsync(meta::EItemType, SpriteCallback) override {}

    // Keeps the whole history, so a test can count how often a speaker's picture was asked for;
    // AnswerAll does not clear it.
    std::vector<std::string> requests;
    std::vector<std::function<void()>> pending;
};

// The title key is derived from the speaker: "ann" gives "ann.name", whose text is "Ann".
story::DialogueNode Node(std::string line, std::string character, ECharacterAlign align = ECharacterAlign::Left) {
    // Built before the return, because the return moves the character's string away.
    const std::string title = character + ".name";
    return {std::move(line), std::move(character), align, title};
}

// Adds the dialogue window and its data to the story container. Tests open dialogues through the
// common window manager, then follow them by the callback count and by the open and close signals.
class DialoguesTest : public StoryLevelFixture {
protected:
    void SetUp() override {
        // The window's template names its components by type, such as "Image" and
        // "DialogueWindow". These types have to be registered before BuildStory, which creates the
        // window while building the container.
        platform::ui::RegisterComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
        story::DialogueAsset asset;
        // "intro" mixes two nodes without text, two spoken by rex and one by ann on the right,
        // which covers dropping, a repeated speaker and a change of side. "silent" has nothing to
        // say at all, since "d.none" is not among the texts below.
        asset.Dialogues = {
            {"intro", {Node("d.none", "rex"), Node("d.none2", "rex"), Node("d.hi", "rex"), Node("d.yo", "rex"),
                       Node("d.bye", "ann", ECharacterAlign::Right)}},
            {"silent", {Node("d.none", "rex")}},
        };
        // Has to be filled before BuildStory, whose hook dereferences it to bind it.
        dialogues.emplace(std::move(asset));
        BuildStory({{"d.hi", "Hi"}, {"d.yo", "Yo"}, {"d.bye", "Bye"}, {"rex.name", "Rex"}, {"ann.name", "Ann"}},
                   [this](platform::di::DiContainer& c) {
                       c.DeclareSignal<story::DialogueWindowChangedSignal>();
                       c.Bind<story::DialogueSystem>().FromInstance(*dialogues);
                       c.Bind<ui::IUIIconLocator>().FromInstance(icons);
                       c.Bind<story::DialogueWindow, platform::di::IInitializable, platform::di::IDisposable>()
                           .FromMethod([](platform::di::DiContainer& container) -> story::DialogueWindow& {
                               // The underscored fields are paths from the root object down
                               // through the children's names. "DialogueWindow/Left/Name/Text"
                               // goes through Left and Name to the Text object, so renaming a
                               // child means changing its path as well.
                               const auto kWindow = platform::engine::Template::Parse(R"({"objects": [
                                 {"name": "DialogueWindow", "components": [{"type": "DialogueWindow",
                                   "_leftContent": "DialogueWindow/Left", "_rightContent": "DialogueWindow/Right",
                                   "_leftCharacter": "DialogueWindow/Left/Picture",
                                   "_rightCharacter": "DialogueWindow/Right/Picture",
                                   "_leftTitleText": "DialogueWindow/Left/Name/Text",
                                   "_rightTitleText": "DialogueWindow/Right/Name/Text",
                                   "_dialogueText": "DialogueWindow/Line"}],
                                  "children": [
                                   {"name": "Left", "children": [{"name": "Picture", "components": [{"type": "Image"}]},
                                     {"name": "Name", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
                                   {"name": "Right", "children": [{"name": "Picture", "components": [{"type": "Image"}]},
                                     {"name": "Name", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
                                   {"name": "Line", "components": [{"type": "Text"}]}]}]})", "dialogue");
                               return *container.InstantiatePrefab(kWindow).GetComponent<story::DialogueWindow>();
                           })
                           .AsSingle()
                           .NonLazy();
                   });
        window = &story->Resolve<story::DialogueWindow>();
        // Each change is noted as a word, so a test can compare the whole order of opens and
        // closes in one step.
        changed = story->Bus().Subscribe<story::DialogueWindowChangedSignal>(
            [this](const story::DialogueWindowChangedSignal& s) { heard.push_back(s.Flag ? "open" : "close"); });
    }

    void Open(const std::string& id) {
        story::DialogueWindow::WindowParams params;
        params.Id = id;
        params.Callback = [this] { ++callbacks; };
        // The parameters travel as std::any, and a cast out of it matches the exact type only.
        // Passing anything but the window's own WindowParams would not be recognised.
        Common().Show<story::DialogueWindow>({std::any(params)});
    }
    // The common manager, as opposed to the level's manager that LevelWindows returns.
    ui::WindowManager& Common() { return story->Resolve<ui::WindowManager>(); }

    std::optional<story::DialogueSystem> dialogues;
    HeldIcons icons;
    story::DialogueWindow* window = nullptr;
    int callbacks = 0;
    std::vector<std::string> heard;
    // Declared after the list its handler writes to, so the subscription ends before the list is
    // destroyed.
    platform::signals::SubscriptionToken changed;
};

TEST_F(DialoguesTest, LinesWithoutTextAreDroppedAndTapsWithinASecondIgnored) {
    // Of the five nodes three remain: "Hi" and "Yo" by rex, then "Bye" by ann. The test therefore
    // taps three times with effect: two taps move on and the third closes.
    Open("intro");
    ASSERT_TRUE(window->IsShowing());
    EXPECT_EQ(window->CurrentLine(), "Hi");  // the first two nodes have no text
    EXPECT_EQ(window->CurrentTitle(), "Rex");
    window->OnNextClick();  // too soon
    EXPECT_EQ(window->CurrentLine(), "Hi");
    // A little over the 1 s guard, so that rounding in the frame times cannot make the tap count
    // as too early.
    StepSeconds(1.1f);
    window->OnNextClick();
    EXPECT_EQ(window->CurrentLine(), "Yo");
    // Two lines have been shown by now, but the picture is requested only when the speaker
    // changes.
    EXPECT_EQ(icons.requests, (std::vector<std::string>{"rex"}));  // same speaker: asked once
    StepSeconds(1.1f);
    window->OnNextClick();
    EXPECT_EQ(window->CurrentAlign(), ECharacterAlign::Right);
    EXPECT_EQ(window->CurrentTitle(), "Ann");
    EXPECT_EQ(icons.requests, (std::vector<std::string>{"rex", "ann"}));
    // Both held requests are answered here, rex's before ann's, while ann's line is on screen.
    icons.AnswerAll();
    EXPECT_EQ(window->CurrentPicture(), "ann.png");  // rex's late answer was for a line shown before
    StepSeconds(1.1f);
    // There is no line left, so this tap starts the hiding. The callback and the "close" signal
    // are checked once the animation has had its time.
    window->OnNextClick();
    StepSeconds(1.0f);  // the hide animation
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));
}

TEST_F(DialoguesTest, ADialogueWithoutTextOrUnknownClosesAtOnceAndRunsItsCallback) {
    auto logs = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(logs);
    // Every node is dropped, so there is no line to show. The callback has to run inside the call,
    // as no frame is stepped before the check.
    Open("silent");
    EXPECT_EQ(callbacks, 1);
    Open("no.such.dialogue");  // a content error, logged
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(window->IsShowing());
    // Ending at once must also leave nothing behind: a window still counted as showing, or a pause
    // still held, would stop the level.
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_FALSE(Paused());
    bool logged = false;
    for (const auto& entry : logs->entries) logged |= entry.message.find("No found dialogue no.such.dialogue") != std::string::npos;
    EXPECT_TRUE(logged);

    // A script waiting on such a dialogue goes on.
    auto& fsm = Script(R"({"states": [{"name": "Talk", "actions": [{"type": "OpenDialogue", "DialogueId": "no.such"}],
                           "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    // The action waits for the dialogue's callback. If an unknown dialogue did not run it, the
    // machine would stay in "Talk" for good.
    Step(2);
    EXPECT_EQ(StateOf(fsm), "After");
}

TEST_F(DialoguesTest, OpenDialogueFinishesWhenTheDialogueWasSkipped) {
    auto& fsm = Script(R"({"states": [{"name": "Talk", "actions": [{"type": "OpenDialogue", "DialogueId": "intro"}],
                           "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    Step();
    ASSERT_TRUE(window->IsShowing());
    // Skipping obeys the same guard as tapping. The state checked after the wait shows that this
    // early click did not end the dialogue.
    window->OnSkipClick();  // too soon
    StepSeconds(1.1f);
    EXPECT_EQ(StateOf(fsm), "Talk");
    window->OnSkipClick();
    // The action finishes with the end of the hide animation, so the state is read only after that
    // second.
    StepSeconds(1.0f);
    EXPECT_EQ(StateOf(fsm), "After");
}

// A plain table test without a scene: the look-up works on the lists alone.
TEST(MenuDialogueSystemTest, LooksUpByGroupLevelConditionAndType) {
    using story::MenuDialogueCondition;
    using save::ELevelType;
    story::MenuDialogueSystem::Lists lists;
    // Lists are indexed by group: 0 for A, 1 for B and 2 for C. The three entries share level 5
    // and differ only in type or condition, so each of these has to take part in the match.
    lists[0] = {{"a5", 5, story::EEventLevelType::Linear, MenuDialogueCondition::AfterLevel},
                {"a5b", 5, story::EEventLevelType::Linear, MenuDialogueCondition::BeforeLevel},
                {"h5", 5, story::EEventLevelType::Halloween, MenuDialogueCondition::AfterLevel}};
    // List 1 stays empty, which makes group B the case where nothing is found.
    lists[2] = {{"c5", 5, story::EEventLevelType::Linear, MenuDialogueCondition::AfterLevel}};
    story::MenuDialogueSystem system(lists);
    struct Case {
        int level;
        MenuDialogueCondition condition;
        core::GameLevelGroup group;
        ELevelType type;
        const char* expected;  // "" for none
    };
    // A type without a list entry of its own, here Strike5, gets the linear dialogue "a5", while
    // Halloween gets its own "h5". Group 9 does not exist and falls back to the first list. The
    // level has to match exactly: level 6 finds nothing, although level 5 has entries.
    const std::vector<Case> cases = {
        {5, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::A, ELevelType::Current, "a5"},
        {5, MenuDialogueCondition::BeforeLevel, core::GameLevelGroup::A, ELevelType::Current, "a5b"},
        {5, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::A, ELevelType::Halloween, "h5"},
        {5, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::A, ELevelType::Strike5, "a5"},
        {5, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::C, ELevelType::Current, "c5"},
        {5, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::B, ELevelType::Current, ""},
        {5, MenuDialogueCondition::AfterLevel, static_cast<core::GameLevelGroup>(9), ELevelType::Current, "a5"},
        {6, MenuDialogueCondition::AfterLevel, core::GameLevelGroup::A, ELevelType::Current, ""},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so an id found earlier cannot pass for a result.
        std::string id;
        const bool found = system.TryGetDialogue(c.level, c.condition, c.group, id, c.type);
        EXPECT_EQ(found ? id : std::string(), c.expected) << c.level << " " << static_cast<int>(c.group);
    }
}

TEST_F(DialoguesTest, TheAfterLevelDialoguePlaysOncePerProfile) {
    story::MenuDialogueSystem::Lists lists;
    lists[0] = {{"intro", 5, story::EEventLevelType::Linear, story::MenuDialogueCondition::AfterLevel}};
    story::MenuDialogueSystem menu(lists);
    story::DialogueAfterLevelHandler handler(story->Bus(), menu, saves, Common(), nullptr);
    // The handler listens to the bus from here on, so it has to be initialized before the first
    // scene signal.
    handler.Initialize();
    // The profile holds the level to be played next, so the look-up uses one less: 6 finds the
    // entry for level 5.
    saves.profile.SetCurrentLevel(6);  // level 6 is next: the dialogue after level 5
    story->Bus().Fire(app::SceneLoadedSignal{app::EScene::Level});
    EXPECT_FALSE(window->IsShowing());  // only the menu counts
    story->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    ASSERT_TRUE(window->IsShowing());
    // The key is the dialogue's id with "_done" added. It is written when the dialogue ends, not
    // when it opens, so one that is interrupted would play again.
    EXPECT_FALSE(saves.profile.Has("intro_done"));  // not read yet
    StepSeconds(1.1f);
    window->OnSkipClick();
    StepSeconds(1.0f);
    EXPECT_TRUE(saves.profile.Get<bool>("intro_done", false));
    story->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    EXPECT_FALSE(window->IsShowing());
    // Both handlers would share this bus, so the first has to stop listening before the second is
    // tried; otherwise the last check could not tell which one answered.
    handler.Dispose();

    // The app starts again on the stored profile: still read.
    const std::string stored = saves.profile.GetJson();
    // Only the JSON text passes from the old profile to the new one, so the mark has to survive
    // being stored and loaded.
    test_support::ProfileSaveManager restarted;
    restarted.profile.LoadFromJSON(stored);
    story::DialogueAfterLevelHandler again(story->Bus(), menu, restarted, Common(), nullptr);
    again.Initialize();
    story->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    EXPECT_FALSE(window->IsShowing());
    again.Dispose();
}

TEST_F(DialoguesTest, TheBriefingsBeforeLevelDialogueIsLookedUpInTheMenuListsAndEndsWithTheWindow) {
    story::MenuDialogueSystem::Lists lists;
    // The unwanted after-level entry comes first on purpose: a look-up that ignored the condition
    // would return "after".
    lists[1] = {{"after", 3, story::EEventLevelType::Linear, story::MenuDialogueCondition::AfterLevel},
                {"intro", 3, story::EEventLevelType::Linear, story::MenuDialogueCondition::BeforeLevel}};
    story::MenuDialogueSystem menu(lists);
    story::BeforeLevelDialogue before(menu, Common(), nullptr);
    std::string id;
    // Group A reads list 0, which is empty here; the same question for group B reads list 1 and
    // succeeds.
    EXPECT_FALSE(before.TryGetDialogue(3, core::GameLevelGroup::A, save::ELevelType::Current, id));
    ASSERT_TRUE(before.TryGetDialogue(3, core::GameLevelGroup::B, save::ELevelType::Current, id));
    EXPECT_EQ(id, "intro") << "the before-level entry, not the after-level one listed first";
    int ends = 0;
    // The callback is handed on to the window, so it runs once the hiding is over and not at the
    // click.
    before.ShowDialogue(id, [&ends] { ++ends; });
    ASSERT_TRUE(window->IsShowing());
    StepSeconds(1.1f);
    window->OnSkipClick();
    StepSeconds(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window->IsShowing());
}

}  // namespace
}  // namespace story_test
