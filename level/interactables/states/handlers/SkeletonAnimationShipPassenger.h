#pragma once
// A passenger seated in a boat: its combinations are shown one after the
// other, each on its own object (the others hidden); the parade ends on the
// last name of the last combination, looping (a single name plays once and
// holds its last pose). A passenger parades once.
//
// Protocol: at creation (Awake, or the first Play before it) every
// combination's object is hidden and the combinations queued; Play starts
// the next one, and the first completion its skeletal animation reports
// moves on to the one after it. A combination without an animation or
// names, or with an unknown name, is logged and ends the parade there.

#include "level/interactables/states/handlers/SkeletonAnimationCombination.h"
#include "platform/engine/objects/Behaviour.h"

#include <deque>
#include <memory>
#include <vector>

namespace level {

class SkeletonAnimationShipPassenger : public platform::engine::Behaviour {
public:
    // Designer: at least one.
    std::vector<SkeletonAnimationCombination> _skeletonAnimationSequence;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Play();
    // True until the passenger has started.
    bool IsAvaibility() const { return !_isPlaying; }

protected:
    void Awake() override;

private:
    void Prepare();

    std::deque<SkeletonAnimationCombination> _queue;
    bool _isPlaying = false;
    bool _prepared = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
