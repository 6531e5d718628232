#pragma once
// The clans page's installer. No installer of the shipped game runs it (the
// menu's clan screen is the clan window); a context that does must provide
// what the page and its lists take: the tabs manager, the sub-canvas with a
// child "Tabs" (no parent without one), the clan, help and profile
// services, the common and menu window managers, the chat entries'
// MessagesPool, the shared runner, the economy and analytics and the
// safe-zone offset "UiSafeZoneOffset".
//
// It makes the page from its template under "Tabs" with the page's own
// object context, which binds, in this order: TeamInfoLoadedSignal; the
// page; the first tabs controller, loading icon and bubble below it, all
// its sub-tabs and lists, and each of the five lists; the keyboard factory
// of the chat list; the pools of the member entries (under the own clan
// list's scroll content) and of the clan entries (one under the clan
// list's, one under the search's), one entry each to start.

#include "platform/di/Installer.h"

#include <string>
#include <utility>

namespace ui {

class ClansTabWindowInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTabsPath = "Tabs";

    struct Layouts {
        std::string ClansTabWindowPrefab;
        std::string TeamItemPrefab;
        std::string UserItemPrefab;
    };

    explicit ClansTabWindowInstaller(Layouts layouts) : _layouts(std::move(layouts)) {}
    void InstallBindings() override;

    class PageInstaller : public platform::di::Installer {
    public:
        explicit PageInstaller(Layouts layouts) : _layouts(std::move(layouts)) {}
        void InstallBindings() override;

    private:
        Layouts _layouts;
    };

private:
    Layouts _layouts;
};

}  // namespace ui
