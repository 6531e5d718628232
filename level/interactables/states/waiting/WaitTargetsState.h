#pragma once
// Keeps its interactable untappable until every listed interactable has
// reached its state, then hops and invites the tap. Leaving the state pushes
// each listed interactable that still exists one state on.
//
// Protocol: Enter clears Interactable and listens to the level's state
// changes (the targets are first checked on the next change, not at once);
// Exit stops listening, then advances the targets in list order. A target
// that was removed fails the check for good.

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/waiting/TargetForWait.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace level {

class WaitTargetsState : public BaseState {
public:
    // Designer.
    std::vector<TargetForWait> TargetStateControllers;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Exit() override;

    bool CheckTargets() const;
    void CheckInteractionForTatgets();

protected:
    void OnDestroy() override;

private:
    // Logs entries that can never pass or that name this interactable.
    void ReportBadTargets();

    platform::signals::SubscriptionToken _stateChanged;
};

}  // namespace level
