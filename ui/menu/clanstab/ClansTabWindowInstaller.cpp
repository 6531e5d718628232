/*
 * Wires the clans page into the container in two stages. The outer installer makes the page from
 * its template and places it under the sub-canvas; the inner one works in the page's own container
 * and binds the components already lying on the template, so it looks them up instead of making
 * them. What it adds are the keyboard factory and three entry pools, whose parents one shared
 * helper finds below the page's lists. A sub-canvas without the tabs node, or a list without
 * scroll content, ends in a DiException that names the gap.
 */
#include "ui/menu/clanstab/ClansTabWindowInstaller.h"

// Complete types of what the page, its parts and its entries take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/keyboard/VirtualKeyboardInput.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clanstab/ChatList.h"
#include "ui/menu/clanstab/ClansTab.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/ClansTabsController.h"
#include "ui/menu/clanstab/CreateList.h"
#include "ui/menu/clanstab/MyTeamList.h"
#include "ui/menu/clanstab/SearchList.h"
#include "ui/menu/clanstab/TeamInfoLoadedSignal.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/clanstab/TeamsList.h"
#include "ui/menu/clanstab/UserItem.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <functional>
#include <string>

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// The content of the scroll view below the page's first list of type T.
template <class T>
std::function<SceneObject*(DiContainer&)> ClansTabScrollContent(const char* what) {
    // Returns a lookup that runs later, when the container wants the parent, so the page exists by
    // then. Only the pointer what is captured, not its text: pass a string literal or something
    // that lives as long.
    return [what](DiContainer& container) -> SceneObject* {
        SceneObject* page = container.ContextObject();
        // The search takes in inactive objects as well, because a list may be hidden when its pool
        // is made.
        T* list = page != nullptr ? page->GetComponentInChildren<T>(true) : nullptr;
        platform::ui::ScrollRect* scroll =
            list != nullptr ? list->gameObject().template GetComponentInChildren<platform::ui::ScrollRect>(true) : nullptr;
        platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
        // A null at an earlier step (no page, list, scroll view or content) is carried down to
        // here, so one throw covers them all. For MyTeamList the text ends in "the page has no own
        // clan list with a scroll view and its content".
        if (content == nullptr) {
            throw platform::di::DiException(std::string("ClansTabWindowInstaller: the page has no ") + what +
                                            " with a scroll view and its content");
        }
        return &content->gameObject();
    };
}

}  // namespace

void ClansTabWindowInstaller::InstallBindings() {
    DiContainer& c = Container();
    c.Bind<ClansTabWindow>()
        .FromNewPrefabInstaller<PageInstaller>(platform::engine::Template::Load(_layouts.ClansTabWindowPrefab), _layouts)
        .UnderTransform([](DiContainer& container) -> SceneObject* {
            // The sub-canvas is optional, so it is only tried: without it the page gets no parent.
            // A canvas that is there but lacks the tabs node is a layout mistake and throws.
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            if (canvas == nullptr) return nullptr;
            SceneObject* parent = canvas->gameObject().Find(kTabsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("ClansTabWindowInstaller: UISubCanvas has no \"") + kTabsPath +
                                                "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

// Runs in the page's container. Bindings marked NonLazy are made at once, so the page's parts get
// injected without anyone asking for them.
void ClansTabWindowInstaller::PageInstaller::InstallBindings() {
    DiContainer& c = Container();
    c.DeclareSignal<TeamInfoLoadedSignal>();
    // One component under three contracts: the two interfaces let the container drive the page's
    // start and end.
    c.Bind<ClansTabWindow, platform::di::IInitializable, platform::di::IDisposable>().FromComponentOnRoot().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<ClansTabsController>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<LoadingIcon>().FromComponentInChildren(true).AsSingle().NonLazy();
    // Not single, as the page has several sub-tabs; ClansTabsController takes them together as
    // All<ClansTab>.
    c.Bind<ClansTab>().FromComponentsInChildren(true);
    c.Bind<UserItemInfoBubble>().FromComponentInChildren(true).AsSingle().NonLazy();
    // Binds the lists by their base type and as disposables. The bindings below give the same
    // components by their own class, for those who need one particular list.
    c.Bind<ContentList, platform::di::IDisposable>().FromComponentsInChildren(true);
    c.Bind<ClansTabWindow::Lists::TeamsList>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<SearchList>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<CreateList>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<MyTeamList>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<ChatList>().FromComponentInChildren(true).AsSingle().NonLazy();
    c.Bind<core::VirtualKeyboardInput::Factory>().FromMethod([](DiContainer& container) {
        return std::make_unique<core::VirtualKeyboardInput::Factory>(container.Resolve<app::AsyncManager>());
    });
    c.BindMemoryPool<UserItem::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.UserItemPrefab))
        .UnderTransform(ClansTabScrollContent<MyTeamList>("own clan list"))
        .NonLazy();
    c.BindMemoryPool<TeamItem::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.TeamItemPrefab))
        .UnderTransform(ClansTabScrollContent<ClansTabWindow::Lists::TeamsList>("clan list"))
        .NonLazy();
    // Uses the same template as the pool above, but is a pool type of its own, so that the
    // container can tell the two apart and each places its entries under its own list.
    c.BindMemoryPool<TeamItem::SearchPool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.TeamItemPrefab))
        .UnderTransform(ClansTabScrollContent<SearchList>("search list"))
        .NonLazy();
}

}  // namespace ui
