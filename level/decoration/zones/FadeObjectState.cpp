/*
 * Hides a group of map objects at level start and reveals them when enough triggers have fired.
 * Signals arrive through the subscriptions made in Construct and end in Trigger, which records one
 * flag per trigger and asks IsPossibleToNextState whether the flags suffice. The reveal is a chain
 * of two routines: ShowHiddenObjects restores the objects one by one and collects their skeletons
 * at zero alpha, then ShowFadeIn raises all those skeletons together and advances the owner.
 * IsHidden, shared by hiding, triggering and revealing, keeps a second reveal from starting.
 */
#include "level/decoration/zones/FadeObjectState.h"

#include "app/flow/GameSignals.h"
#include "fx/light/LightSystemUpdated.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/log/Debug.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

#include <algorithm>
#include <stdexcept>

namespace level {

namespace {

// Used with opposite signs by hiding and revealing: an object at y = 3 goes to -47 and comes back
// to 3. Both moves are relative, so each drop needs exactly one matching rise.
constexpr float kHiddenDrop = 50.0f;

void MoveY(platform::engine::SceneObject& object, float dy) {
    platform::engine::Vector3 at = object.transform().position();
    at.y += dy;
    object.transform().SetPosition(at);
}

// Fades in the first sprite of the object or its active children.
void FadeInFirstSprite(platform::engine::SceneObject& object) {
    auto* sprite = object.GetComponentInChildren<platform::engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    platform::engine::Color color = sprite->color();
    color.a = 0.0f;
    // The fade starts from the sprite's current alpha, so zero is written first; the other colour
    // channels stay as they were.
    sprite->SetColor(color);
    platform::tween::DOFade(*sprite, 1.0f, 1.0f);
}

}  // namespace

void FadeObjectState::Construct(platform::signals::SignalBus& signalBus) {
    _bus = &signalBus;
    _triggerGameObjectsStates.clear();
    for (platform::engine::SceneObject* trigger : _triggerGameObjects) {
        if (trigger == nullptr) continue;
        // A trigger listed twice gets one entry: [A, null, A, B] becomes A and B, both false.
        // Trigger sets only the first match, so a second entry for A would stay false and an AND
        // zone would never open.
        const bool listed = std::any_of(_triggerGameObjectsStates.begin(), _triggerGameObjectsStates.end(),
                                        [&](const auto& entry) { return entry.first == trigger; });
        if (!listed) _triggerGameObjectsStates.emplace_back(trigger, false);
    }
    // Clears the tokens of an earlier Construct, including those for signals that the checks below
    // may now skip.
    Dispose();
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateToken = (signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            // Only the state being left matters, whichever state follows it.
            if (s != nullptr && s->OldGameState == save::GameState::LevelLoading) HideHiddenObjects();
        }));
    }
    if (signalBus.IsDeclared<TaskStatusChangedSignal>()) {
        _taskToken = (signalBus.Subscribe<TaskStatusChangedSignal>([this](const TaskStatusChangedSignal& s) {
            if (s.ETaskStatus != ETaskStatus::Finished || s.Task == nullptr) return;
            ITaskTarget* target = s.Task->FindTarget();
            if (target == nullptr) return;
            // The target need not be an interactable. The cast then gives null, and CheckTarget
            // counts the finished task without asking for interactability.
            CheckTarget(dynamic_cast<IInteractableTarget*>(target), target->GetGameObject());
        }));
    }
    if (signalBus.IsDeclared<meta::BonusAppliedSignal>()) {
        // Bonuses go straight to Trigger, so ListenTriggerLastState does not hold them back.
        _bonusToken = (signalBus.Subscribe<meta::BonusAppliedSignal>(
            [this](const meta::BonusAppliedSignal& s) { Trigger(s.Target); }));
    }
    // CheckGlobalChange is read here once; changing it later has no effect until Construct runs
    // again.
    if (CheckGlobalChange && signalBus.IsDeclared<StateChangedGlobalSignal>()) {
        _globalToken = (signalBus.Subscribe<StateChangedGlobalSignal>([this](const StateChangedGlobalSignal& s) {
            if (s.Controller != nullptr) CheckTarget(s.Controller, s.Controller->GetGameObject());
        }));
    }
}

