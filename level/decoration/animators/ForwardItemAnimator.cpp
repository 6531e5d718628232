/*
 * Plays an item's animation on demand and freezes it in between by setting the track's time scale
 * to zero. Construct finds the animation and subscribes to availability signals, so it has to run
 * before Awake and Start, which do nothing while _isInit is false. A play starts from a signal or
 * from the idle timer in Update, and OnComplete freezes the track again and clears _isAnimated.
 */
#include "level/decoration/animators/ForwardItemAnimator.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {

platform::anim::TrackEntry* Current(platform::anim::SkeletonAnimation* animation) {
    if (animation == nullptr) return nullptr;
    // An animation that is not yet valid is initialised first, so its state can be asked for;
    // callers must still handle null.
    if (!animation->valid()) animation->Initialize(false);
    platform::anim::AnimationState* state = animation->animationState();
    return state != nullptr ? state->GetCurrent(0) : nullptr;
}

}  // namespace

void ForwardItemAnimator::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _isRestart = IdleTimeout > 0.0f;
    if (Animation == nullptr) {
        for (int i = 0; i < gameObject().childCount() && Animation == nullptr; ++i) {
            // Used only if no animation was assigned; the first child whose subtree has one wins,
            // inactive objects included.
            Animation = gameObject().GetChild(i).GetComponentInChildren<platform::anim::SkeletonAnimation>(true);
        }
    }
    if (Animation == nullptr) return;
    _isInit = true;
    _token = signalBus.Subscribe<AviabilityChangedSignal>([this](const AviabilityChangedSignal&) {
        // The signal's content is not read: each one flips the flag, which starts false, so the
        // first means available.
        _isAviability = !_isAviability;
        if (_isAviability) Play();
    });
}

void ForwardItemAnimator::Awake() {
    if (!_isInit) return;
    // IdleTimeout 4 gives a period between 4 and 8 s, which spreads out items that share the same
    // setting.
    const float extra = IdleTimeout > 0.0f ? platform::random::GlobalRandom::Get().Range(0.0f, IdleTimeout) : 0.0f;
    _timer.Restart(IdleTimeout + extra);
}

void ForwardItemAnimator::Start() {
    if (!_isInit) return;
    if (platform::anim::TrackEntry* entry = Current(Animation)) {
        entry->SetTimeScale(0.0f);
        entry->SetTrackTime(1.0f);
    }
}

void ForwardItemAnimator::Play() {
    platform::anim::TrackEntry* entry = Current(Animation);
    if (entry == nullptr) return;
    entry->SetTimeScale(1.1f);
    entry->SetTrackTime(0.001f);
    entry->Complete = [this](platform::anim::TrackEntry& done) { OnComplete(done); };
    _isAnimated = true;
}

void ForwardItemAnimator::OnComplete(platform::anim::TrackEntry& entry) {
    entry.SetTimeScale(0.0f);
    entry.SetTrackTime(0.001f);
    entry.Complete = nullptr;
    _isAnimated = false;
}

void ForwardItemAnimator::Update() {
    // Returning before the timer is ticked keeps its elapsed time through plays and unavailable
    // spells.
    if (!_isInit || !_isRestart || _isAnimated || !_isAviability) return;
    if (_timer.Tick()) Play();
}

void ForwardItemAnimator::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Animation", Animation);
    fields.Field("IdleTimeout", IdleTimeout);
}

}  // namespace level
