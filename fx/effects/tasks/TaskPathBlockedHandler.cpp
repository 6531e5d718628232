/*
 * Shows the player what stands in the way when a path is blocked. OnPathBlocked finds the object
 * on the signal's waypoints and lets it react; unless the call is a quick repeat, it then shows
 * the arrow and hands the path to ShowErrorPath, which starts one independent fade sequence per
 * knob. The last object and time are kept between calls to recognise repeats.
 */
#include "fx/effects/tasks/TaskPathBlockedHandler.h"

#include "fx/effects/signs/FXArrowManager.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathStep.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace fx {

void TaskPathBlockedHandler::Initialize() {
    _token = _signalBus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(
        [this](const level::TaskCreationFailedPathBlockedSignal& signal) { OnPathBlocked(signal); });
}

void TaskPathBlockedHandler::Dispose() {
    _token.Reset();
    _spritePool.Dispose();
    _greenSpritePool.Dispose();
}

void TaskPathBlockedHandler::OnPathBlocked(const level::TaskCreationFailedPathBlockedSignal& signal) {
    if (signal.Path == nullptr) return;
    const std::vector<level::WayPoint*>& points = signal.Path->WayPoints;
    // The signed index lets a path of zero or one waypoint skip the loop, as one point starts at
    // -1. With 5 points the walk goes 3, 2, 1, 0, so the last point is not looked at.
    for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) {
        if (points[i] == nullptr) continue;
        platform::engine::SceneObject* object = nullptr;
        for (const auto& handle : points[i]->ConnectedGameObjects) {
            if ((object = handle.Get()) != nullptr) break;
        }
        if (object == nullptr) continue;

        if (auto* notify = object->GetComponent<level::IPlayerNotifyController>()) notify->NotifyPathBlocked();
        const float now = platform::engine::Time::realtimeSinceStartup();
        // The reaction above comes with every call; only the arrow and the knobs are held back.
        // The stored time is not renewed on this return, so calls at 0, 1 and 2 s for one object
        // draw the path at 0 and again at 2.
        if (_latestCallObject.Get() == object && now - _latestCallTime <= kRepeatSeconds) return;
        platform::engine::Vector3 at = object->transform().position();
        if (auto* marker = object->GetComponent<level::ITaskMarkerPositionProvider>()) {
            at = marker->GetTaskMarkerPosition() + platform::engine::Vector3{0, 1, 0};
        }
        _arrowManager.Show(at);
        ShowErrorPath(*signal.Path);
        _latestCallObject = object;
        _latestCallTime = now;
        return;
    }
}

void TaskPathBlockedHandler::ShowErrorPath(const level::Path& path) {
    const std::vector<level::PathStep> steps = path.GetSteppedPathFull(1.0f);
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty list. The last
    // step gets no knob.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        KnobPool& pool = steps[i].Type == level::EPathStepType::Green ? _greenSpritePool : _spritePool;
        platform::engine::SpriteRenderer* knob = pool.Spawn();
        knob->transform().SetPosition(steps[i].Position);
        // The knob starts invisible and waits its turn: knob 10 begins to fade in at 0.2 s and is
        // done at 2.2 s.
        knob->SetColor({1, 1, 1, 0});
        platform::engine::ObjectRef<platform::engine::SpriteRenderer> ref = knob;
        // The callback needs the pool this knob came from, since the two kinds must not be mixed
        // on return.
        KnobPool* home = &pool;
        platform::tween::Tween::Sequence()
            .AppendInterval(static_cast<float>(i) * 0.02f)
            .Append(platform::tween::DOFade(*knob, 1.0f, 0.5f))
            .AppendInterval(1.0f)
            .Append(platform::tween::DOFade(*knob, 0.0f, 0.5f))
            .OnComplete([home, ref] {
                if (platform::engine::SpriteRenderer* item = ref.Get()) home->Despawn(item);
            });
    }
}

}  // namespace fx
