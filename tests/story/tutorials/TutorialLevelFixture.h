/*
 * Builds a story level with a tutorial window in its container, and gives suites short helpers to
 * open a step, imitate input and count what comes back. BuildTutorialLevel must run first, since
 * `window` is null until then and the helpers go through the level it builds. Args packs a step
 * and Open hands it to the level's window manager, while Press, TapOn and Release fire input
 * signals on the story bus. Subscriptions on that same bus, and the callback packed by Args, feed
 * the counters that tests read.
 */
#pragma once
// The tutorial test level: the story level (workers, interactables, the
// level's window manager) with the tutorial window made by its installer
// from the game's own templates, the input signals the window and the
// handler speak, and recorders of what they fire.

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/ui/UiComponents.h"
#include "story/StoryComponents.h"
#include "story/tutorials/InputBlockedHandler.h"
#include "story/tutorials/TextContent.h"
#include "story/tutorials/TutorialWindow.h"
#include "story/tutorials/TutorialWindowInstaller.h"
#include "tests/story/StoryLevelFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/hints/HideAllHintSignal.h"
#include "ui/windows/base/WindowSignals.h"

#include <any>
#include <string>
#include <vector>

#include <functional>

namespace story_test {

class TutorialLevelFixture : public StoryLevelFixture {
protected:
    using E = story::TutorialWindowEState;
    using A = story::ArrowTutorial::EArrowType;

    // `more` binds what a suite adds to the level's container.
    void BuildTutorialLevel(const Texts& texts, const std::function<void(platform::di::DiContainer&)>& more = {}) {
        platform::ui::RegisterComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
        BuildStory(texts, [this, &more](platform::di::DiContainer& c) {
            // Declares a signal only if the level has not done so already. The pointer argument
            // just carries the type for T to be deduced from; it is null and never dereferenced.
            auto declare = [&c]<class T>(T*) {
                if (!c.Bus().IsDeclared<T>()) c.DeclareSignal<T>();
            };
            declare(static_cast<app::InputFilterSignal*>(nullptr));
            declare(static_cast<app::InputDelaySignal*>(nullptr));
            declare(static_cast<app::InputUIBlockedSignal*>(nullptr));
            declare(static_cast<app::InputUIUnblockedSignal*>(nullptr));
            declare(static_cast<app::InputOutSignal*>(nullptr));
            declare(static_cast<app::HighlightGoalsSignal*>(nullptr));
            declare(static_cast<meta::CancelBonusSignal*>(nullptr));
            // The level canvas's window root, where the game's canvas has it.
            if (auto* canvas = c.TryResolve<ui::UIGameCanvas>(); canvas != nullptr && !canvas->GetChildTransform("UI2022/Windows")) {
                SceneObject& ui2022 = SceneObject::Create("UI2022");
                ui2022.SetParent(&canvas->gameObject(), false);
                SceneObject::Create("Windows").SetParent(&ui2022, false);
            }
            // Kept in a member, so the installer and its settings live on after this lambda
            // returns.
            installer.emplace(story::TutorialWindowInstallerSettings{
                "ui/windows/TutorialWindow", "ui/tutorial/TutorialStroke", "ui/tutorial/TutorialTimebar"});
            c.Install(*installer);
            // Runs last, when the tutorial bindings are already in the container. The test for an
            // empty function is needed because calling one throws.
            if (more) more(c);
        });
        window = &story->Resolve<story::TutorialWindow>();
        auto& bus = story->Bus();
        tokens.push_back(bus.Subscribe<app::InputDelaySignal>([this](const app::InputDelaySignal& s) { delays.push_back(s.Timeout); }));
        tokens.push_back(bus.Subscribe<app::HighlightGoalsSignal>([this] { ++goalHighlights; }));
        // Counts up on a block and down on an unblock, so `blocked` is 0 when they balance.
        // Signals fired while the level was being built are not counted.
        tokens.push_back(bus.Subscribe<app::InputUIBlockedSignal>([this] { ++blocked; }));
        tokens.push_back(bus.Subscribe<app::InputUIUnblockedSignal>([this] { --blocked; }));
    }

    // Opens a step through the level's window manager, as the script steps do.
    void Open(std::vector<std::any> args) { LevelWindows().Show<story::TutorialWindow>(std::move(args)); }
    // The arguments go by position: key, kind, target, arrow, callback, so the first extra lands
    // at index 5. std::any keeps the exact type, so a null target still has to arrive as a
    // SceneObject pointer.
    std::vector<std::any> Args(const std::string& key, E kind, SceneObject* target, A arrow = A::DownRight,
                               std::vector<std::any> extra = {}) {
        std::vector<std::any> args{key, kind, target, arrow, story::TutorialWindow::Callback([this] { ++callbacks; })};
        for (auto& e : extra) args.push_back(std::move(e));
        return args;
    }

    void Press(SceneObject* object) { story->Bus().Fire(app::InputPreDownSignal{object, {}}); }
    void TapOn(SceneObject* object) { story->Bus().Fire(app::InputDownSignal{object, false}); }
    void Release(SceneObject* object) { story->Bus().Fire(app::InputUpSignal{object}); }
    bool Showing() const { return window->IsShowing(); }

    std::optional<story::TutorialWindowInstaller> installer;
    story::TutorialWindow* window = nullptr;
    int callbacks = 0;
    int goalHighlights = 0;
    int blocked = 0;
    std::vector<float> delays;
};

}  // namespace story_test
