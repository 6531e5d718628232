#pragma once
// Reports goal progress for its interactable: in levels where workers do
// not carry the yield home, one flying goal icon per unit that the state
// before it gives (0.25 s apart, the first at once); a named goal event;
// a single icon whose landing counts the event; and the goal effects of
// map decorations.
//
// Protocol: the unit count is read at the first Init (the controller knows
// its states only then). CountGoal runs on Enter when CountOnEnter is set,
// else after each finished interaction. Icons still in flight when the
// state's object is gone land without an event.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>
#include <string>
#include <vector>

namespace fx {
class FXFlyingGoalManager;
}

namespace level {

class GoalEffectMapEntity;
class GoalManager;
class IGoalTarget;

class GoalProviderState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(fx::FXFlyingGoalManager* fxFlyingGoalManager, GoalManager* goalManager, IGoalTarget* goalTarget);

    // Designer.
    bool IsGoalEvent = false;
    bool IsGoalDropInUi = false;
    bool CountOnEnter = true;
    std::vector<platform::engine::ObjectRef<GoalEffectMapEntity>> GoalCompleteEffects;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Init() override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

    void CountGoal();
    void DropGoal(const std::string& goalTag, int count, std::function<void()> onComplete);

    int GetCount() const { return _count; }

private:
    IGoalTarget* GoalTarget();
    void FireGoalEvent(const std::string& goalTag);

    int _count = 0;
    bool _isCounted = false;
    fx::FXFlyingGoalManager* _fxFlyingGoalManager = nullptr;
    GoalManager* _goalManager = nullptr;
    IGoalTarget* _goalTarget = nullptr;
};

}  // namespace level
