#pragma once
// A regrowing platform: look 1 stays for the whole restore until the last
// stretch, which plays RestoreableAnimation's final regrowth (look 2); the
// bar runs over the time before that animation, so it is full when the
// animation begins. InteractAnimation, when set, is the animation the work
// beats replay.

#include "level/interactables/states/restoreable/RestoreableState.h"

namespace platform::anim {
class TrackEntry;
}

namespace level {

class RestoreablePlatformState : public RestoreableState {
public:
    platform::anim::SkeletonAnimation* RestoreableAnimation = nullptr;
    platform::anim::SkeletonAnimation* InteractAnimation = nullptr;
    bool IsPunchOnReady = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Created() override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;
    void TickInternal() override;

private:
    // The real length of the final regrowth; 0 without its animation.
    float FinalStretch() const;

    platform::anim::TrackEntry* _restoreableTrack = nullptr;
};

}  // namespace level
