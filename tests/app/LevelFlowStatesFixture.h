#pragma once
// The game flow with the routine host, the stand-in windows (common and a
// level window manager in its mirror), the level-flow stand-ins and a
// scripted pointer; no scene stack (no scene manager, transitions or
// cameras are bound).

#include "tests/app/GameFlowFixture.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/input/IInputManager.h"
#include "app/flow/LevelFlowStandInsInstaller.h"
#include "ui/windows/LocalWindowManager.h"
#include "ui/windows/WindowManagerMirrors.h"
#include "ui/windows/WindowManagerStandInInstaller.h"

#include <any>
#include <string>
#include <vector>

namespace app_test {

class ScriptedPointer final : public app::IInputManager {
public:
    platform::engine::Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return down; }
    bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return overUI; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
    bool down = false;
    bool overUI = false;
};

class LevelFlowStatesFixture : public GameFlowFixture {
protected:
    void BuildFlow() {
        Build([this](platform::di::DiContainer& c) {
            c.Bind<app::IInputManager>().FromInstance(pointer);
        });
        container->Resolve<ui::GameWindowManagerMirror>().windowManager = &levelWindows;
    }

    ui::LocalWindowManager& Windows() { return container->Resolve<ui::LocalWindowManager>(); }
    bool Showing(std::string_view windowClass) { return Windows().GetWindow(windowClass).IsShowing(); }
    void Hide(std::string_view windowClass) { Windows().Hide(Windows().GetWindow(windowClass)); }
    // The arguments the window was last shown with.
    const std::vector<std::any>& ShownWith(std::string_view windowClass) {
        return Windows().GetWindow(windowClass).Args();
    }

    ScriptedPointer pointer;
    ui::LocalWindowManager levelWindows;
};

}  // namespace app_test
