#pragma once
// A hidden zone of the map: its objects are taken off the map (50 units down,
// inactive) when the level leaves LevelLoading and come back, one by one over
// frames and fading in, once the zone's triggers have fired (a finished task
// on a trigger, a bonus applied to one, or with CheckGlobalChange any state
// change of a trigger); the cover sprites fade out at the same moment. After
// the reveal the owner moves on to its next state.
//
// Protocol: it listens from injection (Construct) to Dispose (or its
// destruction), whether or not it is its owner's current state. The reveal
// runs at most once: IsHidden is cleared when it starts.

#include "level/decoration/zones/FadeObjectCondition.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <utility>
#include <vector>

namespace platform::engine {
class SpriteRenderer;
}
namespace platform::routines {
class Routine;
}

namespace level {

class StateController;

// The owner is reached through the base's controller (the controller's own
// injection takes its states: a state cannot take the controller itself).
class FadeObjectState : public BaseState, public platform::di::IDisposable {
public:
    using InjectBase = BaseState;

    std::vector<platform::engine::SpriteRenderer*> _targetSpriteRenderers;
    FadeObjectCondition _condition = FadeObjectCondition::AND;
    std::vector<platform::engine::SceneObject*> _triggerGameObjects;
    std::vector<platform::engine::SceneObject*> ObjectsInHiddenZone;
    bool ListenTriggerLastState = false;
    bool CheckGlobalChange = false;
    bool IsHidden = true;

    void Construct(platform::signals::SignalBus& signalBus);
    void Dispose() override;
    void HideHiddenObjects();
    bool IsPossibleToNextState() const;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void CheckTarget(IInteractableTarget* interactable, platform::engine::SceneObject* object);
    void Trigger(platform::engine::SceneObject* object);
    void NoteController(StateController& controller);
    template <class T>
    void FireIfDeclared(T signal);
    platform::routines::Routine ShowHiddenObjects();
    platform::routines::Routine ShowFadeIn(std::vector<platform::engine::ObjectRef<platform::anim::SkeletonAnimation>> skeletons);

    // One flag per trigger, in the order of _triggerGameObjects.
    std::vector<std::pair<platform::engine::SceneObject*, bool>> _triggerGameObjectsStates;
    platform::signals::SignalBus* _bus = nullptr;
    platform::signals::SubscriptionToken _gameStateToken;
    platform::signals::SubscriptionToken _taskToken;
    platform::signals::SubscriptionToken _bonusToken;
    platform::signals::SubscriptionToken _globalToken;
};

}  // namespace level
