#pragma once
// One animation playing (or queued) on a track of an AnimationState. Entries
// are owned by their state; a pointer stays valid until the entry is ended
// (replaced, cleared) and its End callbacks have run.

#include "platform/anim/SkeletonData.h"

#include <functional>
#include <string>

namespace platform::anim {

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const AnimationEventData&)>;

    int trackIndex() const { return _trackIndex; }
    const AnimationData& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->Name; }
    float animationDuration() const { return _animation->Duration; }

    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds since the entry started (after its delay).
    float trackTime() const { return _trackTime; }
    void SetTrackTime(float time) { _trackTime = time; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Seconds a queued entry waits after the previous one completes.
    float delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    // True once a non-looping entry reached its end (a looping one: its first end).
    bool IsComplete() const { return _completedOnce; }

    // Called on this entry only.
    Callback Start;
    Callback Complete;  // at each end of the animation (every loop)
    Callback End;       // when the entry leaves its track
    EventCallback Event;

private:
    friend class AnimationState;
    int _trackIndex = 0;
    const AnimationData* _animation = nullptr;
    bool _loop = false;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    float _delay = 0.0f;
    bool _started = false;
    bool _completedOnce = false;
    bool _ended = false;
};

}  // namespace platform::anim
