#pragma once
// The home page's sub-container, which sits on the page's own object (made
// from its template under the sub-canvas child "Tabs" by the tabs
// installer): binds the page, and the home screen's content found below it:
// the HomeScreen (initialised and disposed by this container), every
// HomeScreenButton as itself and its interface, inactive ones included, made
// at once so that each has its services before it starts, and the events
// scroll.

#include "platform/di/Installer.h"

#include <string>
#include <utility>

namespace ui {

class HomeTabWindowInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTabsPath = "Tabs";
    void InstallBindings() override;
};

// The coming-soon page made from its template under the sub-canvas child
// "Tabs", with its interfaces, at once (nothing installs it in this build).
class ComingSoonTabWindowInstaller : public platform::di::Installer {
public:
    explicit ComingSoonTabWindowInstaller(std::string comingSoonTabWindowPrefab)
        : ComingSoonTabWindowPrefab(std::move(comingSoonTabWindowPrefab)) {}
    void InstallBindings() override;

    std::string ComingSoonTabWindowPrefab;
};

}  // namespace ui
