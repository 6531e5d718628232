#pragma once
// The opening of a menu chest: its animation set on track 0 once, played at
// time scale 1 under the menu's spotlight (CircleFadeUpperground) centred on
// the skeleton, and on its completion the spotlight hidden and the owner's
// continuation run. One opening at a time.
//
// Protocol: the owner calls Play from its press, Cancel when it is hidden
// or destroyed (the skeleton stops updating then, so the completion would
// never come and the spotlight would keep swallowing the menu's taps):
// Cancel drops the handler and hides the spotlight, and the continuation
// does not run. The owner cancels from its OnDisable and OnDestroy. Play answers false, doing nothing, without a playable
// animation (no skeleton, no data, an unknown name).

#include "platform/engine/objects/ObjectRef.h"

#include <functional>
#include <string>

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace ui {

class CircleFadeUpperground;

// The animation on track 0, or none where the skeleton cannot play it.
platform::anim::TrackEntry* SetChestAnimation(platform::anim::SkeletonAnimation* skeleton, const std::string& name,
                                              bool loop);

class ChestOpening {
public:
    static constexpr float kFadeValue = 0.5f;
    static constexpr float kHideSeconds = 0.1f;

    ChestOpening() = default;
    ChestOpening(const ChestOpening&) {}
    ChestOpening& operator=(const ChestOpening&) { return *this; }

    // With an entry already set on the skeleton (the caller chose the animation).
    void Play(platform::anim::SkeletonAnimation& skeleton, platform::anim::TrackEntry& entry,
              CircleFadeUpperground* circleFade, std::function<void()> done);
    void Cancel();
    bool IsPlaying() const { return _entry != nullptr; }

private:
    void Finish();

    // Whether the entry is still the skeleton's (a rebuilt or destroyed
    // skeleton freed it).
    platform::anim::TrackEntry* LiveEntry() const;

    platform::anim::TrackEntry* _entry = nullptr;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _skeleton;
    platform::engine::ObjectRef<CircleFadeUpperground> _circleFade;
    std::function<void()> _done;
};

}  // namespace ui
