/*
 * Moves zones and objects down when the level has loaded, then brings them back through a
 * coroutine started on entry. _isHidden links the two halves: hiding sets it, and the routine
 * clears it before its first wait. The tweens are collected in _sequences, where the routine
 * pauses them and the pause handler resumes them. A shared flag set by a zone's move tween lets
 * the routine go on from zones to objects.
 */
#include "level/interactables/states/maptrigger/MapTriggerState.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <string>

namespace level {
namespace {

using platform::engine::ObjectRef;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Hiding subtracts this depth and the reveal adds it back, so both must use the same value to
// restore the original places.
constexpr float kHiddenDepth = 50.0f;

// A negative amount raises: by -50, an object at y -47 returns to 3.
void Lower(SceneObject& object, float by) {
    auto& moved = object.transform();
    moved.SetPosition(moved.position() - Vector3(0, by, 0));
}

// The interactable's current state, when it is a BaseState.
BaseState* CurrentBaseState(SceneObject& object) {
    auto* controller = object.GetComponent<StateController>();
    return controller != nullptr ? dynamic_cast<BaseState*>(controller->CurrentState()) : nullptr;
}

// The routine holds these handles across its waits and asks them again afterwards, because an
// object may be destroyed while the routine is suspended.
std::vector<ObjectRef<SceneObject>> RefsOf(const std::vector<SceneObject*>& objects) {
    std::vector<ObjectRef<SceneObject>> refs;
    refs.reserve(objects.size());
    for (SceneObject* object : objects) refs.emplace_back(object);
    return refs;
}

}  // namespace

void MapTriggerState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("HiddenZones", HiddenZones);
    fields.Field("ObjectsInHiddenZone", ObjectsInHiddenZone);
    fields.Field("ZoneShowTime", ZoneShowTime);
    fields.Field("ExitPoint", ExitPoint);
    fields.Field("DelayExit", DelayExit);
    fields.Field("TimeExit", TimeExit);
}

void MapTriggerState::Init() {
    BaseState::Init();
    _sequences.clear();
    Subscribe(true);
}

void MapTriggerState::Subscribe(bool flag) {
    // An unchanged flag returns early, so a repeated Init adds no second handler. Without a bus
    // _subscribed stays false, and a later Init can still subscribe.
    if (_signalBus == nullptr || flag == _subscribed) return;
    auto& bus = *_signalBus;
    if (flag) {
        if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            bus.Subscribe<app::GameStateChangedSignalPtr>(this, &MapTriggerState::OnGameStateChanged);
        }
        if (bus.IsDeclared<app::GamePauseChangedSignal>()) {
            bus.Subscribe<app::GamePauseChangedSignal>(this, &MapTriggerState::OnGamePauseChanged);
        }
    } else {
        bus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &MapTriggerState::OnGameStateChanged);
        bus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &MapTriggerState::OnGamePauseChanged);
    }
    _subscribed = flag;
}

void MapTriggerState::OnDestroy() {
    Subscribe(false);
    BaseState::OnDestroy();
}

void MapTriggerState::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // Only the state being left counts, so the zones are hidden whichever state follows loading.
    if (signal != nullptr && signal->OldGameState == save::GameState::LevelLoading) HideHiddenZones();
}

void MapTriggerState::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    // Resuming happens here at once, while a pause only sets the flag; the waiting loop in
    // ShowHiddenZones does the actual pausing.
    if (!signal.Flag) {
        for (auto& sequence : _sequences) sequence.Play();
    }
    _isPaused = signal.Flag;
}

