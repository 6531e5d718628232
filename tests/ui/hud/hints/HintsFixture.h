/*
 * Gives hint tests a built container, a canvas to show bubbles on, providers they can place, and
 * icons that arrive on demand. SetUp declares the signals, binds services and doubles, builds the
 * scene and then the container, so the accessors work only after it. Icon requests from the
 * bubbles go to the shared locator, where resource, worker and hint icons wait until AnswerAll is
 * called. The game state is shared too: ChangeGameState updates it and tells the listeners in one
 * step.
 */
#pragma once
// The level's hint system on the shipped templates: an overlay HUD canvas
// (world points are screen pixels) on a 1080 x 1920 screen with its "Hints"
// child, the hint installer with its shipped asset, and an icon locator that
// answers later, when the test says, with "art:<request>" names.

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/level/tasks/support/TaskLevelFixture.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/hud/hints/UIHintManagerInstaller.h"
#include "ui/windows/managers/WindowManager.h"

#include "core/text/EnumInfo.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hints_test {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using ui::UIHintType;

// Splits requests in two groups. Resource, worker and hint icons are queued, so a test can look at
// a bubble before its art arrives; the other kinds are answered with an empty sprite before the
// call returns.
class ArtLocator final : public ui::IUIIconLocator {
public:
    // The request text is a prefix and the enum's name, so the sprite later reads "art:resource:"
    // followed by that name. The prefix keeps resources and workers apart.
    void GetResourceIconAsync(level::EResourceType type, SpriteCallback done) override {
        Ask("resource:" + core::EnumToString(type), std::move(done));
    }
    void GetGoalIconAsync(level::IGoal&, SpriteCallback done) override { done({}); }
    void GetGoalIconAsync(const std::string&, SpriteCallback done) override { done({}); }
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback done) override { done({}); }
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback done) override { done({}); }
    void GetWorkerIconAsync(level::EWorkerType type, SpriteCallback done) override {
        Ask("worker:" + core::EnumToString(type), std::move(done));
    }
    void GetIconToStringAsync(const std::string&, SpriteCallback done) override { done({}); }
    // Unlike the other queued kinds this has no prefix: the text is the names of the type's flags
    // as they are.
    void GetHintIconAsync(UIHintType type, SpriteCallback done) override {
        Ask(ui::HintTypeFlagNames(type), std::move(done));
    }
    void GetFlyingResourceIconAsync(level::EResourceType, int, SpriteCallback done) override { done({}); }
    void GetFlyingResourceGoldIconAsync(level::EResourceType, int, SpriteCallback done) override { done({}); }
    void GetResourceIconMiniAsync(level::EResourceType, SpriteCallback done) override { done({}); }
    void GetResourceTapIconAsync(level::EResourceType, SpriteCallback done) override { done({}); }
    void GetOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, SpriteCallback done) override { done({}); }
    void GetCustomOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, level::CustomOutlineType,
                                   SpriteCallback done) override {
        done({});
    }
    void GetItemIconAsync(meta::EItemType, SpriteCallback done) override { done({}); }

    // Answers every waiting request ("art:<request>"); the callbacks may ask again.
    void AnswerAll() {
        // Takes the queue away before calling back. A callback that asks again would otherwise
        // grow the vector during the loop and invalidate its iterators; now the new request waits
        // for the next AnswerAll.
        auto waiting = std::move(pending);
        // A moved-from vector is valid but its content is unspecified, so it is cleared to be
        // surely empty.
        pending.clear();
        // Here asked is the text of one request and hides the member list of the same name.
        for (auto& [asked, done] : waiting) done("art:" + asked);
    }

    // Requests still without an answer, oldest first; AnswerAll calls them back in this order.
    std::vector<std::pair<std::string, SpriteCallback>> pending;
    // The full history of queued requests. AnswerAll does not shorten it, so tests can check what
    // was asked at any time.
    std::vector<std::string> asked;

private:
    void Ask(std::string what, SpriteCallback done) {
        // Copied before the next line moves the text away; in the other order an unspecified
        // string would be recorded.
        asked.push_back(what);
        pending.emplace_back(std::move(what), std::move(done));
    }
};

