#pragma once
// The home page's sub-container, which sits on the page's own object (made
// from its template under the sub-canvas child "Tabs" by the tabs
// installer): binds the page, and the home screen's content found below it:
// the HomeScreen (initialised and disposed by this container), every
// HomeScreenButton as itself and its interface, inactive ones included, made
// at once so that each has its services before it starts, and the events
// scroll.

#include "platform/di/Installer.h"

namespace ui {

class HomeTabWindowInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTabsPath = "Tabs";
    void InstallBindings() override;
};

// The same for the coming-soon page (nothing installs it in this build).
class ComingSoonTabWindowInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
