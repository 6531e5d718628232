#pragma once
// One animation playing (or queued) on a track of an AnimationState. Entries
// are owned by their state; a pointer stays valid until the entry is ended
// (replaced, cleared) and its End callbacks have run.
//
// The entry plays the window [animationStart, animationEnd] of its animation
// (the whole animation unless set); its duration is the window's length, and
// it completes each time its track time passes a multiple of that length.

#include "platform/anim/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform::anim {

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const AnimationEventData&)>;

    int trackIndex() const { return _trackIndex; }
    const AnimationData& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->Name; }
    float animationDuration() const { return _animation->Duration; }

    // The played window, in the animation's own time.
    float animationStart() const { return _animationStart; }
    void SetAnimationStart(float time) { _animationStart = time; }
    float animationEnd() const { return _animationEnd < 0.0f ? _animation->Duration : _animationEnd; }
    void SetAnimationEnd(float time) { _animationEnd = time; }
    // Length of one play of the window.
    float duration() const { return animationEnd() - animationStart(); }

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

    // Called on this entry only. Assigning replaces a listener; the Add*
    // forms keep the ones already there and run the new one after them.
    Callback Start;
    Callback Complete;  // at each end of the animation (every loop)
    Callback End;       // when the entry leaves its track
    EventCallback Event;

    void AddStart(Callback callback) { Chain(Start, std::move(callback)); }
    void AddComplete(Callback callback) { Chain(Complete, std::move(callback)); }
    void AddEnd(Callback callback) { Chain(End, std::move(callback)); }
    void AddEvent(EventCallback callback) { Chain(Event, std::move(callback)); }

    template <class F>
    static void Chain(std::function<F>& slot, std::function<F> next) {
        if (!next) return;
        if (!slot) {
            slot = std::move(next);
            return;
        }
        // Shared so that a listener that replaces this slot while it runs
        // does not destroy the pair under the call.
        auto pair = std::make_shared<std::pair<std::function<F>, std::function<F>>>(std::move(slot), std::move(next));
        slot = [pair](auto&&... args) {
            auto keep = pair;
            keep->first(args...);
            keep->second(args...);
        };
    }

private:
    friend class AnimationState;
    int _trackIndex = 0;
    const AnimationData* _animation = nullptr;
    bool _loop = false;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    float _delay = 0.0f;
    float _animationStart = 0.0f;
    float _animationEnd = -1.0f;  // below 0: the animation's duration
    bool _started = false;
    bool _completedOnce = false;
    bool _ended = false;
};

}  // namespace platform::anim
