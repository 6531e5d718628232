/*
 * Runs an icon's flight to a building and then the building's jumps as one coroutine. Show hands
 * the flight to a tween sequence, whose completion returns the icon and announces Running; the
 * routine waits for the sequence to be killed, then drives dust and jumps with timed waits and
 * announces Finished. The building is held by reference and tested after each wait, since it may
 * be destroyed while the routine is suspended.
 */
#include "fx/effects/upgrade/FXUpgradeBuilding.h"

#include "fx/effects/resources/FXDustManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/buildings/IBuilding.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/UnitPoints.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"

#include <memory>

namespace fx {

namespace {

using platform::engine::Vector3;

// Equal to kJumps * kJumpPause, 4 * 0.5 s = 2 s, so the task's stated time matches the span
// between Running and Finished. Change the three together.
constexpr float kTaskCreateTime = 2.0f;
constexpr int kJumps = 4;
constexpr float kJumpPause = 0.5f;

}  // namespace

platform::routines::Routine FXUpgradeBuilding::Show(level::IBuilding& building, std::function<void()> callback) {
    platform::engine::ObjectRef<platform::engine::SceneObject> target(&building.GetGameObject());
    const Vector3 origin{0, 0, 0};
    const Vector3 end = target->transform().position();

    FXDroppableResource* icon = _resourcePool.Spawn(origin, level::ResourceStack{}, FXDroppableResource::EType::Mixed);
    // Asked after the spawn's own icon, whose late answer it outdates.
    icon->Spawned(origin, "Build");

    // Shared with the landing callback, so that Running and Finished carry the same task object.
    std::shared_ptr<level::Task> task;
    if (auto* taskTarget = dynamic_cast<level::ITaskTarget*>(&building)) {
        task = std::make_shared<level::Task>(*taskTarget, level::ResourceStacks{level::ResourceStack{}},
                                             kTaskCreateTime, level::ETaskPriority::Low, false, level::ETaskType::Sync);
    }

    // Shared with the sequence's callbacks, which may outlive a stopped routine.
    auto flying = std::make_shared<bool>(true);
    platform::engine::Transform& transform = icon->transform();
    // The random offset is at most 3 units long: for a building at (10, 0, 0) the curve passes
    // within 3 units of (5, 0, 0).
    const Vector3 middle = (origin + end) * 0.5f + platform::random::InsideUnitSphere() * 3.0f;
    FXDroppableResource::Pool* pool = &_resourcePool;
    // The landing callback takes the pool and the bus by pointer instead of this, so it does not
    // touch the effect object.
    platform::signals::SignalBus* bus = &_signalBus;
    platform::engine::ObjectRef<FXDroppableResource> iconRef(icon);
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOScale(transform, Vector3{1, 1, 1} * 5.0f, 0.5f))
        .Append(platform::tween::DOScale(transform, Vector3{1, 1, 1}, 0.5f))
        .Append(platform::tween::DOPath(transform, {origin, middle, end}, 1.0f, platform::tween::PathType::CatmullRom, 10))
        .OnComplete([pool, iconRef, bus, task] {
            if (FXDroppableResource* item = iconRef.Get()) pool->Despawn(item);
            if (task) bus->TryFire(ui::FXUpgradeBuildingSignal{task, level::ETaskStatus::Running});
        })
        .OnKill([flying] { *flying = false; });
    const bool* running = flying.get();
    co_await platform::routines::WaitWhile([running] { return *running; });
    if (!target) co_return;

    _fxDustManager.Show(*target.Get());
    // Looked up once and then held by reference. Without a state, or once it is gone, the jumps
    // are left out but the pauses still run, so the end comes at the same time.
    platform::engine::ObjectRef<level::BaseState> state;
    if (auto* controller = dynamic_cast<level::StateController*>(&building)) {
        state = dynamic_cast<level::BaseState*>(controller->CurrentState());
    }
    for (int i = 0; i < kJumps; ++i) {
        if (level::BaseState* jumping = state.Get()) jumping->Jump();
        co_await platform::routines::WaitForSeconds(kJumpPause);
        if (!target) co_return;
    }
    _fxDustManager.Hide(*target.Get());
    if (task) _signalBus.TryFire(ui::FXUpgradeBuildingSignal{task, level::ETaskStatus::Finished});
    // Calling an empty std::function throws, so a caller may pass none only because of this test.
    if (callback) callback();
}

}  // namespace fx
