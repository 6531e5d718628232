#pragma once
// The menu scene's home screen: binds the HomeScreen of the scene (built
// with the context and initialised by it) and every HomeScreenButton under
// it, inactive ones included, as themselves and their interface, made at
// once so that each has its services before it starts, and the events
// scroll found there (initialised and disposed by the context).

#include "platform/di/Installer.h"

namespace ui {

class HomeScreenInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
