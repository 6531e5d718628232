/*
 * Builds the environment the clan row tests run in and gives them short ways to spawn rows and
 * read their parts. The constructor prepares the host: screen, content folder, component types and
 * log. A test then calls Build, which sets up the container and creates the list. Rows, Content
 * and Spawn work only after that, since the container and the list are null until then. Rows come
 * from the container's pool and are placed under the list's content, and PartOf, TextOf and Shown
 * look them up by path below the row's root.
 */
#pragma once
// The clan lists' rows as the game makes them: a project container with the
// global canvas and the window installer given only the row's shipped
// template (its pool of 5 under "UI2022/Pools/MainMenu"), on a 1080x1920
// screen, and a list of the menu's shape to spawn rows into: a screen
// canvas, a viewport and a content with a vertical layout group and a
// content size fitter. The log's lines are kept.

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/diagnostics/ProfilerManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/TestWindows.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/installers/WindowManagerInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui_test {

using platform::di::DiContainer;
using platform::engine::SceneObject;
using ClanRowKind = ui::MainMenuListItem::ItemType;

// Keeps every line it is given.
class ClanRowsLog final : public core::BaseLogHandler {
public:
    // The message is copied into a string because a view may not outlive the call. Only the
    // message is kept, so Holds can't find text that stands in the context. The line still goes on
    // to the base handler.
    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override {
        lines.emplace_back(message);
        BaseLogHandler::LogFormat(type, context, message);
    }
    // Matches any part of a line and respects case, so a test can look for a stable beginning and
    // leave out the varying rest.
    bool Holds(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

class ClanRowsFixture : public test_support::HostFixture {
protected:
    ClanRowsFixture() {
        host().SetScreenSize(1080, 1920);
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // Templates name their components by strings such as "Canvas" or "MainMenuListItem", so
        // the types are registered here, before Build creates anything from a template.
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, log);
    }
    ~ClanRowsFixture() override {
        // The container is disposed before the scenes are destroyed, while the objects it made
        // still exist. The checks cover a test that never called Build and one that disposed the
        // container itself.
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    // Call it once, at the start of a test. Signals and bindings are declared first, then the
    // installers are added, and the list is created after the container has been built.
    void Build() {
        project = std::make_unique<DiContainer>();
        DiContainer& c = *project;
        // The window signals but the canvas update, which the global canvas's installer declares.
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::SceneUnloadSignal>();
        c.DeclareSignal<app::SceneLoadedSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<app::LocalizationChangedSignal>();
        c.DeclareSignal<app::InputUIBlockedSignal>();
        c.DeclareSignal<app::InputUIUnblockedSignal>();
        c.DeclareSignal<devtools::DevModeChangedSignal>();
        // The game state and the log system are the fixture's own members, bound by reference, so
        // they have to outlive the container.
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Install<devtools::ProfilerManagerInstaller>();
        c.Install<ui::UIGlobalCanvasInstaller>();
        ui::WindowManagerInstallerSettings templates;
        templates.MainMenuListItem = "ui/windows/clans/MainMenuListItem";
        c.Install<ui::WindowManagerInstaller>(templates);
        c.Build();
        // The content is anchored to the viewport's top edge with its pivot at its own top, so it
        // grows downward as the fitter sets its height. The group's spacing of 10 and its control
        // of child heights are what the layout tests calculate with; changing them here changes
        // those expected numbers.
        list = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(R"({"objects": [
            {"name": "List", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
             "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
               "children": [{"name": "Content", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                 {"type": "VerticalLayoutGroup", "spacing": 10, "childControlWidth": false, "childControlHeight": true,
                  "childForceExpandWidth": false, "childForceExpandHeight": false, "childAlignment": "UpperCenter"},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]}]})",
                                                                                         "list"));
    }

    ui::MainMenuListItem::Pool& Rows() { return project->Resolve<ui::MainMenuListItem::Pool>(); }
    SceneObject& Content() { return *list->Find("Viewport/Content"); }
    // The default rating of 1 is a podium place, so a leaderboard row spawned without a rating
    // shows the first badge. Rows taken here go back through Rows().Despawn.
    ui::MainMenuListItem& Spawn(ClanRowKind type, int rating = 1, bool isPlayer = false) {
        return *Rows().Spawn(&Content().transform(), type, rating, isPlayer);
    }

    // Throws with the path in the message, so a part renamed in the template fails the test by
    // name instead of through a null pointer.
    static SceneObject& PartOf(ui::MainMenuListItem& row, const std::string& path) {
        SceneObject* found = row.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("the row has no " + path);
        return *found;
    }
    // The object at the path must carry a Text; only the path itself is checked.
    static platform::ui::Text& TextOf(ui::MainMenuListItem& row, const std::string& path) {
        return *PartOf(row, path).GetComponent<platform::ui::Text>();
    }
    static std::string Shown(ui::MainMenuListItem& row, const std::string& path) { return TextOf(row, path).text(); }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // container goes before the game state and log system bound into it, and the log system before
    // the handler it writes to.
    ClanRowsLog log;
    std::optional<core::LogSystem> logSystem;
    test_support::StandaloneWindows::GameState gameState;
    std::unique_ptr<DiContainer> project;
    SceneObject* list = nullptr;
};

}  // namespace ui_test
