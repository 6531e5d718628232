#pragma once
// A tap state whose listed objects shake idly (7 degrees) while it is
// current; a tap only plays the tap state's Finish clip.

#include "level/interactables/states/tap/TapableState.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace platform::engine {
class Transform;
}

namespace level {

class TapShakeObjectsState : public TapableState {
public:
    // Designer.
    std::vector<platform::engine::Transform*> ShakeObjects;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Exit() override;

    std::size_t ShakeCount() const { return _sequences.size(); }

protected:
    std::vector<platform::tween::Sequence> _sequences;
};

}  // namespace level
