#pragma once
// The pointer input source bound in place of the touch manager in test mode
// (TestDetector): drivers tap by position instead of fingers.
//
// Click (position) marks a press and a release for the next tick; Click
// (length, position) holds the press for that many seconds of game time on
// the shared routine runner. Each Tick hit-tests the pointer position (no
// map object under an interface element), fires InputOutSignal and
// InputOverSignal when the object under the pointer changes, then
// InputDownSignal and InputUpSignal for the marks, and clears them: a tap
// reaches the game as hover, down and up in one frame. It never reports the
// pointer over the interface; with no filters it allows every object.

#include "app/async/AsyncManager.h"
#include "app/cameras/MainCamera.h"
#include "app/input/IInputManager.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace devtools {

class TestInputManager : public app::IInputManager,
                         public platform::di::IInitializable,
                         public platform::di::ITickable {
public:
    using Interfaces =
        platform::di::Interfaces<app::IInputManager, platform::di::IInitializable, platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::MainCamera&, app::AsyncManager&>;
    TestInputManager(platform::signals::SignalBus& signalBus, app::MainCamera& mainCamera,
                     app::AsyncManager& asyncManager);

    void Initialize() override;
    void Tick() override;

    // A tap at the world position, announced by the next tick. Two taps before
    // one tick collapse into one at the last position.
    void Click(const platform::engine::Vector3& position);
    // A press held for `length` seconds of game time; a length of 0 is a tap.
    platform::routines::RoutineHandle Click(float length, const platform::engine::Vector3& position);

    platform::engine::Vector3 GetPointerPosition() const override { return _pointerPosition; }
    bool IsPointerDown() const override { return _isPointerDown; }
    bool IsObjectAllowed(const platform::engine::SceneObject* object) const override;
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef> objects) override { _filters = std::move(objects); }

    // The object the pointer is over since the last tick, or none.
    platform::engine::SceneObject* ActiveGameObject() const { return _activeGameObject.Get(); }

private:
    platform::routines::Routine HoldPress(float length);
    app::MapObjectRef HitTest() const;

    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    app::MainCamera& _mainCamera;
    app::MapObjectRef _activeGameObject;
    bool _isPointerDown = false;
    bool _isPointerDownOneFrame = false;
    bool _isPointerUpOneFrame = false;
    platform::engine::Vector3 _pointerPosition;
    std::vector<app::MapObjectRef> _filters;
};

}  // namespace devtools
