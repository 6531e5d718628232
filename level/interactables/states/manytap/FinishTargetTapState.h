#pragma once
// A many-tap state that plays one step of a pair list per entry: its taps
// switch the tap effects on, the step's last tap hands the pair's resource
// to TargetObject (a spawn-target controller), plays the pair's goal effect,
// moves its own controller to the pair's NextState (the next state when
// below 0) and finishes an interaction on the target. Once every pair is
// used, entering goes straight to CustomComleteState.

#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/tasks/records/EResourceType.h"

#include <vector>

namespace level {

class GoalEffectMapEntity;
class StateController;

class FinishTargetTapState : public ManyTapState {
public:
    // One step of the pair list.
    struct ResourceDependencies {
        GoalEffectMapEntity* GoalEffect = nullptr;
        EResourceType ResourceType{};
        int NextState = -1;
    };

    // Designer.
    std::vector<ResourceDependencies> SpawnResourcesPairs;
    std::vector<GoalEffectMapEntity*> TapEffects;
    StateController* TargetObject = nullptr;
    int CustomComleteState = 0;
    // Run-time: the effect playing now.
    GoalEffectMapEntity* LastEffect = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

    int GetSpawnProgress() const { return _spawnProgress; }

protected:
    int _spawnProgress = 0;
};

}  // namespace level