void MapTriggerState::ReportEmptyZone(std::size_t index) {
    core::LogSystem::Error("MapTriggerState: hidden zone " + std::to_string(index) + " is empty on " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

void MapTriggerState::HideHiddenZones() {
    // A second call would lower everything by another 50 units, and the reveal raises it by 50
    // only once.
    if (_isHidden) return;
    _isHidden = true;
    for (std::size_t i = 0; i < HiddenZones.size(); ++i) {
        if (HiddenZones[i] == nullptr) {
            ReportEmptyZone(i);
            continue;
        }
        Lower(*HiddenZones[i], kHiddenDepth);
    }
    for (SceneObject* object : ObjectsInHiddenZone) {
        if (object == nullptr) continue;
        Lower(*object, kHiddenDepth);
        object->SetActive(false);
        if (BaseState* state = CurrentBaseState(*object)) state->Init();
    }
    // Sent once, after the last zone and object have moved, so listeners find the final layout.
    if (_signalBus != nullptr) _signalBus->TryFire(PathChangedSignal{});
}

void MapTriggerState::Enter() {
    BaseState::Enter();
    platform::routines::StartRoutine(*this, ShowHiddenZones());
}

platform::routines::Routine MapTriggerState::ShowHiddenZones() {
    using platform::routines::NextFrame;
    using platform::routines::WaitForEndOfFrame;
    using platform::routines::WaitForSeconds;
    // Clearing the flag before the first wait makes an entry during a running reveal end here, so
    // nothing is raised twice.
    if (!_isHidden) co_return;
    _isHidden = false;
    _showing = true;
    // Shared with the tweens' callbacks, which may outlive this frame.
    auto zonesDone = std::make_shared<bool>(false);

    if (ExitPoint != nullptr && transform().parent() != nullptr) {
        // The parent is what travels to the exit, not the state's own object.
        auto& interactable = *transform().parent();
        interactable.gameObject().SetStatic(false);
        const Vector3 start = interactable.position();
        const Vector3 exit = ExitPoint->position();
        // The arc peaks 3 units above the midpoint: from (0, 0) to (4, 2) it passes through (2,
        // 4).
        const Vector3 top = (start + exit) * 0.5f + Vector3(0, 3, 0);
        _sequences.push_back(platform::tween::Tween::Sequence()
                                 .AppendInterval(DelayExit)
                                 .Append(platform::tween::DOPath(interactable, {top, exit}, TimeExit,
                                                                 platform::tween::PathType::CatmullRom, 10)));
    }

    bool anyZone = false;
    const auto zones = RefsOf(HiddenZones);
    for (const auto& ref : zones) {
        // Empty entries were reported when the zones were hidden.
        if (ref.Get() == nullptr) continue;
        // A random pause of up to 0.2 s staggers the zones; the tweens of earlier zones keep
        // running meanwhile.
        co_await WaitForSeconds(platform::random::GlobalRandom::Get().Range(0.0f, 0.2f));
        SceneObject* zone = ref.Get();
        if (zone == nullptr) continue;
        auto& moved = zone->transform();
        // A zone that belongs at y 3 lies at -47 now. It is put at 2.5 and later glides the last
        // half unit to 3.
        const Vector3 place = moved.position() + Vector3(0, kHiddenDepth, 0);
        moved.SetPosition(place - Vector3(0, 0.5f, 0));
        for (auto* sprite : zone->GetComponentsInChildren<platform::engine::SpriteRenderer>(true)) {
            // Sprites start fully transparent, so the jump to just below the final place isn't
            // seen. The fade starts after 1 s and the move after 0.5 s, so with a show time of 2 s
            // the move ends at 2.5 s and the fade at 3 s.
            sprite->SetColor(platform::engine::Color(1, 1, 1, 0));
            _sequences.push_back(platform::tween::Tween::Sequence().AppendInterval(1.0f).Append(
                platform::tween::DOColor(*sprite, platform::engine::Color(1, 1, 1, 1), ZoneShowTime)));
        }
        // All zones share one flag, so the first move to complete ends the wait below, while other
        // zones may still be rising.
        _sequences.push_back(platform::tween::Tween::Sequence()
                                 .AppendInterval(0.5f)
                                 .Append(platform::tween::DOMove(moved, place, ZoneShowTime))
                                 .OnComplete([zonesDone] { *zonesDone = true; }));
        anyZone = true;
    }
    // Without a zone nothing would ever end the wait.
    if (!anyZone) *zonesDone = true;

    // Polls once a frame. Sequences paused here can't complete, so the loop holds until the pause
    // handler plays them again.
    while (!*zonesDone) {
        if (_isPaused) {
            for (auto& sequence : _sequences) sequence.Pause();
        }
        co_await NextFrame();
    }

    const auto objects = RefsOf(ObjectsInHiddenZone);
    for (const auto& ref : objects) {
        if (ref.Get() == nullptr) continue;
        co_await WaitForSeconds(platform::random::GlobalRandom::Get().Range(0.0f, 0.2f));
        SceneObject* object = ref.Get();
        if (object == nullptr) continue;
        // The object is back at its place before it becomes active, so it is never active at the
        // hidden depth.
        Lower(*object, -kHiddenDepth);
        object->SetActive(true);
        co_await WaitForEndOfFrame();
        // Activation and the wait may have ended the object's life, so the handle is asked again
        // before the controller is touched.
        object = ref.Get();
        if (object == nullptr) continue;
        auto* controller = object->GetComponent<StateController>();
        if (controller != nullptr) {
            if (auto* state = dynamic_cast<BaseState*>(controller->CurrentState())) state->Init();
            controller->Realign();
        }
        PlayFX(FXSettings.OnStarted, object->transform().position(), -1.0f);
        if (_signalBus != nullptr) {
            // An object without a controller still fires the signal, with a null provider.
            _signalBus->TryFire(fx::OutlineUpdatedSignal{controller != nullptr ? static_cast<IOutlineProvider*>(controller)
                                                                                : nullptr});
        }
    }
    _showing = false;
}

}  // namespace level
