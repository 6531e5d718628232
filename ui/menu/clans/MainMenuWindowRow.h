#pragma once
// The menu window installer's row of the clan window: the window from its
// template, then its views, found among the window's children (the
// template holds them), each bound single with the initialise and dispose
// contracts, so the container starts and ends them.

#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/join/MainMenuCreateView.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/menu/clans/leader/MainMenuLeaderView.h"
#include "ui/menu/clans/team/MainMenuTeamMemberBubble.h"
#include "ui/menu/clans/team/MainMenuTeamView.h"
#include "ui/windows/installers/WindowRows.h"

#include <string>

namespace ui {

template <class TView>
void BindMainMenuWindowView(platform::di::DiContainer& c, const std::string& installer) {
    c.Bind<TView, platform::di::IInitializable, platform::di::IDisposable>()
        .FromMethod([installer](platform::di::DiContainer& container) -> TView& {
            auto* view = container.Resolve<MainMenuWindow>().gameObject().template GetComponentInChildren<TView>(true);
            if (view == nullptr) {
                throw platform::di::DiException(installer + ": the window MainMenuWindow has no " +
                                                std::string(TView::ClassName));
            }
            return *view;
        })
        .AsSingle()
        .NonLazy();
}

inline void BindMainMenuWindowRow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                                  const WindowPlacement& placement) {
    BindWindowRow<MainMenuWindow>(c, windowTemplate, placement);
    BindMainMenuWindowView<MainMenuCreateView>(c, placement.Installer);
    BindMainMenuWindowView<MainMenuChatView>(c, placement.Installer);
    BindMainMenuWindowView<MainMenuJoinView>(c, placement.Installer);
    BindMainMenuWindowView<MainMenuTeamView>(c, placement.Installer);
    BindMainMenuWindowView<MainMenuTeamMemberBubble>(c, placement.Installer);
    BindMainMenuWindowView<MainMenuLeaderView>(c, placement.Installer);
}

}  // namespace ui
