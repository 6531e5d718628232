#pragma once
// A stand-in global interface canvas: a component whose object becomes a
// screen-space canvas drawn above the scenes' canvases (sorting order 100)
// with an empty child "Transitions". Bound by LocalUIGlobalCanvasInstaller
// on a new object of the project context (kept across scene switches).

#include "app/transitions/IUIGlobalCanvas.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Component.h"

namespace app {

class LocalUIGlobalCanvas : public platform::engine::Component, public IUIGlobalCanvas {
public:
    static constexpr int kSortingOrder = 100;

    platform::engine::SceneObject& GetTransitions() override;

protected:
    void Awake() override;

private:
    void EnsureBuilt();
    platform::engine::SceneObject* _transitions = nullptr;
};

class LocalUIGlobalCanvasInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace app
