#pragma once
// The clan screens over the device's clan service against the local server
// (ClansFixture: the device signed in, other players as BackendPlayer
// objects): a project container with the common window manager, the
// services the screens take and the rows' pool from its shipped template,
// and a menu scene container with the menu manager, the member view (its
// bubble bound beside it, as the clan window's installer binds it) and the
// clan info window from their shipped templates on a 1080x1920 canvas. The
// generic dialog, the toast, the name window and the clan window are the
// managers' recording windows, so a test reads what they were shown with and runs
// their buttons' actions. Texts answer with their keys ("{0}" arguments
// after a colon).

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ProfileManager.h"
#include "online/community/RandomNameBuilder.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/online/community/ClansFixture.h"
#include "tests/support/TestWindows.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"
#include "ui/menu/clans/team/MainMenuTeamMemberBubble.h"
#include "ui/menu/clans/team/MainMenuTeamView.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "ui/windows/managers/WindowRegisterSignals.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui_test {

using nlohmann::json;
using platform::di::DiContainer;
using platform::engine::SceneObject;
using test_support::BackendPlayer;

class ClanTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text(key);
        for (const std::string& arg : args) text += ":" + arg;
        return text;
    }
};

// Keeps the lines of the game's log.
class ClanScreensLog final : public core::BaseLogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override {
        lines.emplace_back(message);
        BaseLogHandler::LogFormat(type, context, message);
    }
    bool Holds(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

class ClanScreensFixture : public community_test::ClansFixture {
protected:
    struct MenuState final : app::IGameStateSource {
        save::GameState GetCurrentState() const override { return save::GameState::Menu; }
    };

    void SetUp() override {
        ClansFixture::SetUp();
        host().SetScreenSize(1080, 1920);
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }
    void TearDown() override {
        for (DiContainer* c : {scene.get(), project.get()}) {
            if (c != nullptr && !c->IsDisposed()) c->Dispose();
        }
        // The services stop their routines on the shared runner, which the
        // scenes' teardown destroys: they go first (and only once).
        if (help) help->Dispose();
        if (clans) clans->Dispose();
        DestroyScenes();
        help.reset();
        clans.reset();
        scene.reset();
        project.reset();
        profile.reset();
        // Its handler went in over the recorder's: it goes first.
        logSystem.reset();
        ClansFixture::TearDown();
    }

    // The screens over the started clan service (Start() first).
    void BuildScreens() {
        if (!bus.IsDeclared<online::ProfileChangedSignal>()) bus.DeclareSignal<online::ProfileChangedSignal>();
        names.emplace(std::vector<online::RandomNames>{});
        profile.emplace(*names, saves, bus, *async, &*logSystem, *manager);
        project = std::make_unique<DiContainer>();
        DiContainer& c = *project;
        test_support::DeclareProjectWindowSignals(c);
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<core::ILocalizationSystem>().FromInstance(texts);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<online::ClansManager>().FromInstance(*clans);
        c.Bind<online::NetworkTimeManager>().FromInstance(*time);
        c.Bind<online::ProfileManager>().FromInstance(*profile);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        c.BindMemoryPool<ui::MainMenuListItem::Pool>()
            .WithInitialSize(5)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuListItem"))
            .NonLazy();
        c.Build();

        canvas = &SceneObject::Create("MenuCanvas");
        canvas->AddComponent<platform::ui::Canvas>();
        canvas->AddComponent<platform::ui::RectTransform>();
        SceneObject& page = SceneObject::Create("Page");
        page.SetParent(canvas, false);
        page.AddComponent<platform::ui::RectTransform>().SetSizeDelta({1000.0f, 1400.0f});

        scene = std::make_unique<DiContainer>(project.get());
        DiContainer& s = *scene;
        s.BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        s.BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        s.Bind<ui::MainMenuTeamView, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuTeamView"))
            .UnderTransform([&page](DiContainer&) { return &page; })
            .AsSingle()
            .NonLazy();
        s.Bind<ui::MainMenuTeamMemberBubble, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([](DiContainer& container) -> ui::MainMenuTeamMemberBubble& {
                return *container.Resolve<ui::MainMenuTeamView>().Bubble();
            })
            .AsSingle()
            .NonLazy();
        s.Bind<ui::ClanInfoWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/ClanInfoWindow"))
            .UnderTransform([this](DiContainer&) { return canvas; })
            .AsSingle()
            .NonLazy();
        s.Build();
        // The windows the screens open that are not built here, as doubles.
        test_support::RegisterRecordingWindows(Common(), project->Bus(),
                                               {ui::FastMessageWindow::ClassName, ui::GenericDialogWindow::ClassName});
        test_support::RegisterRecordingWindows(Menu(), scene->Bus(), {ui::MainMenuWindow::ClassName, ui::SetNameWindow::ClassName});
        Frame();
    }

    ui::WindowManager& Common() { return project->Resolve<ui::WindowManager>(); }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    ui::MainMenuListItem::Pool& Rows() { return project->Resolve<ui::MainMenuListItem::Pool>(); }
    ui::MainMenuTeamView& TeamView() { return scene->Resolve<ui::MainMenuTeamView>(); }
    ui::MainMenuTeamMemberBubble& Bubble() { return scene->Resolve<ui::MainMenuTeamMemberBubble>(); }
    ui::ClanInfoWindow& Info() { return scene->Resolve<ui::ClanInfoWindow>(); }

    static SceneObject& PartOf(platform::engine::Component& owner, const std::string& path) {
        SceneObject* found = owner.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error(owner.name() + " has no " + path);
        return *found;
    }
    static std::string TextAt(platform::engine::Component& owner, const std::string& path) {
        return PartOf(owner, path).GetComponent<platform::ui::Text>()->text();
    }
    static ui::UIButton2022& ButtonAt(platform::engine::Component& owner, const std::string& path) {
        return *PartOf(owner, path).GetComponent<ui::UIButton2022>();
    }
    // A press as the pointer makes it: nothing when the button is off.
    static bool Press(platform::engine::Component& owner, const std::string& path) {
        return PartOf(owner, path).GetComponent<platform::ui::Button>()->Press();
    }
    static std::string RowName(ui::MainMenuListItem& row) {
        return row.gameObject().Find("PlayerCommon/Name")->GetComponent<platform::ui::Text>()->text();
    }
    std::vector<std::string> RowNames(const std::vector<ui::MainMenuListItem*>& rows) {
        std::vector<std::string> names;
        for (ui::MainMenuListItem* row : rows) names.push_back(RowName(*row));
        return names;
    }

    // The recording window a manager has for a class, or nullptr.
    static test_support::RecordingWindow* Recorded(ui::WindowManager& manager, std::string_view windowClass) {
        return test_support::FindRecordingWindowIn(manager, windowClass);
    }
    template <class TParams>
    static std::optional<TParams> ShownWith(ui::WindowManager& manager, std::string_view windowClass) {
        test_support::RecordingWindow* window = Recorded(manager, windowClass);
        if (window == nullptr || window->Args().empty()) return std::nullopt;
        if (const auto* params = std::any_cast<TParams>(&window->Args().front())) return *params;
        return std::nullopt;
    }
    // The text key of the toast shown last ("" for none), and forgets it.
    std::string TakeToast() {
        test_support::RecordingWindow* toast = Recorded(Common(), "FastMessageWindow");
        if (toast == nullptr || !toast->IsShowing() || toast->Args().empty()) return {};
        std::string key = std::any_cast<std::string>(toast->Args().front());
        Common().Hide(*toast);
        return key;
    }

    // `player` signs in and joins `group` with the given standing.
    void JoinAs(BackendPlayer& player, const std::string& group, const std::string& name, int level, int medals,
                int helps = 0) {
        player.SignInAnonymous();
        JoinOpen(player, group,
                 {{"name", name}, {"lastLevel", level}, {"medalCount", medals}, {"helpCount", helps}, {"lastActive", 0}});
    }
    // The clan as the device reads it from the server.
    online::TeamDescription ReadClan(const std::string& group) { return Value(clans->GetTeamById(group)); }
    // The device gives itself a name of its own.
    void NameMyself(const std::string& name = "DeviceOwl") {
        auto named = profile->SetUsername(name);
        ASSERT_TRUE(Await(named));
        ASSERT_TRUE(profile->IsCustomName());
    }

    ClanScreensLog logHandler;
    std::optional<core::LogSystem> logSystem;
    ClanTexts texts;
    MenuState gameState;
    std::optional<online::RandomNameBuilder> names;
    std::optional<online::ProfileManager> profile;
    std::unique_ptr<DiContainer> project;
    std::unique_ptr<DiContainer> scene;
    SceneObject* canvas = nullptr;
};

}  // namespace ui_test
