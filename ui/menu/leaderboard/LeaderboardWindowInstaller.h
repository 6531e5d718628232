#pragma once
// The leaderboard page's sub-container, run by the menu's tabs installer
// with the three layouts (templates under content/prefabs). It makes the
// page under the child "Tabs" of the menu's sub-canvas (no parent without
// one, in tests) with the page's own object context, which binds, in this
// order: the page; the first loading icon, clan info button, tabs
// controller and scope switch below it on active objects, and all its list
// tabs; the pools of the players', clans' and friends' rows (one row each
// to start), made under the content of the scroll views at
// "Content/Content/UsersList", ".../TeamsList" and ".../FacebookList".
//
// The page's community services are the game's (CommunityLeaderboardServices)
// unless the installer is given others.

#include "platform/di/Installer.h"

#include <string>
#include <utility>

namespace ui {

class ILeaderboardServices;

class LeaderboardWindowInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTabsPath = "Tabs";
    static constexpr const char* kUsersListPath = "Content/Content/UsersList";
    static constexpr const char* kTeamsListPath = "Content/Content/TeamsList";
    static constexpr const char* kFacebookListPath = "Content/Content/FacebookList";

    struct Layouts {
        std::string Window;
        std::string UserItem;
        std::string TeamItem;
    };

    explicit LeaderboardWindowInstaller(Layouts layouts, ILeaderboardServices* services = nullptr)
        : _layouts(std::move(layouts)), _services(services) {}
    void InstallBindings() override;

    // The bindings of the page's own object context.
    class PageInstaller : public platform::di::Installer {
    public:
        explicit PageInstaller(Layouts layouts) : _layouts(std::move(layouts)) {}
        void InstallBindings() override;

    private:
        Layouts _layouts;
    };

private:
    Layouts _layouts;
    ILeaderboardServices* _services;
};

}  // namespace ui
