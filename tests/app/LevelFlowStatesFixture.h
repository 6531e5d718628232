#pragma once
// The game flow with the routine host, the window managers (common and a
// hand-made level manager in its mirror) with stand-ins of the loading and
// dialog windows, the level-flow stand-ins and a
// scripted pointer; no scene stack (no scene manager, transitions or
// cameras are bound).

#include "tests/app/GameFlowFixture.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/input/IInputManager.h"
#include "app/flow/LevelFlowStandInsInstaller.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/managers/WindowManager.h"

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
        AttachWindows();
    }
    // The hand-made level manager in the mirror, with stand-ins of the pause
    // and win windows.
    void AttachWindows() {
        levelWindows.Attach(*container).GetStandInWindow("PauseWindow");
        levelWindows->GetStandInWindow("WinWindow");
    }
    // Opens the stand-in window of that class on the common manager.
    void Open(std::string_view windowClass) { Windows().Show(Windows().GetStandInWindow(windowClass)); }

    ui::WindowManager& Windows() { return container->Resolve<ui::WindowManager>(); }
    bool Showing(std::string_view windowClass) { return Windows().GetStandInWindow(windowClass).IsShowing(); }
    void Hide(std::string_view windowClass) { Windows().Hide(Windows().GetStandInWindow(windowClass)); }
    // The arguments the window was last shown with.
    const std::vector<std::any>& ShownWith(std::string_view windowClass) {
        return Windows().GetStandInWindow(windowClass).Args();
    }

    ScriptedPointer pointer;
    test_support::HandMadeLevelWindows levelWindows;
};

}  // namespace app_test