// The subscribed handlers capture this object, so the tokens must be reset before it goes away.
// Construct and OnDestroy call this as well as the IDisposable route, so it may run on tokens that
// are already empty.
void FadeObjectState::Dispose() {
    _gameStateToken.Reset();
    _taskToken.Reset();
    _bonusToken.Reset();
    _globalToken.Reset();
}

void FadeObjectState::OnDestroy() {
    Dispose();
    BaseState::OnDestroy();
}

// Sends a signal only where the bus declares its type, so a zone also works in a scope that lacks
// some of them. Before Construct there is no bus and nothing is sent.
template <class T>
void FadeObjectState::FireIfDeclared(T signal) {
    if (_bus != nullptr && _bus->IsDeclared<T>()) _bus->Fire(std::move(signal));
}

// Runs Init on the object's current state and reports it to the cooldown listeners. If the current
// state is not a BaseState, the signal still goes out, carrying null.
void FadeObjectState::NoteController(StateController& controller) {
    auto* state = dynamic_cast<BaseState*>(controller.GetCurrentState());
    if (state != nullptr) state->Init();
    FireIfDeclared(ui::CooldownUpdatedSignal{state});
}

void FadeObjectState::HideHiddenObjects() {
    for (platform::engine::SceneObject* object : ObjectsInHiddenZone) {
        if (object == nullptr) continue;
        MoveY(*object, -kHiddenDrop);
        object->SetActive(false);
        if (auto* controller = object->GetComponent<StateController>()) NoteController(*controller);
    }
    IsHidden = true;
    // Sent once after the loop, when all listed objects are already lowered and inactive, rather
    // than once per object.
    FireIfDeclared(PathChangedSignal{});
}

// With ListenTriggerLastState, a trigger that can still be interacted with does not count yet; it
// has to report again once it no longer can.
void FadeObjectState::CheckTarget(IInteractableTarget* interactable, platform::engine::SceneObject* object) {
    if (ListenTriggerLastState && interactable != nullptr && interactable->IsInteractable()) return;
    Trigger(object);
}

void FadeObjectState::Trigger(platform::engine::SceneObject* object) {
    if (object == nullptr) return;
    auto found = std::find_if(_triggerGameObjectsStates.begin(), _triggerGameObjectsStates.end(),
                              [&](const auto& entry) { return entry.first == object; });
    if (found == _triggerGameObjectsStates.end()) return;
    // The flag is recorded before the checks and stays set until the next Construct, so triggers
    // may fire in any order and far apart. With AND and two triggers, the first call stores its
    // flag and returns, and the second one starts the reveal.
    found->second = true;
    if (!IsPossibleToNextState() || !IsHidden) return;
    platform::routines::StartRoutine(*this, ShowHiddenObjects());
    for (platform::engine::SpriteRenderer* cover : _targetSpriteRenderers) {
        if (cover != nullptr) platform::tween::DOFade(*cover, 0.0f, 1.4f);
    }
}

// An empty trigger list gives true for AND and false for OR. Trigger never gets this far with an
// empty list, as it finds no entry and returns first. The last return covers values outside the
// enum.
bool FadeObjectState::IsPossibleToNextState() const {
    switch (_condition) {
        case FadeObjectCondition::OR:
            return std::any_of(_triggerGameObjectsStates.begin(), _triggerGameObjectsStates.end(),
                               [](const auto& entry) { return entry.second; });
        case FadeObjectCondition::AND:
            return std::all_of(_triggerGameObjectsStates.begin(), _triggerGameObjectsStates.end(),
                               [](const auto& entry) { return entry.second; });
    }
    return false;
}

