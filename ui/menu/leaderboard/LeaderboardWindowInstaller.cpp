/*
 * Builds the leaderboard page and the objects it is wired from, in two levels. The outer installer
 * chooses the community services and creates the page from its template; PageInstaller then works
 * in the page's own container and binds the components found on the page and the row pools. Row
 * parents are given as functions, looked up from the container's context object when called rather
 * than while the bindings are declared. A layout without the tabs node or a list's scroll content
 * ends in a DiException naming the path.
 */
#include "ui/menu/leaderboard/LeaderboardWindowInstaller.h"

// Complete types of what the page, its parts and its rows take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/social/FacebookSDK.h"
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
#include "ui/menu/leaderboard/CommunityLeaderboardServices.h"
#include "ui/menu/leaderboard/FacebookList.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardTab.h"
#include "ui/menu/leaderboard/LeaderboardTabsController.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"
#include "ui/menu/leaderboard/LeaderboardTypeController.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/leaderboard/TeamsList.h"
#include "ui/menu/leaderboard/UsersList.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"

#include <functional>
#include <string>

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// The content of the scroll view at `path` below the page (the context's object).
std::function<SceneObject*(DiContainer&)> ScrollContent(const char* path) {
    // Captures the bare pointer, so the path must outlive the binding; the path constants passed
    // in are string literals and do.
    return [path](DiContainer& container) -> SceneObject* {
        SceneObject* page = container.ContextObject();
        SceneObject* list = page != nullptr ? page->Find(path) : nullptr;
        // True takes in inactive objects too, so a list that starts hidden still yields its scroll
        // view.
        platform::ui::ScrollRect* scroll = list != nullptr ? list->GetComponentInChildren<platform::ui::ScrollRect>(true) : nullptr;
        platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
        // A missing page, list, scroll view or content all come out as null here and share one
        // error, so a broken layout fails with its path instead of putting rows under no parent.
        if (content == nullptr) {
            throw platform::di::DiException(std::string("LeaderboardWindowInstaller: the page has no scroll view with a content at \"") +
                                            path + "\"");
        }
        return &content->gameObject();
    };
}

}  // namespace

void LeaderboardWindowInstaller::InstallBindings() {
    DiContainer& c = Container();
    if (_services != nullptr) {
        c.Bind<ILeaderboardServices>().FromInstance(*_services);
    } else {
        c.Bind<ILeaderboardServices>().To<CommunityLeaderboardServices>().AsSingle();
    }
    // The layouts are handed on to PageInstaller, which keeps its own copy for the row templates.
    // NonLazy creates the page even if nothing asks for it.
    c.Bind<LeaderboardWindow>()
        .FromNewPrefabInstaller<PageInstaller>(platform::engine::Template::Load(_layouts.Window), _layouts)
        .UnderTransform([](DiContainer& container) -> SceneObject* {
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            // No canvas is accepted and gives no parent, but a canvas without the tabs child is an
            // error in the layout and throws.
            if (canvas == nullptr) return nullptr;
            SceneObject* parent = canvas->gameObject().Find(kTabsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("LeaderboardWindowInstaller: UISubCanvas has no \"") + kTabsPath +
                                                "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

void LeaderboardWindowInstaller::PageInstaller::InstallBindings() {
    DiContainer& c = Container();
    c.Bind<LeaderboardWindow, platform::di::IInitializable, platform::di::IDisposable>().FromComponentOnRoot().AsSingle().NonLazy();
    c.Bind<LoadingIcon>().FromComponentInChildren(false).AsSingle();
    c.Bind<LeaderboardTeamButton>().FromComponentInChildren(false).AsSingle();
    // Several tabs are expected, hence the plural lookup and no AsSingle.
    c.Bind<LeaderboardTab>().FromComponentsInChildren(false);
    c.BindInterfacesAndSelfTo<LeaderboardTabsController>().FromComponentInChildren(false).AsSingle();
    c.BindInterfacesAndSelfTo<LeaderboardTypeController>().FromComponentInChildren(false).AsSingle();
    c.BindMemoryPool<LeaderboardItem::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.UserItem))
        .UnderTransform(ScrollContent(kUsersListPath));
    c.BindMemoryPool<LeaderboardTeamItem::Pool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.TeamItem))
        .UnderTransform(ScrollContent(kTeamsListPath));
    // Uses the same row template as the players' pool but a pool type of its own, so that each
    // board's rows are made under its own scroll content.
    c.BindMemoryPool<LeaderboardItem::FacebookPool>()
        .WithInitialSize(1)
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.UserItem))
        .UnderTransform(ScrollContent(kFacebookListPath));
}

}  // namespace ui
