#pragma once
// The tracks of one skeleton: each track plays one TrackEntry and may queue
// more behind it. Update(dt) advances every track by dt times the state's
// time scale times the entry's own; it raises, in this order per track, the
// entry's Start (first update), its timed Events passed in this step, and
// Complete at every end of the animation; a finished non-looping entry stays
// on its track (holding its last pose) until a queued entry replaces it.
// The state-wide callbacks run after the entry's own. An entry plays the
// window of its animation between animationStart and animationEnd; timed
// events outside the window do not fire.
//
// Callbacks may set, add or clear animations on this state; such changes act
// from the next Update. An entry ended during Update (by a callback) stays
// alive until that Update returns, so the callback still running on it and
// the state-wide ones after it see a live entry. Unknown animation names
// throw SkeletonException.

#include "platform/anim/TrackEntry.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::anim {

class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data = nullptr) : _data(data) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData* data() const { return _data; }

    // Replaces what the track plays (and its queue) with the animation.
    TrackEntry& SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the animation after the track's last entry: it starts `delay`
    // seconds after that one completes (at once on an empty track).
    TrackEntry& AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // The entry playing on the track; nullptr when none.
    TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    int trackCount() const { return static_cast<int>(_tracks.size()); }

    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Update(float deltaTime);

    TrackEntry::Callback Start;
    TrackEntry::Callback Complete;
    TrackEntry::Callback End;
    TrackEntry::EventCallback Event;

    void AddStart(TrackEntry::Callback callback) { TrackEntry::Chain(Start, std::move(callback)); }
    void AddComplete(TrackEntry::Callback callback) { TrackEntry::Chain(Complete, std::move(callback)); }
    void AddEnd(TrackEntry::Callback callback) { TrackEntry::Chain(End, std::move(callback)); }
    void AddEvent(TrackEntry::EventCallback callback) { TrackEntry::Chain(Event, std::move(callback)); }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    const AnimationData& Find(std::string_view name) const;
    Track& TrackAt(int index);
    void EndEntry(std::unique_ptr<TrackEntry> entry);
    void UpdateTrack(int index, float deltaTime);
    void RetireEntry(std::unique_ptr<TrackEntry> entry);
    void ReleaseRetired();

    const SkeletonData* _data;
    std::vector<Track> _tracks;
    float _timeScale = 1.0f;
    std::vector<std::pair<float, const AnimationEventData*>> _passed;
    int _updateDepth = 0;
    std::vector<std::unique_ptr<TrackEntry>> _retired;
};

}  // namespace platform::anim
