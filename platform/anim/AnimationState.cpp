/*
 * Plays animations on numbered tracks and raises their callbacks. Update scales the time and hands
 * it to UpdateTrack, which takes one track through delay, start, timed events, completion and the
 * change to a queued entry. Entries leaving a track are detached first and then given to EndEntry,
 * so End callbacks already see the track's new content. Those ended during an Update wait in
 * _retired until the outermost Update finishes.
 */
#include "platform/anim/AnimationState.h"

#include "platform/anim/SkeletonException.h"

#include <algorithm>
#include <cmath>

namespace platform::anim {

// Null data fails like an unknown name. Entries keep the address of the result, so the
// SkeletonData must outlive them.
const AnimationData& AnimationState::Find(std::string_view name) const {
    const AnimationData* animation = _data != nullptr ? _data->FindAnimation(name) : nullptr;
    if (animation == nullptr) throw SkeletonException("animation not found: " + std::string(name));
    return *animation;
}

// Creates missing tracks too: index 3 on an empty state makes tracks 0 to 3. Growth can move them,
// so a returned reference may not outlast it.
AnimationState::Track& AnimationState::TrackAt(int index) {
    if (index < 0) throw SkeletonException("track index must be >= 0");
    if (static_cast<std::size_t>(index) >= _tracks.size()) _tracks.resize(static_cast<std::size_t>(index) + 1);
    return _tracks[static_cast<std::size_t>(index)];
}

// Takes ownership and raises End at most once per entry, also for a queued entry that never
// started.
void AnimationState::EndEntry(std::unique_ptr<TrackEntry> entry) {
    if (!entry || entry->_ended) return;
    entry->_ended = true;
    if (entry->End) entry->End(*entry);
    if (End) End(*entry);
    RetireEntry(std::move(entry));
}

void AnimationState::RetireEntry(std::unique_ptr<TrackEntry> entry) {
    if (_updateDepth > 0) _retired.push_back(std::move(entry));
}

void AnimationState::ReleaseRetired() {
    if (_updateDepth == 0) _retired.clear();
}

TrackEntry& AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    // Both lookups can throw, so they come before any change: a bad name or index leaves what
    // plays untouched.
    const AnimationData& animation = Find(animationName);
    Track& track = TrackAt(trackIndex);
    auto entry = std::make_unique<TrackEntry>();
    entry->_trackIndex = trackIndex;
    entry->_animation = &animation;
    entry->_loop = loop;
    TrackEntry& result = *entry;
    auto old = std::move(track.current);
    auto queued = std::move(track.queue);
    // In place before the End callbacks run, so an animation they add queues behind this entry and
    // is not ended with the old queue.
    track.current = std::move(entry);
    EndEntry(std::move(old));
    for (auto& waiting : queued) EndEntry(std::move(waiting));
    return result;
}

TrackEntry& AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    const AnimationData& animation = Find(animationName);
    Track& track = TrackAt(trackIndex);
    if (!track.current) {
        TrackEntry& first = SetAnimation(trackIndex, animationName, loop);
        first.SetDelay(delay);
        return first;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->_trackIndex = trackIndex;
    entry->_animation = &animation;
    entry->_loop = loop;
    entry->_delay = delay;
    TrackEntry& result = *entry;
    track.queue.push_back(std::move(entry));
    return result;
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(trackIndex)].current.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return;
    Track& track = _tracks[static_cast<std::size_t>(trackIndex)];
    auto old = std::move(track.current);
    auto queued = std::move(track.queue);
    track.queue.clear();
    EndEntry(std::move(old));
    for (auto& waiting : queued) EndEntry(std::move(waiting));
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float deltaTime) {
    struct Depth {
        AnimationState& state;
        explicit Depth(AnimationState& s) : state(s) { ++state._updateDepth; }
        // Runs on exceptions too. After a nested Update the depth is still above 0, so entries the
        // outer one uses stay alive.
        ~Depth() {
            --state._updateDepth;
            state.ReleaseRetired();
        }
    } depth(*this);
    float scaled = deltaTime * _timeScale;
    for (int i = 0; i < trackCount(); ++i) UpdateTrack(i, scaled);
}

