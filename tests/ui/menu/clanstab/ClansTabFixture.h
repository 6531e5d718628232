#pragma once
// The clans page in a menu-scene context against the local server: the chat
// fixture's services and menu scene (the chat entries' pools, the tabs
// manager, the window framework), a "Tabs" child on its sub-canvas, and a
// context below the menu scene that runs ClansTabWindowInstaller with the
// shipped templates.

#include "app/flow/GameManager.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/menu/clans/chat/ChatFixture.h"
#include "ui/menu/clanstab/CreateList.h"
#include "ui/menu/clanstab/MyTeamList.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/clanstab/UserItem.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clanstab/ChatList.h"
#include "ui/menu/clanstab/ClansTab.h"
#include "ui/menu/clanstab/ClansTabComponents.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/ClansTabWindowInstaller.h"
#include "ui/menu/clanstab/ClansTabsController.h"
#include "ui/menu/clanstab/SearchList.h"
#include "ui/menu/clanstab/TeamsList.h"
#include "ui/menu/tabs/LoadingIcon.h"

namespace clanstab_test {

using platform::di::DiContainer;
using platform::engine::SceneObject;
using nlohmann::json;
using test_support::BackendPlayer;

// The device's connection as the page's notice reads it.
struct ClansTabNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return online; }
    bool online = true;
};

class ClansTabFixture : public chat_test::ChatFixture {
protected:
    ClansTabFixture() {
        ui::RegisterClansTabComponents(host().Components());
        SceneObject& tabs = SceneObject::Create("Tabs");
        tabs.SetParent(&subCanvas->gameObject(), false);
        tabs.AddComponent<platform::ui::RectTransform>().SetFullStretch();
    }
    void TearDown() override {
        if (page != nullptr && !page->IsDisposed()) page->Dispose();
        ChatFixture::TearDown();
        page.reset();
    }
    // The page's context: what the menu scene gives it besides the chat
    // fixture's services (the connection, the backend facade, the profile,
    // the economy and the level groups of `maxLevel` levels).
    void BuildPage(int maxLevel = 100) {
        levels.emplace(project->Bus(), saves, maxLevel);
        page = std::make_unique<DiContainer>(scene.get());
        // The menu's tab pages announce their opening.
        page->DeclareSignal<ui::TabWindowOpenedSignal>();
        page->Bind<online::INetworkManager>().FromInstance(connection);
        page->Bind<online::BackendManager>().FromInstance(*manager);
        page->Bind<online::ProfileManager>().FromInstance(*profile);
        page->Bind<meta::IEconomicSystem>().FromInstance(economy);
        page->Bind<app::GameManager>().FromInstance(*levels->game);
        page->Install<ui::ClansTabWindowInstaller>(ui::ClansTabWindowInstaller::Layouts{
            "ui/menu/clanstab/ClansTabWindow", "ui/menu/clanstab/TeamItem", "ui/menu/clanstab/UserItem"});
        page->Build();
        // The windows the lists open that are not built here, as doubles.
        auto& common = project->Resolve<ui::WindowManager>();
        test_support::RegisterRecordingWindows(common, project->Bus(),
                                               {ui::FastMessageWindow::ClassName, ui::GenericDialogWindow::ClassName,
                                                ui::PremiumMarketWindow::ClassName});
        test_support::RecordingWindowIn(scene->Resolve<ui::MenuWindowManager>(), scene->Bus(), ui::SetNameWindow::ClassName);
        Frame();
    }
    ui::ClansTabWindow& Page() { return page->Resolve<ui::ClansTabWindow>(); }
    ui::ClansTabsController& Controller() {
        return *Page().gameObject().GetComponentInChildren<ui::ClansTabsController>(true);
    }
    template <class T>
    T& List() {
        return *Page().gameObject().GetComponentInChildren<T>(true);
    }
    // The sub-tabs whose buttons show, in page order.
    std::vector<ui::EClanTab> Visible() {
        std::vector<ui::EClanTab> shown;
        for (ui::ClansTab* tab : Controller().Tabs()) {
            if (tab->gameObject().activeSelf()) shown.push_back(tab->Type);
        }
        return shown;
    }
    bool Showing(platform::engine::Component& list) { return list.gameObject().activeSelf(); }
    SceneObject& PagePart(const std::string& path) {
        SceneObject* found = Page().gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no part " + path);
        return *found;
    }

    // The page shown by the tabs manager, its fade over.
    void ShowPage() {
        scene->Resolve<ui::TabsManager>().Show(Page());
        FramesFor(0.3f);
    }
    template <class T>
    T& PartOf(platform::engine::Component& owner, const std::string& path) {
        SceneObject* found = owner.gameObject().Find(path);
        T* component = found != nullptr ? found->GetComponent<T>() : nullptr;
        if (component == nullptr) throw std::runtime_error("no component at " + path);
        return *component;
    }
    // The last show arguments of a window a manager stands in for (none: not shown).
    template <class TManager>
    static const std::vector<std::any>* ShownWith(TManager& windows, std::string_view window) {
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(windows, window);
        return recorded != nullptr && recorded->IsShowing() ? &recorded->Args() : nullptr;
    }
    static json Member(const std::string& name, std::int64_t lastActiveMs, int level = 1, int medals = 0) {
        return {{"name", name}, {"lastLevel", level}, {"lastActive", lastActiveMs}, {"medalCount", medals}};
    }
    // The server clock's now as the screens read it, in whole milliseconds since 1970 (rounded down).
    std::int64_t ServerMs() const {
        return std::chrono::floor<std::chrono::milliseconds>(ui::chat::ChatNow(time.get())).time_since_epoch().count();
    }
    static std::int64_t DeviceMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Frames that leave game time (and so the server clock) where it is.
    template <class Done>
    bool StillFramesUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The device's clan loaded again from the server (its TeamUpdatedSignal fired), in still frames.
    bool ReloadTeam() {
        int updated = 0;
        auto token = project->Bus().Subscribe<online::TeamUpdatedSignal>([&](const online::TeamUpdatedSignal&) { ++updated; });
        project->Bus().Fire(online::LeaderboardUpdatedSignal{});
        return StillFramesUntil([&] { return updated > 0; });
    }
    static void SetMember(BackendPlayer& player, const std::string& group, const json& attributes) {
        player.Script("team/team_update_member",
                      {{"groupId", group}, {"profileId", player.profileId}, {"role", "MEMBER"}, {"jsonAttributes", attributes}});
    }

    // The toast's line a frame after it was asked for (it rises from the next frame on).
    std::string Toasted() {
        Frame();
        return ToastText();
    }

    ClansTabNetwork connection;
    std::optional<ui_test::LevelGroupsRig> levels;
    std::unique_ptr<DiContainer> page;
};

}  // namespace clanstab_test
