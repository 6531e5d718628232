#pragma once
// The working state of a trolley: a staircase pass shown as a ride. The team
// gathers at the stands as on a staircase, then each worker takes the seat
// of its index, which plays it getting in (staggered 0.3 s by index), rides
// hidden to the paired trolley while the screen closes and the shown
// sub-level switches, and the seat of its index there plays it getting out
// (in reverse order: index 2 first, an index above 2 without a wait) before
// it walks on to its new home. The target trolley cannot be tapped while a
// ride towards it is under way. A worker whose index has no seat rides
// without seat animations.
//
// Protocol: as StaircaseState's (the worker core calls ProvisionCustomPipeline
// once per assigned worker, primary first). Enter shows the seats below the
// balance's WorkerCount only.
//
// Document fields: those of StaircaseState, "_trolleyAnimations".

#include "level/workers/teleports/StaircaseState.h"
#include "level/workers/teleports/TrolleyAnimation.h"

namespace level {

class TrolleyState : public StaircaseState {
public:
    TrolleyState() = default;
    TrolleyState(const TrolleyState& other) : StaircaseState(other), _trolleyAnimations(other._trolleyAnimations) {}

    void Enter() override;
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade, bool isPrimaryMode) override;

    const TrolleyAnimation& GetTrolleyAnimation() const { return _trolleyAnimations; }
    // The seat of that worker index; nullptr past the seats.
    TrolleyWorkerAnimationHandler* Seat(int index) const;

    TrolleyAnimation _trolleyAnimations;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

}  // namespace level
