#pragma once
// A tween made of tweens and callbacks placed on one timeline.
//
//   Sequence jump = Tween::Sequence()
//       .AppendCallback([] { PlaySound(); })
//       .Append(DOMoveY(transform, y + 0.3f, 0.125f))
//       .Append(DOMoveY(transform, y, 0.15f));
//
// Building: Append places a tween at the current end, Join at the start of
// the last placed tween (or callback, or interval), Insert at a time, Prepend
// at 0 pushing everything else later; a nested tween's delay moves its place.
// The ...Interval and ...Callback forms do the same with a pause or a call.
// A tween joins only one sequence, before it has started and without endless
// loops; a sequence takes entries until it starts (its first frame), else
// std::logic_error; bad arguments throw std::invalid_argument. A tween
// offered to a dead sequence is killed.
//
// Playing: the sequence's own ease (Linear unless set) maps its time onto
// the timeline. Each entry runs when the timeline passes it, in time order
// (same times: in insertion order); a callback fires once per pass over it.
// A Restart loop puts the children back to their start values (in reverse
// order) before it plays again; a Yoyo loop plays the timeline backwards
// (callbacks fire again, backwards), so each callback fires once per pass;
// an Incremental loop adds each child's change once more per loop. A nested
// tween's start value is read when the timeline first reaches it.
// Kill(target) and the other lookups find a sequence by its own target and
// id, not by its children's; but the sequence is killed when the scene object
// of any of its tweens is destroyed.

#include "platform/tween/TweenBase.h"

#include <functional>

namespace platform::tween {

class Sequence : public FluentTween<Sequence> {
public:
    Sequence() = default;

    Sequence Append(const TweenRef& tween);
    Sequence Prepend(const TweenRef& tween);
    Sequence Join(const TweenRef& tween);
    Sequence Insert(float atPosition, const TweenRef& tween);
    Sequence AppendInterval(float interval);
    Sequence PrependInterval(float interval);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence PrependCallback(std::function<void()> callback);
    Sequence JoinCallback(std::function<void()> callback);
    Sequence InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class Tween;
    friend class TweenManager;
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : FluentTween(core) {}
    enum class Place { End, Start, Join, At };
    Sequence Add(Place place, float atPosition, const TweenRef& tween);
    Sequence AddCallback(Place place, float atPosition, std::function<void()> callback);
};

}  // namespace platform::tween