// A provider whose four anchors are screen points set by the test.
class Provider final : public tasks_test::FakeTarget, public ui::IHintProvider {
public:
    bool IsShowingHint() override { return true; }
    void OnHintShown(ui::UIHint* hint) override {
        if (hint != nullptr) hint->FitToScreen();
    }
    // The enum's value is the index, so the array's order has to follow the enum's, and a value
    // outside 0 to 3 would read past the end.
    Vector3 GetHintPosition(level::EHintPositionType side) override { return anchors[static_cast<int>(side)]; }
    // Puts the four anchors on one point, so that choosing another side does not move the bubble.
    void AllAt(const Vector3& point) {
        for (Vector3& anchor : anchors) anchor = point;
    }
    // The defaults sit around x 540, the middle of the 1080 wide screen: right and left are 60
    // pixels off it, and down is 100 below up.
    Vector3 anchors[4] = {{540, 900, 0}, {600, 900, 0}, {540, 800, 0}, {480, 900, 0}};  // up, right, down, left
};

// Owns the container and the doubles bound into it; tests derive from it and make their providers
// with MakeProvider.
class HintsFixture : public test_support::HostFixture {
protected:
    void SetUp() override {
        // Set before the canvas is created, so that anchors given in pixels match the screen the
        // layout works with.
        host().SetScreenSize(1080, 1920);
        // Instances of the Declare template share one member pointer type, so they fit in one list
        // and the loop can call them in turn. A signal that a test fires or a handler listens to
        // needs its entry here, before Build.
        for (auto declare : {&HintsFixture::Declare<app::GamePauseChangedSignal>,
                             &HintsFixture::Declare<level::ResourceChangedSignal>,
                             &HintsFixture::Declare<level::TaskCreationFailedNotEnoughResourcesSignal>,
                             &HintsFixture::Declare<level::TaskCreationFailedNotEnoughFreeWorkersSignal>,
                             &HintsFixture::Declare<level::TaskCreationFailedNotEnoughWorkersSignal>,
                             &HintsFixture::Declare<level::TaskCreationFailedPathBlockedSignal>,
                             &HintsFixture::Declare<level::TaskCreationFailedAllWorkerBoostedSignal>,
                             &HintsFixture::Declare<app::InputOverSignal>, &HintsFixture::Declare<app::InputOutSignal>,
                             &HintsFixture::Declare<level::InteractableDestroyedSignal>,
                             &HintsFixture::Declare<level::TaskStatusChangedSignal>,
                             &HintsFixture::Declare<level::TaskCreatedSignal>,
                             &HintsFixture::Declare<app::GameStateChangedSignalPtr>,
                             &HintsFixture::Declare<level::SubLevelChangedSignal>}) {
            (this->*declare)();
        }
        container.Bind<app::GamePauseManager>().AsSingle();
        container.Bind<app::IGameStateSource>().FromInstance(gameState);
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Bind<level::ResourceManager>().AsSingle();
        container.Bind<ui::WindowManager>().AsSingle();
        container.Bind<ui::IUIIconLocator>().FromInstance(locator);
        platform::ui::RegisterComponents(host().Components());
        auto& canvasObject = SceneObject::Create("GameCanvas");
        canvasObject.AddComponent<platform::ui::Canvas>();
        auto& canvas = canvasObject.AddComponent<ui::UIGameCanvas>();
        hints = &SceneObject::Create("Hints");
        // Stretched over the whole canvas, so the area for the bubbles is the full screen.
        hints->AddComponent<platform::ui::RectTransform>().SetFullStretch();
        hints->transform().SetParent(&canvasObject.transform());
        container.Bind<ui::UIGameCanvas>().FromInstance(canvas);
        // The installer comes after the canvas and service bindings that its own bindings rely on,
        // and Build closes the set-up.
        container.Install(installer);
        container.Build();
    }

    template <class T>
    void Declare() {
        container.DeclareSignal<T>();
    }

    Provider& MakeProvider(const char* name) { return SceneObject::Create(name).AddComponent<Provider>(); }
    ui::UIHintManager& Hints() { return container.Resolve<ui::UIHintManager>(); }
    ui::UIHint::Pool& HintPool() { return container.Resolve<ui::UIHint::Pool>(); }

    // The old state is read before it is overwritten, and the new one is stored before the signal
    // goes out, so a listener that asks the game state source sees the same value as the signal
    // carries.
    void ChangeGameState(save::GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = gameState.state;
        signal->NewGameState = state;
        gameState.state = state;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // This and the locator are bound by instance and declared before the container, so they are
    // destroyed after it.
    tasks_test::FixedGameState gameState;
    ArtLocator locator;
    platform::di::DiContainer container;
    ui::UIHintManagerInstaller installer;
    SceneObject* hints = nullptr;
};

}  // namespace hints_test
