#pragma once
// The clans page in a menu-scene context against the local server: the chat
// fixture's services and menu scene (the chat entries' pools, the tabs
// manager, the window framework), a "Tabs" child on its sub-canvas, and a
// context below the menu scene that runs ClansTabWindowInstaller with the
// shipped templates.

#include "tests/ui/menu/clans/chat/ChatFixture.h"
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
using test_support::BackendPlayer;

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
    void BuildPage() {
        page = std::make_unique<DiContainer>(scene.get());
        page->Install<ui::ClansTabWindowInstaller>(ui::ClansTabWindowInstaller::Layouts{
            "ui/menu/clanstab/ClansTabWindow", "ui/menu/clanstab/TeamItem", "ui/menu/clanstab/UserItem"});
        page->Build();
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

    std::unique_ptr<DiContainer> page;
};

}  // namespace clanstab_test