// Each object is raised and activated, made transparent, then given time to settle before the next
// one starts. An object with a controller takes two end-of-frame waits and one without takes one,
// so two of the former and one of the latter spread over five waits.
platform::routines::Routine FadeObjectState::ShowHiddenObjects() {
    IsHidden = false;
    std::vector<platform::engine::ObjectRef<platform::anim::SkeletonAnimation>> skeletons;
    // Weak: objects may go while the reveal waits between them.
    const std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>> objects(ObjectsInHiddenZone.begin(),
                                                                                         ObjectsInHiddenZone.end());
    for (const auto& entry : objects) {
        platform::engine::SceneObject* object = entry.Get();
        if (object == nullptr) continue;
        MoveY(*object, kHiddenDrop);
        object->SetActive(true);
        auto* controller = object->GetComponent<StateController>();
        if (controller == nullptr) {
            FadeInFirstSprite(*object);
            co_await platform::routines::WaitForEndOfFrame();
            continue;
        }
        auto* state = dynamic_cast<BaseState*>(controller->GetCurrentState());
        platform::anim::SkeletonAnimation* skeleton = state != nullptr ? state->GetAnimator() : nullptr;
        if (skeleton != nullptr) {
            // A skeleton that cannot be prepared is logged and left out of the common fade; its
            // object still goes through the remaining steps.
            try {
                if (!skeleton->valid()) skeleton->Initialize(false);
                if (skeleton->skeleton() == nullptr) throw std::runtime_error("no skeleton");
                // Zero alpha is set before the first wait, so the object does not show at full
                // strength between its activation and the fade.
                skeleton->skeleton()->SetColor(platform::engine::Color(1, 1, 1, 0));
                skeletons.push_back(skeleton);
            } catch (const std::exception&) {
                platform::log::Debug::Log("[FadeObjectState] " + controller->gameObject().name() +
                                          " null skeleton in ShowHiddenObjects");
            }
        } else {
            FadeInFirstSprite(controller->gameObject());
        }
        // The controller may be destroyed during a wait, so the raw pointer is not used across
        // one; it is fetched again from this weak reference each time.
        const platform::engine::ObjectRef<StateController> alive(controller);
        co_await platform::routines::WaitForEndOfFrame();
        controller = alive.Get();
        if (controller == nullptr) continue;
        // Read again after the wait, because the controller may have moved to another state
        // meanwhile.
        state = dynamic_cast<BaseState*>(controller->GetCurrentState());
        if (state != nullptr) state->Init();
        controller->Realign();
        // The signals follow Init and Realign, so listeners that read the controller find it
        // initialised and in place.
        FireIfDeclared(fx::OutlineUpdatedSignal{controller});
        FireIfDeclared(ui::CooldownUpdatedSignal{state});
        FireIfDeclared(PathChangedSignal{});
        FireIfDeclared(fx::LightSystemUpdated{});
        co_await platform::routines::WaitForEndOfFrame();
        if ((controller = alive.Get()) != nullptr) controller->UpdateAviability();
    }
    // Starts only after the last object is done, so the collected skeletons stay transparent until
    // then and appear together.
    platform::routines::StartRoutine(*this, ShowFadeIn(std::move(skeletons)));
}

// Raises alpha at twice the elapsed time: 0.25 s gives 0.5, and from 0.5 s on it is 1. The loop
// still runs to a full second, which leaves about half a second at full strength before the owner
// advances. With no skeletons the same second passes.
platform::routines::Routine FadeObjectState::ShowFadeIn(
    std::vector<platform::engine::ObjectRef<platform::anim::SkeletonAnimation>> skeletons) {
    float t = 0.0f;
    co_await platform::routines::NextFrame();
    while (true) {
        t += platform::engine::Time::deltaTime();
        const float alpha = std::min(2.0f * t, 1.0f);
        for (const auto& ref : skeletons) {
            platform::anim::SkeletonAnimation* skeleton = ref.Get();
            if (skeleton != nullptr && skeleton->skeleton() != nullptr) {
                skeleton->skeleton()->SetColor(platform::engine::Color(1, 1, 1, alpha));
            }
        }
        // Tested after the colours are written, so the last pass leaves alpha at 1 even when one
        // long frame jumps past the whole fade.
        if (t >= 1.0f) break;
        co_await platform::routines::NextFrame();
    }
    _stateController.Get().NextState();
}

// IsHidden and the trigger flags are not described here: they are runtime state, set by hiding,
// triggering and Construct.
void FadeObjectState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_targetSpriteRenderers", _targetSpriteRenderers);
    fields.Field("_condition", _condition);
    fields.Field("_triggerGameObjects", _triggerGameObjects);
    fields.Field("ObjectsInHiddenZone", ObjectsInHiddenZone);
    fields.Field("ListenTriggerLastState", ListenTriggerLastState);
    fields.Field("CheckGlobalChange", CheckGlobalChange);
}

}  // namespace level
