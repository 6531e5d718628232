#pragma once
// The menu scene's home screen: binds the HomeScreen of the scene (built
// with the context and initialised by it) and every HomeScreenButton under
// it, inactive ones included, as themselves and their interface, made at
// once so that each has its services before it starts, and the events
// scroll found there (initialised and disposed by the context).

#include "platform/di/Installer.h"

namespace platform::di {
class DiContainer;
}

namespace ui {

class HomeScreenInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;

    // The home screen of the whole scene, or the one below the object the
    // container sits on (the home page's).
    enum class Scope { Scene, Children };
    static void BindHomeScreen(platform::di::DiContainer& container, Scope scope);
};

}  // namespace ui