void AnimationState::UpdateTrack(int index, float deltaTime) {
    Track& track = _tracks[static_cast<std::size_t>(index)];
    TrackEntry* entry = track.current.get();
    if (entry == nullptr) return;
    float step = deltaTime * entry->_timeScale;

    if (entry->_delay > 0.0f && !entry->_started) {
        entry->_delay -= step;
        if (entry->_delay > 0.0f) return;
        // Time left after the delay is played: delay 0.5 and step 0.75 give -0.25, so the entry
        // starts with a step of 0.25.
        step = -entry->_delay;
        entry->_delay = 0.0f;
    }
    if (!entry->_started) {
        entry->_started = true;
        if (entry->Start) entry->Start(*entry);
        if (Start) Start(*entry);
        if (track.current.get() != entry) return;  // replaced by its own callback
    }

    float duration = entry->duration();
    float before = entry->_trackTime;
    float after = before + step;
    entry->_trackTime = after;

    // Timed events passed in this step, in time order (each loop's occurrence).
    const auto& events = entry->animation().Events;
    if (!events.empty() && step > 0.0f) {
        _passed.clear();
        for (const auto& event : events) {
            if (event.Time < entry->animationStart() || event.Time > entry->animationEnd()) continue;
            float local = event.Time - entry->animationStart();
            if (entry->_loop && duration > 0.0f) {
                // Begins in the loop that holds the old time. With duration 1, an event at 0.25
                // and a step from 0.75 to 1.5, the occurrence at 0.25 is already behind and the
                // one at 1.25 fires.
                for (float at = local + std::floor(before / duration) * duration; at <= after; at += duration) {
                    if (at > before || (before == 0.0f && at == 0.0f)) _passed.push_back({at, &event});
                }
            } else if ((local > before || (before == 0.0f && local == 0.0f)) && local <= after && local <= duration) {
                _passed.push_back({local, &event});
            }
        }
        std::stable_sort(_passed.begin(), _passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto passed = _passed;  // callbacks may update other states' lists; this one is ours
        for (const auto& [at, event] : passed) {
            if (entry->Event) entry->Event(*entry, *event);
            if (Event) Event(*entry, *event);
            // A callback replaced or cleared this entry. It is retired, not freed, so a new entry
            // cannot have the same address.
            if (track.current.get() != entry) return;
        }
    }

    // Completion: each time the track time crosses a multiple of the duration.
    int completions = 0;
    if (entry->_loop && duration > 0.0f) {
        // Duration 1 and a step from 0.5 to 2.25 give 2 - 0 = 2 completions.
        completions = static_cast<int>(std::floor(after / duration)) - static_cast<int>(std::floor(before / duration));
    } else if (before < duration && after >= duration) {
        completions = 1;
    } else if (duration <= 0.0f && !entry->_completedOnce) {
        // A window without length has no end to cross, so it completes once, looping or not.
        completions = 1;
    }
    for (int c = 0; c < completions; ++c) {
        entry->_completedOnce = true;
        if (entry->Complete) entry->Complete(*entry);
        if (Complete) Complete(*entry);
        if (track.current.get() != entry) return;
    }

    // A queued entry follows once the current one has completed (its delay then counts).
    if (!track.queue.empty() && entry->_completedOnce) {
        // Time past the end goes to the next entry: duration 1 and track time 1.25 hand over 0.25.
        // After a loop nothing is handed over, and the successor waits for the next Update.
        float overflow = entry->_loop || duration <= 0.0f ? 0.0f : after - duration;
        auto next = std::move(track.queue.front());
        track.queue.pop_front();
        auto old = std::move(track.current);
        track.current = std::move(next);
        EndEntry(std::move(old));
        if (overflow > 0.0f) UpdateTrack(index, overflow);
    }
}

}  // namespace platform::anim
