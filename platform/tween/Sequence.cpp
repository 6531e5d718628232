/*
 * Builds a sequence's timeline. The public methods check their arguments, lock the handle to reach
 * the shared core, and then place a tween, callback or pause through the detail functions or by
 * moving the core's times directly. Two core values steer placement: duration is where Append
 * goes, lastInsertTime is where Join goes. Calls on a dead sequence change no timeline and return
 * the handle, so chains keep working.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/detail/TweenCore.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::tween {

namespace {

// Zero is accepted. The isfinite test is needed for NaN, which would pass the comparison with 0.
void CheckTime(float value, const char* what) {
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string(what) + " must be finite and >= 0, got " + std::to_string(value));
}

// Called after the liveness test, so a dead sequence ignores a call where a started one throws.
void CheckOpen(const detail::TweenCore& sequence) {
    if (sequence.locked)
        throw std::logic_error("a sequence takes no more tweens or callbacks once it has started or joined a sequence");
}

}  // namespace

// atPosition counts only for Place::At; the other callers pass 0. The checks that throw come
// before the first change to the timeline, so a rejected tween leaves the sequence as it was.
Sequence Sequence::Add(Place place, float atPosition, const TweenRef& tween) {
    if (place == Place::At) CheckTime(atPosition, "Insert: the position");
    auto child = tween.Lock();
    if (!child || !child->active) throw std::invalid_argument("a sequence takes only active tweens");
    auto sequence = Lock();
    if (!sequence || !sequence->active) {
        detail::KillTween(*child, false);  // it would otherwise play on its own
        return *this;
    }
    CheckOpen(*sequence);
    // Walks from this sequence up through its parents, starting with itself, so appending a
    // sequence to itself is caught in the first round.
    for (const detail::TweenCore* s = sequence.get(); s != nullptr; s = s->parent) {
        if (s == child.get()) throw std::invalid_argument("a sequence cannot contain itself");
    }
    if (child->parent != nullptr) throw std::invalid_argument("the tween is already in a sequence");
    if (child->locked) throw std::logic_error("the tween has already started; add tweens to a sequence before they play");
    if (child->infinite()) throw std::invalid_argument("a tween with endless loops cannot join a sequence");
    if (child->manager != sequence->manager) throw std::invalid_argument("the tween belongs to another host");

    switch (place) {
        case Place::End: detail::InsertIntoSequence(*sequence, sequence->duration, child, false); break;
        case Place::Join: detail::InsertIntoSequence(*sequence, sequence->lastInsertTime, child, false); break;
        case Place::At: detail::InsertIntoSequence(*sequence, atPosition, child, false); break;
        case Place::Start: {
            // Room for the whole child, its delay and loops included: a delay of 0.5 and a total
            // duration of 1 move the existing entries 1.5 later. The shift comes first, so that
            // the new child at 0 is not moved along with them.
            const double shift = child->delay + child->totalDuration();
            detail::ShiftSequence(*sequence, shift);
            detail::InsertIntoSequence(*sequence, 0.0, child, true);
            break;
        }
    }
    return *this;
}

// The position and the callback are checked even when the sequence is dead; after that a dead
// sequence just drops the callback.
Sequence Sequence::AddCallback(Place place, float atPosition, std::function<void()> callback) {
    if (place == Place::At) CheckTime(atPosition, "InsertCallback: the position");
    if (!callback) throw std::invalid_argument("a sequence callback must not be empty");
    auto sequence = Lock();
    if (!sequence || !sequence->active) return *this;
    CheckOpen(*sequence);
    double at = 0.0;
    switch (place) {
        case Place::End: at = sequence->duration; break;
        case Place::Join: at = sequence->lastInsertTime; break;
        case Place::At: at = atPosition; break;
        // No shift as for a prepended tween, since a callback takes up no time.
        case Place::Start: at = 0.0; break;
    }
    detail::InsertCallbackIntoSequence(*sequence, at, std::move(callback), place == Place::Start);
    return *this;
}

Sequence Sequence::Append(const TweenRef& tween) { return Add(Place::End, 0.0f, tween); }
Sequence Sequence::Prepend(const TweenRef& tween) { return Add(Place::Start, 0.0f, tween); }
Sequence Sequence::Join(const TweenRef& tween) { return Add(Place::Join, 0.0f, tween); }
Sequence Sequence::Insert(float atPosition, const TweenRef& tween) { return Add(Place::At, atPosition, tween); }

Sequence Sequence::AppendInterval(float interval) {
    CheckTime(interval, "AppendInterval: the interval");
    auto sequence = Lock();
    if (!sequence || !sequence->active) return *this;
    CheckOpen(*sequence);
    // Taken before the duration grows, so a following Join starts together with the pause. With a
    // duration of 2 and an interval of 0.5, Join goes to 2 and the next Append to 2.5.
    sequence->lastInsertTime = sequence->duration;
    sequence->duration += interval;
    return *this;
}

Sequence Sequence::PrependInterval(float interval) {
    CheckTime(interval, "PrependInterval: the interval");
    auto sequence = Lock();
    if (!sequence || !sequence->active) return *this;
    CheckOpen(*sequence);
    detail::ShiftSequence(*sequence, interval);
    // The pause now counts as the last placed entry, so a following Join goes to 0 and not to the
    // tween placed before it.
    sequence->lastInsertTime = 0.0;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    return AddCallback(Place::End, 0.0f, std::move(callback));
}
Sequence Sequence::PrependCallback(std::function<void()> callback) {
    return AddCallback(Place::Start, 0.0f, std::move(callback));
}
Sequence Sequence::JoinCallback(std::function<void()> callback) {
    return AddCallback(Place::Join, 0.0f, std::move(callback));
}
Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    return AddCallback(Place::At, atPosition, std::move(callback));
}

}  // namespace platform::tween
