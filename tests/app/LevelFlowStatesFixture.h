#pragma once
// The game flow with the routine host, the window managers (common and a
// hand-made level manager in its mirror) with recording windows for the
// loading and dialog windows, the level-flow stand-ins and a
// scripted pointer; no scene stack (no scene manager, transitions or
// cameras are bound).

#include "tests/app/GameFlowFixture.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/input/IInputManager.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "tests/support/RecordingWindow.h"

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
    // The hand-made level manager in the mirror, with recording windows for the pause
    // and win windows.
    void AttachWindows() {
        test_support::RecordingWindowIn(levelWindows.Attach(*container), container->Bus(), "PauseWindow");
        test_support::RecordingWindowIn(*levelWindows, container->Bus(), "WinWindow");
    }
    // Opens the recording window of that class on the common manager.
    void Open(std::string_view windowClass) { Windows().Show(test_support::RecordingWindowIn(Windows(), container->Bus(), windowClass)); }

    ui::WindowManager& Windows() { return container->Resolve<ui::WindowManager>(); }
    bool Showing(std::string_view windowClass) { return test_support::RecordingWindowIn(Windows(), container->Bus(), windowClass).IsShowing(); }
    void Hide(std::string_view windowClass) { Windows().Hide(test_support::RecordingWindowIn(Windows(), container->Bus(), windowClass)); }
    // The arguments the window was last shown with.
    const std::vector<std::any>& ShownWith(std::string_view windowClass) {
        return test_support::RecordingWindowIn(Windows(), container->Bus(), windowClass).Args();
    }

    ScriptedPointer pointer;
    test_support::HandMadeLevelWindows levelWindows;
};

}  // namespace app_test
